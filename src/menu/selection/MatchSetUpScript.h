#pragma once

#include <string>
#include <vector>

#include "core/net/RequestType.h"
#include "core/records/MatchDetails.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// What both match set-up components share: the colour and player-count pickers with the token
// preview, the request for the bet table, and the hand-off that stores the shared MatchDetails and
// swaps to the match. The concrete screen keeps its tables and says what the bet table's reply does.
// Lives as long as its screen; a reply that arrives after the screen is gone is dropped.
class MatchSetUpScript : public engine::Behaviour {
public:
    // Template references, set by the screen's template.
    engine::Ref<engine::Node> roomSelectionParent;
    std::vector<engine::Ref<engine::Button>> playerCheckMark;  // button i: i + 2 players
    std::vector<engine::Ref<engine::Image>> colorCheckMark;    // by BoardColors
    std::vector<engine::Ref<engine::Image>> tokensSprite;
    std::vector<engine::SpriteRef> selectedTokenSprite;
    std::vector<engine::Ref<engine::Text>> ColorCheck;
    std::vector<engine::Ref<engine::Image>> PlayerTicks;
    engine::Color SelectedTextColor = engine::Color::FromHex(0xffd54f);

    MatchDetails* matchDetails = nullptr;  // GlobalGameManager's own record, which outlives the screen

    void OnSelectColor(int colorIndex);
    void OnSelectPlayer(int playerCount);
    virtual void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                       bool isShowErrorMessage, const std::string& errorMessage) = 0;

protected:
    static void PlayClick();
    static void ShowTick(const engine::Ref<engine::Image>& image, bool on);
    // Shows or hides the child `name` of `parent`, when both exist.
    static void SetChildActive(engine::Node* parent, const char* name, bool active);
    template <class T>
    static bool InRange(const std::vector<T>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size());
    }

    // The token set stored under "tokennumber" in the colour buttons.
    void ShowTokenPreview();
    // Every colour tick off and every colour label white.
    void ClearColours();
    // Practice starts with two players: the first player button taken.
    void PreselectTwoPlayers();
    // BLUE ticked and chosen.
    void ChooseFirstColour();
    // The LoadingScreen, then "/getRoomDetails" with `body`; the reply comes to OnServerResponseFound.
    void RequestRooms(const std::string& body);
    // Stores the shared record and swaps to the in-game template.
    void StoreAndStartMatch();
    // A friend's room is joined, not created: the private-room screens of the match take over.
    void JoinFriendsRoom();
};
