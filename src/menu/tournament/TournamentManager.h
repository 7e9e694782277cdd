#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/RequestType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "menu/tournament/RegisteredTournamentData.h"
#include "menu/tournament/Tournament.h"
#include "menu/tournament/TournamentStatus.h"
#include "menu/tournament/TournamentWinners.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The tournament lobby, component of the menu screen Tournament (11). It lists the tournament host's
// tournaments with the player's registrations marked, shows one tournament's details with a countdown
// kept in step with the host's clock, registers and unregisters the player, shows the winners round by
// round once a tournament has ended, and in the two minutes after a round starts hands the player to
// the round's table. One object per tournament is shared by its list row and the details. Lives as
// long as its screen; replies and countdown ticks that come after it are dropped.
class TournamentManager : public engine::Behaviour {
public:
    static constexpr int MAX_TIME_TO_REGISTER_TOURNAMENT = TournamentStatus::MAX_TIME_TO_REGISTER_TOURNAMENT;
    static constexpr int MAX_TIME_TO_JOIN_TOURNAMENT = TournamentStatus::MAX_TIME_TO_JOIN_TOURNAMENT;
    static constexpr const char* kCountdown = "WaitAndUpdateRemainingTime";
    static constexpr const char* kNoReply = "Server is under maintenance please try later";

    static inline TournamentManager* instance = nullptr;

    // Template references, set by the screen's template.
    engine::Template
        tournamentRow;  // list row: "Name", "Entry/Text", "Players/Text", "Prize/Text", "StartTime/Text"
    engine::Template winnerRow;  // winner row: "Text", "round"
    engine::Ref<engine::Node> tournamentDetailsPanel, tournamentListPanel, tournamentWinnerPopUp;
    engine::Ref<engine::Button> tournamentButton;
    engine::Ref<engine::Text> tournamentButtonText;
    engine::Ref<engine::Node> refreshButton;
    engine::Ref<engine::Node> container, winnersListContainer;
    engine::Ref<engine::Text> tournamentStatusText, tournamentRemainingTimeText, tournamentStatusDescText;

    std::vector<RegisteredTournamentData> registeredTournamentsId;
    std::shared_ptr<Tournament> currentTournament = std::make_shared<Tournament>();  // id empty: none
    std::chrono::seconds remainingTime{0};  // start of the current round less the host's time
    const std::chrono::seconds oneSecond{1};
    std::optional<TournamentWinners> tournamentWinners;  // of the current tournament

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    void OnClickOnTournament(std::shared_ptr<Tournament> data);
    void OnClickOnTournamentButton();
    void refreshDetails();
    // The winners pop-up's "next" and "prev".
    void OnClickOnButton(const std::string& eventName);
    // The back button and the back key.
    void OnClickOnBackButton();
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);
    void UpdateTournamentStatus();
    bool IsCountingDown() const { return IsInvoking(kCountdown); }

private:
    void RequestTournaments();
    void Send(RequestType requestType, const std::string& body);
    void DestroyRows(const engine::Ref<engine::Node>& parent);
    void OnRegistrationsReply(const std::string& serverResponse);
    void OnListReply(const std::string& serverResponse);
    void SpawnRow(const std::shared_ptr<Tournament>& tournament);
    void OnServerTimeReply(const std::string& serverResponse);
    void OnRegistrationReply(Tournament& tournament, bool joining, const std::string& serverResponse);
    void OnWinnersReply(const std::string& serverResponse);
    void AskServerTime();
    void Register(bool joining);
    void Play();
    void ShowWinners();
    void ShowWinnersPage(int32_t round);
    void StartCountdown();
    void StopCountdown();
    // The list as back leaves it: countdown stopped, details and winners hidden.
    void ShowList();
    bool DetailsOpen() const;
    // A failed request: its error text, or the no-reply text; OK leads home after a failed list, else
    // back to the list.
    void ShowFailure(RequestType requestType, const std::string& errorMessage);
    static void PlayClick();
    static void ShowMessage(const std::string& message);

    std::vector<std::shared_ptr<Tournament>> tournaments_;  // in list order
    std::shared_ptr<Tournament> registrationFor_;           // while a registration request is unanswered
};
