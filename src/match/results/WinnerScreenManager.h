#pragma once

#include <string>
#include <vector>

#include "core/records/MatchDetails.h"
#include "core/ui/ScrollViewSpawner.h"
#include "engine/render/SpriteRef.h"
#include "engine/ui/Text.h"

class PlayerScript;

namespace Morvane {

// The result screen as a ranked list: the finishers in order with their place badges (the match winner
// on an orange row with the prize), then everyone else marked "Loser". Tournament rounds show only a
// message. When it is created it ends the match and counts the result; it lives with its WinnerScreen
// until the table is left.
class WinnerScreenManager : public ScrollViewSpawner {
public:
    std::vector<engine::SpriteRef> rankSprites;  // one badge per finishing place, first place first
    engine::Ref<engine::Node> scrollView;        // the list view that holds the rows
    engine::Ref<engine::Text> MessageToShow;     // shown instead of the list
    engine::SpriteRef winner_profilebg_orange;   // the winner row's background
    engine::SpriteRef winner_profilebg_yellow;

    // Fills the screen as it is created, so its first frame shows the result.
    void Awake() override;
    void OnClickOnButton(const std::string& eventName);

private:
    void Fill();
    void ShowList(bool show);
    void SpawnRows(const MatchDetails& match, const std::string& localUserId);
    void SpawnWinnerRow(const PlayerScript& seat, size_t place, const MatchDetails& match,
                        const std::string& localUserId);
    void SpawnLoserRow(const PlayerScript& seat, const std::string& localUserId);
};

}  // namespace Morvane
