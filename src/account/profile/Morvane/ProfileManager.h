#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/profile/Morvane/IdValue.h"
#include "core/records/PlayerPersonalDetails.h"
#include "core/records/PlayerProgressData.h"
#include "core/records/RecordRead.h"
#include "core/ui/ScrollViewSpawner.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Logger;
class Node;
class Text;
}  // namespace engine

namespace Morvane {

// The read-only profile screen: the player's name, mobile number and balance over a list of id and
// value rows built once when the screen starts (so the earnings summary shows as it stood then), and
// the avatar chooser, whose pick is uploaded as the profile picture. Lives as long as its screen.
class ProfileManager : public ScrollViewSpawner {
public:
    // The "/updateimage" reply.
    struct profilerespone {
        std::string data;
        std::string msg;

        static RecordRead<profilerespone> Read(std::string_view text);
    };

    engine::Ref<engine::Node> avatarsPopUP;
    engine::Ref<engine::Image> ProfileImage;
    engine::Ref<engine::Text> Username, Username2, mobile_no, balance, accountno;
    std::vector<IdValue> profileElementData;
    // The records GlobalGameManager holds, taken at start.
    PlayerPersonalDetails* playerPersonalDetails = nullptr;
    PlayerProgressData* playerProgressData = nullptr;

    void Start() override;

    void OnClickOnButton(const std::string& eventName);
    void OnClickOnAvatar(const engine::SpriteRef& avatarImage);
    void OnClickOnClose();
    void choose_pic();
    void OnImageDownloadComplete(const engine::SpriteRef& downloadedSprite, const std::string& imageName);

    // The list's rows for a player, in screen order.
    static std::vector<IdValue> Rows(const PlayerPersonalDetails& player, const PlayerProgressData& progress,
                                     engine::Logger& log);
    // A float as the list shows it: the shortest text that reads back the same ("2", "1.5").
    static std::string FloatText(float value);

private:
    void ShowRows();
};

}  // namespace Morvane
