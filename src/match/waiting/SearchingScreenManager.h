#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/records/MatchDetails.h"
#include "core/records/PlayerDetails.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"
#include "engine/ui/Text.h"
#include "match/sync/ServerValue.h"

// The waiting room: the in-game SearchingScreen shown from entering an online table until the server
// starts the match. It shows the local player and the opponents seated so far, the countdown, a status
// line, the players online and the amounts; in friends mode the room code with share and join-request
// buttons. The match's handlers fill it through `instance`; it ends with its screen, which the match
// start, its own poll in friends mode or leaving the table closes, and its timers and task end with it.
class SearchingScreenManager : public engine::Behaviour {
public:
    static constexpr int kTwoPlayerLayout = 0;
    static constexpr int kFourPlayerLayout = 2;
    static constexpr double kCounterPeriod = 1.0;      // seconds, online counter and match-start poll
    static constexpr double kPendingRoomsDelay = 4.0;  // seconds after opening

    static SearchingScreenManager* instance;

    engine::Ref<engine::Text> remainingTime;
    engine::Ref<engine::Text> messageField;
    engine::Ref<engine::Text> onlinePlayersText;
    // One slot layout per table size: index 0 two players, 2 four; 1 is not used.
    std::array<engine::Ref<engine::Node>, 3> searchingPlayerTransform;
    MatchDetails matchDetails;  // taken at opening
    engine::Ref<engine::Node> currentTransform;
    // One per seat of the table; null until the server lists a player there.
    std::vector<std::shared_ptr<PlayerDetails>> playersDetailsInMatch;
    engine::Ref<engine::Text> roomcode;
    engine::Ref<engine::Node> buttonjoinrequest;
    engine::Ref<engine::Node> text_room;
    engine::Ref<engine::Node> image_;
    engine::Ref<engine::Node> time;
    engine::Ref<engine::Text> Entry_and_win_amount_txt;
    bool isPlayWithFriends = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // A "playerObject" list of the waiting phase: element 0 of the event, an array of player objects.
    void OnServerResponseFound(const ServerValue::Json& data);
    void ShowMessage(const std::string& messageToShow);
    // The server's number as it came: 25 reads "00:25", 5 reads "00:5".
    void ShowRemainingTime(const std::string& timeToShow);

    void OnClickOnBackButton();
    void shareroomcode();
    void join_request_show();
    const std::vector<std::shared_ptr<PlayerDetails>>& GetPlayerDetailsInMatch() const {
        return playersDetailsInMatch;
    }

private:
    void Open();
    void ShowModeObjects();
    void ChooseLayout();
    void ShowOwnSlot();
    void ShowUserDetails();
    void ShowOnlinePlayers();
    void PollMatchStart();
    engine::Task sendrequrestfor();
    bool LeaveTableOnce();

    bool opened_ = false;
};
