/*
 * Lists the users the server returns for the player's id and lets the player transfer an amount to
 * one of them. Start clears the list and requests it; OnUsersReply parses the answer and spawns a
 * row per user, whose button calls onView with that user's id and name. onView swaps the list for
 * the detail panel and remembers the id, so it has to run before submit_button, which checks the
 * amount and posts the transfer. Both callbacks hold a Ref to the component, since a reply may
 * outlive the screen.
 */
#include "wallet/referral/Refered_Users_.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "core/net/WebServices.h"
#include "core/net/replies/ServerReply.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "core/ui/ChildText.h"
#include "core/util/LogRedactor.h"
#include "core/util/Utility.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "wallet/referral/TransferAmount.h"

namespace {

MainMenuController* Menu() { return MainMenuController::instance; }
const PlayerPersonalDetails& Player() { return GlobalGameManager::instance->GetPlayerPersonalDetails(); }

// The next screen opens only from the message's OK, so the player gets to read the message first.
void ShowMessageThenOpen(const std::string& message, MainMenuScreens next) {
    if (!Menu()) return;
    Menu()->ShowMessage(
        message,
        [next] {
            if (Menu()) Menu()->ShowScreen(next);
        },
        "OK");
}

// The id as the panel shows it; an id that is not a whole number is shown as it came.
std::string ShownId(const std::string& userId) {
    int64_t id = 0;
    const auto read = std::from_chars(userId.data(), userId.data() + userId.size(), id);
    // The whole text has to be a number: "12a" stops at the "a" and is returned unchanged, as is
    // an empty id. The last test keeps the addition below from overflowing int64_t.
    if (read.ec != std::errc() || read.ptr != userId.data() + userId.size() || id > std::numeric_limits<int64_t>::max() - Refered_Users_::kShownIdOffset)
        return userId;
    return std::to_string(id + Refered_Users_::kShownIdOffset);
}

std::string SignUpText(const std::string& signupDate, engine::Logger& log) {
    // The date text carries its own time of day.
    const auto when = Utility::ParseTime(signupDate, "0:00:00", log);
    // A date that cannot be parsed is shown as the server sent it.
    return when ? Utility::DateTimeText(*when) : signupDate;
}

}  // namespace

void Refered_Users_::Start() {
    if (viewTransactionScreen) viewTransactionScreen->SetActive(false);
    currentHistoryPageIndex = 0;
    ToggleHistoryPopUp(true, 0);
}

// Shared by both OnClickOnButton overloads, and run before the event name is even looked at.
void Refered_Users_::TapFeedback() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    if (Menu()) Menu()->ToggleButtonLock(true);
}

void Refered_Users_::OnClickOnButton(const std::string& eventName) {
    TapFeedback();
    if (eventName == "back") {
        if (Menu()) Menu()->ShowScreen(MainMenuScreens::PayoutManagement);
    } else if (eventName == "closeView") {
        // Goes back to the list as it was, with no new request.
        if (t_historyScreen) t_historyScreen->SetActive(true);
        if (viewTransactionScreen) viewTransactionScreen->SetActive(false);
    }
}

void Refered_Users_::OnClickOnButton() {
    App().Log().Info("Button is back");
    TapFeedback();
    if (!Menu()) return;
    // User data is requested again before the switch to the main menu.
    Menu()->FetchUserData(false, nullptr);
    Menu()->ShowScreen(MainMenuScreens::MainMenu);
}

// Old rows go first, so that fetching again cannot list a user twice.
void Refered_Users_::ToggleHistoryPopUp(bool isShow, int /*historyIndex*/) {
    DestroyRows();
    if (!isShow) return;
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::FetchingData);
    transaction_data();
}

void Refered_Users_::transaction_data() {
    App().Log().Info("transaction data api call satrt");
    if (!WebServices::instance) return;
    WebServices::instance->PostForm(
        "/getMyReferalcodeUsers", {{"userId", Player().userId}},
        [self = engine::Ref<Refered_Users_>(this)](const std::string& reply, const std::string& error) {
            // When the screen is gone, OnUsersReply cannot run, so the FetchingData screen is
            // removed here; otherwise it would stay up.
            if (self) self->OnUsersReply(reply, error);
            else if (Menu()) Menu()->DestroyScreen(MainMenuScreens::FetchingData);
        });
}

void Refered_Users_::OnUsersReply(const std::string& serverResponse, const std::string& errorMessage) {
    // The reply holds other users' details, so it passes through the redactor before it is logged.
    App().Log().Info("transaction responce = " + LogRedactor::Redact(serverResponse));
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::FetchingData);
    if (!errorMessage.empty()) return ShowMessageThenOpen(errorMessage, MainMenuScreens::PayoutManagement);
    std::vector<std::string> skipped;
    const auto read = user_details_refered::ReadList(serverResponse, skipped);
    for (const std::string& why : skipped) App().Log().Error("referred user left out: " + why);
    if (!read.Ok()) {
        // An empty reply gets the same message as an unreadable one but is not logged as a parsing
        // error.
        if (!serverResponse.empty()) App().Log().Error("referred users reply not readable: " + read.error);
        return ShowMessageThenOpen(kNoReply, MainMenuScreens::PayoutManagement);
    }
    if (read.record->empty()) {
        ShowMessageThenOpen(kNoRecord, MainMenuScreens::PayoutManagement);
        DestroyRows();
        return;
    }
    SpawnHistoryData_(*read.record);
}

void Refered_Users_::SpawnHistoryData_(const std::vector<user_details_refered>& list) {
    App().Log().Info("transaction lenth  =  " + std::to_string(list.size()));
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::FetchingData);
    engine::Node* parent = historyContainer.Get();
    if (!parent || !userRow.build) return;
    for (const user_details_refered& user : list) {
        engine::Node& row = App().GetScene().Instantiate(userRow, parent);
        ChildText::Set(row, "Header_", user.name);
        ChildText::Set(row, "Date", SignUpText(user.signup_date, App().Log()));
        engine::Node* view = row.Find("view");
        // A row without a "view" child, or whose child has no Button, still shows its texts but
        // cannot be opened. The id and name are copied into the listener because the list does not
        // outlive the reply.
        if (auto* button = view ? view->GetComponent<engine::Button>() : nullptr)
            button->AddListener([self = engine::Ref<Refered_Users_>(this), id = user.user_id, name = user.name] {
                if (self) self->onView(id, name);
            });
    }
}

void Refered_Users_::onView(const std::string& user_id, const std::string& name) {
    if (user_id_txt) user_id_txt->SetText("User Id : " + ShownId(user_id));
    if (name_txt) name_txt->SetText("Name : " + name);
    // The id is kept as the server sent it, because the transfer needs that one; the panel shows
    // it raised by kShownIdOffset.
    user_id_ = user_id;
    // An amount typed for one user must not carry over to the next.
    if (amount_send_users) amount_send_users->SetText("");
    if (t_historyScreen) t_historyScreen->SetActive(false);
    if (viewTransactionScreen) viewTransactionScreen->SetActive(true);
}

// Only a Send verdict goes on, with the amount text that the check returns and not the raw field
// text. Any other verdict shows its message and leaves the panel open for a correction.
void Refered_Users_::submit_button() {
    const TransferAmount::Check check =
        TransferAmount::Read(amount_send_users ? amount_send_users->GetText() : "", Player().mainWallet);
    if (check.verdict != TransferAmount::Verdict::Send) {
        if (Menu()) Menu()->ShowMessage(TransferAmount::Message(check.verdict), nullptr, "OK");
        return;
    }
    startButtonclick(check.amount);
}

void Refered_Users_::startButtonclick(const std::string& amount) {
    // Tested before the guard is taken; in the other order a missing service would leave the guard
    // held with no callback to release it.
    if (!WebServices::instance) return;
    // A second tap while a transfer is out ends here, so it cannot send the money twice.
    if (!transferInFlight.TryStart()) {
        App().Log().Info("a transfer is already on its way");
        return;
    }
    App().Log().Info("transaction data api call satrt");
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    WebServices::instance->PostForm(
        "/transferAmountBitweenUsers", {{"senderId", Player().userId}, {"recieverId", user_id_}, {"amount", amount}},
        [self = engine::Ref<Refered_Users_>(this)](const std::string& reply, const std::string& error) {
            // The guard is static, as its use without a captured object shows, and so outlives
            // this component. It is released before `self` is tested; otherwise leaving the screen
            // mid-transfer would block every later one.
            transferInFlight.Finish();
            if (self) self->OnTransferReply(reply, error);
            else if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
        });
}

void Refered_Users_::OnTransferReply(const std::string& serverResponse, const std::string& errorMessage) {
    App().Log().Info("transaction responce = " + LogRedactor::Redact(serverResponse));
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    // Offline nothing was sent: the player stays on the panel to try again.
    if (!errorMessage.empty()) {
        if (Menu()) Menu()->ShowMessage(errorMessage, nullptr, "OK");
        return;
    }
    const ServerReply reply(serverResponse);
    // The server's own text is shown for success and refusal alike; kNoReply stands in when the
    // reply has no message.
    const std::string message = ServerReply::Present(&reply.Root(), "message").value_or(kNoReply);
    // Whatever the answer, and after a lost reply too, the balances are read again.
    if (Menu())
        Menu()->ShowMessage(
            message,
            [] {
                // The menu is looked up again because it may have gone while the message was open.
                if (!Menu()) return;
                Menu()->FetchUserData(false, nullptr);
                Menu()->ShowScreen(MainMenuScreens::PayoutManagement);
            },
            "OK");
}

void Refered_Users_::DestroyRows() {
    if (!historyContainer) return;
    for (const auto& child : historyContainer->Children()) App().GetScene().Destroy(*child);
}
