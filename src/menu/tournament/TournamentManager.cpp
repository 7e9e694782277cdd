/*
 * Runs the tournament lobby: the list, the details with their countdown, registering, and the
 * winners pop-up. A refresh asks for the player's registrations first and then for the
 * tournaments, which are marked from them. Replies arrive in OnServerResponseFound and are handed
 * on by request type. Opening a running tournament asks for the host's time; that reply sets
 * remainingTime, which the countdown lowers and the status texts and button label are derived
 * from. Rows, the details and a pending registration share Tournament objects, so a change made
 * through one is seen by the others.
 */
#include "menu/tournament/TournamentManager.h"

#include <utility>

#include "core/net/WebServices.h"
#include "core/net/replies/ServerReply.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "core/util/Utility.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "menu/tournament/ServerClock.h"
#include "menu/tournament/TournamentListReply.h"
#include "menu/tournament/TournamentMatchSetUp.h"
#include "menu/tournament/TournamentRequests.h"

namespace {

// Both the label put on the button and the text its click handler compares with, so the two must
// stay one constant.
constexpr const char* kSeeWinners = "See Winners";
constexpr const char* kNoWinners = "Winners details are not available, please try later";
constexpr const char* kShortBalance = "You don't have sufficient balance to Register";

// Game() dereferences the instance untested, so GlobalGameManager must exist before this class is
// used; Menu() may return null and is tested by its callers or before they are called.
GlobalGameManager& Game() { return *GlobalGameManager::instance; }
MainMenuController* Menu() { return MainMenuController::instance; }

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// A missing parent, node or Text component is skipped silently, so a path that no longer matches
// the template just leaves the old text in place.
void SetChildText(engine::Node* parent, const char* path, std::string value) {
    engine::Node* child = parent ? parent->Find(path) : nullptr;
    if (auto* text = child ? child->GetComponent<engine::Text>() : nullptr) text->SetText(std::move(value));
}

// Day and month get no leading zeros: 5 March 2026, 23:10 is floored to its day and gives
// "5/3/2026".
std::string DayMonthYear(std::chrono::local_seconds when) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(when)};
    return std::to_string(static_cast<unsigned>(date.day())) + "/" +
           std::to_string(static_cast<unsigned>(date.month())) + "/" +
           std::to_string(static_cast<int>(date.year()));
}

}  // namespace

// ---- lifecycle ----

void TournamentManager::Awake() { instance = this; }

void TournamentManager::OnDestroy() {
    // Clears the pointer only while it is still this object, so a newer manager that has already
    // run Awake keeps its place.
    if (instance == this) instance = nullptr;
}

void TournamentManager::Start() {
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    RequestTournaments();
}

void TournamentManager::OnApplicationFocus(bool focused) {
    // The countdown takes off a fixed step per tick, so ticks missed in the background would leave
    // remainingTime too high. Asking the host again corrects it; lost and ended tournaments need
    // no such correction.
    if (focused && DetailsOpen() && !currentTournament->isLost && !currentTournament->isTournamentEnded)
        AskServerTime();
}

// ---- requests ----

void TournamentManager::RequestTournaments() {
    // The list itself is requested by OnRegistrationsReply, because its rows can be marked only
    // once the registrations are known.
    Send(RequestType::GetRegisteredTournamentLists,
         TournamentRequests::UserBody(Game().GetPlayerPersonalDetails().userId));
    // The old rows go at once, so none can be tapped while the replies are on their way.
    DestroyRows(container);
}

void TournamentManager::Send(RequestType requestType, const std::string& body) {
    if (!WebServices::instance) return;
    // The callback holds a Ref, so a reply that arrives after this manager is destroyed is
    // dropped.
    WebServices::instance->SendRequest(
        requestType, body, true, true,
        [self = engine::Ref<TournamentManager>(this)](RequestType type, const std::string& reply, bool show,
                                                      const std::string& error) {
            if (self) self->OnServerResponseFound(type, reply, show, error);
        });
}

void TournamentManager::DestroyRows(const engine::Ref<engine::Node>& parent) {
    if (!parent) return;
    for (const auto& child : parent->Children()) App().GetScene().Destroy(*child);
}

void TournamentManager::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                              bool /*isShowErrorMessage*/, const std::string& errorMessage) {
    const bool joining = requestType == RequestType::RegistereToTournament;
    std::shared_ptr<Tournament> registered;
    // Taken out before any return below, so a failed or empty reply also frees registrationFor_
    // and the button can register again. The local pointer keeps the tournament alive even if a
    // refresh has dropped it from the list.
    if (joining || requestType == RequestType::UnregisterTournament) registered = std::move(registrationFor_);
    // Types not handled here leave before the failure check, so their errors neither close the
    // loading screen nor show a message.
    switch (requestType) {
        case RequestType::GetRegisteredTournamentLists:
        case RequestType::GetListOfTournaments:
        case RequestType::GetServerTime:
        case RequestType::RegistereToTournament:
        case RequestType::UnregisterTournament:
        case RequestType::GetTournamentWinnersList: break;
        default:
            App().Log().Info("UnHandlled server response found in TournamentUiMAnager = " +
                             std::string(RequestTypeName(requestType)));
            return;
    }
    if (!errorMessage.empty() || serverResponse.empty()) {
        ShowFailure(requestType, errorMessage);
        return;
    }
    switch (requestType) {
        case RequestType::GetRegisteredTournamentLists: OnRegistrationsReply(serverResponse); break;
        case RequestType::GetListOfTournaments: OnListReply(serverResponse); break;
        case RequestType::GetServerTime: OnServerTimeReply(serverResponse); break;
        case RequestType::GetTournamentWinnersList: OnWinnersReply(serverResponse); break;
        // Only joining and unregistering get this far; without a pending tournament the reply is
        // ignored.
        default:
            if (registered) OnRegistrationReply(*registered, joining, serverResponse);
    }
}

void TournamentManager::ShowFailure(RequestType requestType, const std::string& errorMessage) {
    if (!Menu()) return;
    Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    // Without the registrations a registered player would be offered "Register" instead of PLAY, so
    // that list fails as the tournament list does.
    const bool listFailed = requestType == RequestType::GetListOfTournaments ||
                            requestType == RequestType::GetRegisteredTournamentLists;
    // Menu() is looked up again when OK is tapped, as the controller may have changed by then. A
    // failed list leads to the main menu even if this manager is gone; any other failure returns
    // to the list and needs it alive.
    auto onOk = [self = engine::Ref<TournamentManager>(this), listFailed] {
        if (listFailed) {
            if (Menu()) Menu()->ShowScreen(MainMenuScreens::MainMenu);
        } else if (self) {
            self->ShowList();
        }
    };
    Menu()->ShowMessage(errorMessage.empty() ? kNoReply : errorMessage, std::move(onOk), "OK");
}

void TournamentManager::ShowMessage(const std::string& message) {
    if (Menu()) Menu()->ShowMessage(message, nullptr, "OK");
}

// ---- the list ----

void TournamentManager::OnRegistrationsReply(const std::string& serverResponse) {
    const TournamentListReply reply(serverResponse, App().Log());
    // A refused or unreadable reply keeps the registrations read earlier, and the tournament list
    // is requested all the same.
    if (reply.Success()) registeredTournamentsId = reply.Registrations();
    Send(RequestType::GetListOfTournaments, "{}");
}

void TournamentManager::OnListReply(const std::string& serverResponse) {
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    const TournamentListReply reply(serverResponse, App().Log());
    if (!reply.Success()) {
        if (Menu())
            Menu()->ShowMessage(
                reply.Message(),
                [] {
                    if (Menu()) Menu()->ShowScreen(MainMenuScreens::MainMenu);
                },
                "OK");
        return;
    }
    // Two refreshes may overlap; the later list is the one shown.
    DestroyRows(container);
    // Drops only the list's own share: currentTournament and a pending registration keep their
    // objects alive.
    tournaments_.clear();
    for (const Tournament& read : reply.Tournaments()) {
        auto tournament = std::make_shared<Tournament>(read);
        for (const RegisteredTournamentData& registration : registeredTournamentsId) {
            // An empty id never matches, so a row without an id is not taken as registered through
            // a registration that also lacks one. The first match ends the search.
            if (registration.tournamentId.empty() || registration.tournamentId != tournament->tournamentId)
                continue;
            tournament->isRegistered = true;
            tournament->userRoundNo = registration.roundNo;
            // Any other status counts as lost, an empty one included.
            tournament->isLost = registration.roundStatus != "Pending" && registration.roundStatus != "Win";
            break;
        }
        tournaments_.push_back(tournament);
        SpawnRow(tournament);
        // The details shown stay open with the fresh object, marked before it is shown.
        if (!tournament->tournamentId.empty() &&
            tournament->tournamentId == currentTournament->tournamentId && DetailsOpen())
            OnClickOnTournament(tournament);
    }
}

void TournamentManager::SpawnRow(const std::shared_ptr<Tournament>& tournament) {
    engine::Node* parent = container.Get();
    // Without a container or a row template nothing is spawned, though the tournament is already
    // in tournaments_.
    if (!parent || !tournamentRow.build) return;
    engine::Node& row = App().GetScene().Instantiate(tournamentRow, parent);
    row.SetName("Tournament_" + tournament->tournamentId);
    SetChildText(&row, "Name", tournament->title);
    SetChildText(&row, "Entry/Text", "Entry : " + tournament->entryText);
    SetChildText(&row, "Players/Text", "Players : " + tournament->playersText);
    SetChildText(&row, "Prize/Text", "Prize : " + tournament->prizeText);
    // The date comes from the parsed start and the time from the reply's text. For an unreadable
    // start that means "1/1/1970" followed by the text as it came.
    SetChildText(&row, "StartTime/Text",
                 DayMonthYear(tournament->startTime) + "  " + tournament->startTimeText);
    // The click closure shares ownership of the tournament, so the row opens exactly the object it
    // was built from.
    if (auto* button = row.GetComponent<engine::Button>())
        button->Bind("tournament_" + tournament->tournamentId,
                     [self = engine::Ref<TournamentManager>(this), tournament](const std::string&) {
                         if (!self) return;
                         PlayClick();
                         if (Menu()) Menu()->ToggleButtonLock(true);
                         self->OnClickOnTournament(tournament);
                     });
}

void TournamentManager::refreshDetails() {
    PlayClick();
    // Taps are ignored while the menu's button lock is on; otherwise the lock is taken before the
    // request, so a quick second tap does not send another.
    if (Menu() && Menu()->ISButtonLock()) return;
    if (Menu()) Menu()->ToggleButtonLock(true);
    RequestTournaments();
}

// ---- details ----

bool TournamentManager::DetailsOpen() const {
    return tournamentDetailsPanel && tournamentDetailsPanel->ActiveSelf();
}

void TournamentManager::OnClickOnTournament(std::shared_ptr<Tournament> data) {
    // Null is refused because other methods dereference currentTournament without a test.
    if (!data) return;
    currentTournament = std::move(data);
    const Tournament& t = *currentTournament;
    SetActive(tournamentDetailsPanel, true);
    SetActive(tournamentListPanel, false);
    // Winners are cached per opened tournament. Without this reset, "See Winners" could show those
    // of the one opened before.
    tournamentWinners.reset();
    engine::Node* details = tournamentDetailsPanel.Get();
    SetChildText(details, "Heading/Title", t.title);
    SetChildText(details, "Heading/Desc", t.desc);
    SetChildText(details, "Other/EntryAmt", "Entry Amount : " + DecimalText::TwoDecimals(t.entryFee));
    SetChildText(details, "Other/WinningAmt", "Winning Amount : " + DecimalText::TwoDecimals(t.winningPrice));
    SetChildText(details, "Other/StartTime", "Start Time : " + Utility::DateTimeText(t.startTime));
    SetChildText(details, "Status/RegisteredUsers",
                 "Registered Users : " + std::to_string(t.totalRegisteredUsers) + "/" +
                     std::to_string(t.maxRegistrationLimitInTournament));
    SetActive(refreshButton, !t.isTournamentEnded);
    // An ended tournament has fixed texts and needs no clock. For the others the status texts are
    // set once the host's time arrives.
    if (t.isTournamentEnded) {
        StopCountdown();
        UpdateTournamentStatus();
        return;
    }
    AskServerTime();
}

void TournamentManager::AskServerTime() {
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    Send(RequestType::GetServerTime, "{}");
}

void TournamentManager::OnServerTimeReply(const std::string& serverResponse) {
    // The reply body is the bare clock text, not JSON.
    const auto now = ServerClock::Parse(serverResponse);
    if (!now) {
        App().Log().Error("the tournament host's clock text does not read: " + serverResponse.substr(0, 64));
        // The empty error text makes ShowFailure show kNoReply, and its OK goes back to the list.
        ShowFailure(RequestType::GetServerTime, "");
        return;
    }
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    // A reply that comes after the details were closed starts nothing.
    if (!DetailsOpen() || currentTournament->isTournamentEnded) return;
    // Both times are the host's local time, so the device's clock and zone play no part. A start
    // at 15:00:00 and a host time of 14:58:30 leave 90 seconds; after the start the value is
    // negative.
    remainingTime = currentTournament->startTime - *now;
    UpdateTournamentStatus();
    StartCountdown();
}

void TournamentManager::StartCountdown() {
    // A running countdown is kept: it reads remainingTime on each tick and so picks up the new
    // value, while a second one would count twice as fast.
    if (IsInvoking(kCountdown)) return;
    InvokeRepeating(kCountdown, 0.1, 1.0, [this] {
        remainingTime -= oneSecond;
        UpdateTournamentStatus();
        // Ticks go on past zero, so the status can still change after the start, and end one hour
        // after it.
        if (remainingTime <= -std::chrono::hours(1)) StopCountdown();
    });
}

void TournamentManager::StopCountdown() { CancelInvoke(kCountdown); }

void TournamentManager::UpdateTournamentStatus() {
    const TournamentStatus shown = currentTournament->isTournamentEnded
                                       ? TournamentStatus::Ended()
                                       : TournamentStatus::Of(*currentTournament, remainingTime);
    SetText(tournamentStatusText, shown.status);
    SetText(tournamentRemainingTimeText, shown.remainingTime);
    SetText(tournamentStatusDescText, shown.desc);
    // No label hides the whole button. The text set here also decides what a tap does, since
    // OnClickOnTournamentButton compares it.
    const std::optional<std::string> label =
        currentTournament->isTournamentEnded ? kSeeWinners : shown.button;
    if (tournamentButton) tournamentButton->GetNode().SetActive(label.has_value());
    if (label) SetText(tournamentButtonText, *label);
}

// ---- the action button ----

void TournamentManager::OnClickOnTournamentButton() {
    PlayClick();
    if (!Menu() || Menu()->ISButtonLock()) return;
    Menu()->ToggleButtonLock(true);
    // One registration at a time: a second tap waits for the first one's reply.
    if (registrationFor_) return;
    // The label is the button's state, so these words must match the ones TournamentStatus gives
    // exactly; any other text is only logged.
    const std::string label = tournamentButtonText ? tournamentButtonText->GetText() : "";
    if (label == "Register") {
        Register(true);
    } else if (label == "UnRegister") {
        Register(false);
    } else if (label == "PLAY") {
        Play();
    } else if (label == kSeeWinners) {
        // Winners already read since the details were opened are shown again without a new
        // request.
        if (tournamentWinners) ShowWinners();
        else {
            Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
            Send(RequestType::GetTournamentWinnersList,
                 TournamentRequests::WinnersBody(currentTournament->tournamentId));
        }
    } else {
        App().Log().Info("Unhandled tournament button case found = " + label);
    }
}

void TournamentManager::Register(bool joining) {
    const PlayerPersonalDetails& player = Game().GetPlayerPersonalDetails();
    if (joining) {
        // Compared in whole paise; a balance that is no number buys nothing.
        const int64_t balance = DecimalText::ParsePaise(player.coins).value_or(0);
        // The reply's own text is preferred, as it avoids float rounding. The fallback rounds to
        // the nearest paisa: 10.5 gives 1050.5, cut to 1050. A balance of 10.49 is 1049 and falls
        // short; an equal balance is enough.
        const int64_t fee = DecimalText::ParsePaise(currentTournament->entryText)
                                .value_or(static_cast<int64_t>(currentTournament->entryFee * 100.0f + 0.5f));
        if (balance < fee) {
            ShowMessage(kShortBalance);
            return;
        }
    }
    // Set before sending, because the reply handler takes the tournament from here. The result
    // then goes to the one asked about, even if other details are open by then.
    registrationFor_ = currentTournament;
    // Menu() is not tested here because the click handler, the one caller, has already done so;
    // Play relies on the same.
    Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    Send(joining ? RequestType::RegistereToTournament : RequestType::UnregisterTournament,
         TournamentRequests::RegistrationBody(player.userId, currentTournament->tournamentId));
}

void TournamentManager::OnRegistrationReply(Tournament& tournament, bool joining,
                                            const std::string& serverResponse) {
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    const ServerReply reply(serverResponse);
    if (!TournamentListReply::IsSuccess(serverResponse)) {
        // A reply without a message shows kNoReply instead.
        ShowMessage(ServerReply::NotNull(&reply.Root(), "message").value_or(kNoReply));
        return;
    }
    // The stored balance changes only when the reply carries "coins".
    if (auto coins = ServerReply::Present(&reply.Root(), "coins"))
        Game().GetPlayerPersonalDetails().coins = std::move(*coins);
    ShowMessage(joining ? "Registration Success" : "Successfully Unregistered");
    tournament.isRegistered = joining;
    // Compares objects, not ids: if other details were opened or a refresh replaced the object,
    // the texts on screen are not for this one and stay as they are.
    if (&tournament == currentTournament.get() && DetailsOpen()) UpdateTournamentStatus();
}

void TournamentManager::Play() {
    GlobalGameManager& game = Game();
    MatchDetails& match = game.GetMatchDetails();
    // match refers to the game's own record, so this fills it in place, with remainingTime as last
    // counted down. It must be complete before the game scene is loaded.
    TournamentMatchSetUp::Write(*currentTournament, remainingTime, match);
    game.SetMatchDetails(match);
    StopCountdown();
    Menu()->LoadInGameScene();
}

// ---- winners ----

void TournamentManager::OnWinnersReply(const std::string& serverResponse) {
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    tournamentWinners = TournamentWinners::Read(serverResponse);
    // The details stay open behind the message, and with nothing cached the next tap asks again.
    if (!tournamentWinners) {
        ShowMessage(kNoWinners);
        return;
    }
    ShowWinners();
}

void TournamentManager::ShowWinners() {
    // Both callers make sure tournamentWinners is set, as it is dereferenced untested here. The
    // pop-up opens at round 1 each time.
    tournamentWinners->currentRoundNo = 1;
    SetActive(tournamentDetailsPanel, false);
    SetActive(tournamentWinnerPopUp, true);
    SetChildText(tournamentWinnerPopUp.Get(), "TournamentWinner/Text",
                 tournamentWinners->tournamentWinnerName + " won this tournament");
    ShowWinnersPage(1);
}

void TournamentManager::ShowWinnersPage(int32_t round) {
    DestroyRows(winnersListContainer);
    if (!tournamentWinners) return;
    // Stored before the lookup, so a round without names can be stepped past: if Round(2) finds
    // nothing and lastRoundNo is 3, "next" from the empty page still reaches 3. The title is left
    // unchanged on such a page.
    tournamentWinners->currentRoundNo = round;
    const RoundWinners* names = tournamentWinners->Round(round);
    if (!names) return;
    SetChildText(tournamentWinnerPopUp.Get(), "Round/Text", tournamentWinners->PageTitle(round));
    engine::Node* parent = winnersListContainer.Get();
    if (!parent || !winnerRow.build) return;
    for (const std::string& name : names->winners) {
        engine::Node& row = App().GetScene().Instantiate(winnerRow, parent);
        SetChildText(&row, "Text", name);
        SetChildText(&row, "round", "Round " + std::to_string(round));
    }
}

void TournamentManager::OnClickOnButton(const std::string& eventName) {
    PlayClick();
    if (!Menu() || Menu()->ISButtonLock() || !tournamentWinners) return;
    const int32_t round = tournamentWinners->currentRoundNo;
    if (eventName == "next") {
        // Pages stay within 1 to lastRoundNo; "next" on the last page and "prev" on the first
        // change nothing.
        if (round < tournamentWinners->lastRoundNo) ShowWinnersPage(round + 1);
    } else if (eventName == "prev") {
        if (round > 1) ShowWinnersPage(round - 1);
    } else {
        App().Log().Info("Unhandled eventName found - " + eventName);
    }
    Menu()->ToggleButtonLock(true);
}

// ---- back ----

void TournamentManager::OnClickOnBackButton() {
    PlayClick();
    if (Menu()) Menu()->ToggleButtonLock(true);
    // Tested before DetailsOpen, because ShowWinners hides the details panel; with the order
    // reversed, back from the pop-up would leave for LudoMenu instead of returning to the list.
    if (tournamentWinnerPopUp && tournamentWinnerPopUp->ActiveSelf()) {
        ShowList();
    } else if (!DetailsOpen()) {
        if (Menu()) Menu()->ShowScreen(MainMenuScreens::LudoMenu);
    } else {
        ShowList();
    }
}

void TournamentManager::ShowList() {
    // Stopped first, since the texts it updates belong to the panel being hidden. A host time
    // reply still on its way is ignored once the details are closed.
    StopCountdown();
    SetActive(tournamentDetailsPanel, false);
    SetActive(tournamentWinnerPopUp, false);
    SetActive(tournamentListPanel, true);
    // Brings the button back after an ended tournament's details have hidden it.
    SetActive(refreshButton, true);
}

void TournamentManager::PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
}
