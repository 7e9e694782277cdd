/*
 * Takes the history screen from request to rows to detail view. Start calls ToggleHistoryPopUp,
 * which clears the list, puts up the FetchingData overlay and starts transaction_data. A good
 * reply goes to SpawnHistoryData_, which merges the groups, takes the overlay down and adds a row
 * for each entry that TransactionRow doesn't remove. A tap on a row reads back what the row shows
 * and passes it to onView, along with the opponents kept in the row's handler.
 */
#include "wallet/history/TransactionRecord.h"

#include <algorithm>
#include <utility>

#include "core/net/GameConstant.h"
#include "core/net/replies/Transaction_data.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "wallet/WalletButtons.h"
#include "wallet/history/TransactionHistoryTemplate.h"
#include "wallet/history/TransactionRow.h"

namespace {

// Looked up at each use and not kept, since the coroutine and the pop-up's callback run later and
// must test it anew.
MainMenuController* Menu() { return MainMenuController::instance; }

// Null both when the path finds no node and when the node lacks the component. The setters below
// then skip that part, and TextOf gives an empty text.
template <class T>
T* Child(engine::Node& parent, const char* path) {
    engine::Node* node = parent.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

void SetText(engine::Node& parent, const char* path, std::string text) {
    if (auto* label = Child<engine::Text>(parent, path)) label->SetText(std::move(text));
}

std::string TextOf(engine::Node& parent, const char* path) {
    auto* label = Child<engine::Text>(parent, path);
    return label ? label->GetText() : std::string();
}

void SetSprite(engine::Node& parent, const char* path, engine::SpriteRef sprite) {
    if (auto* image = Child<engine::Image>(parent, path)) image->SetSprite(std::move(sprite));
}

// Long amounts shrink to stay on their chip: bold digits and signs are at most ~0.72 em wide.
float AmountFontSize(const std::string& amount) {
    // "+123.45" has 7 characters: 0.72 * 7 = 5.04 and 144 / 5.04 is about 28.6, so it shrinks from
    // 30. Six characters would allow 33.3 and keep 30. Counting at least one character avoids a
    // division by zero for an empty amount.
    const float widest = 0.72f * static_cast<float>(std::max<size_t>(amount.size(), 1));
    return std::min(TransactionHistoryTemplate::kAmountFontSize, TransactionHistoryTemplate::kAmountWidth / widest);
}

// A failure pop-up whose OK leads back to the wallet hub.
void ShowMessageThenOpenHub(const std::string& message) {
    // Without a menu there is neither a message nor a way to the hub. The callback tests again
    // because it runs only when OK is pressed.
    if (!Menu()) return;
    Menu()->ShowMessage(
        message,
        [] {
            if (Menu()) Menu()->ShowScreen(MainMenuScreens::PayoutManagement);
        },
        "OK");
}

}  // namespace

void TransactionRecord::Start() {
    // The template leaves the detail view in place over the list, so it is hidden before the first
    // rows arrive.
    if (viewTransactionScreen) viewTransactionScreen->SetActive(false);
    currentHistoryPageIndex = 0;
    ToggleHistoryPopUp(true, 0);
}

void TransactionRecord::OnClickOnButton(const std::string& eventName) {
    // A tap that TakeTap turns down has no effect here.
    if (!WalletButtons::TakeTap(eventName, App().Log())) return;
    if (eventName == "back") {
        Menu()->ShowScreen(MainMenuScreens::MainMenu);
    } else if (eventName == "closeView") {
        if (t_historyScreen) t_historyScreen->SetActive(true);
        if (viewTransactionScreen) viewTransactionScreen->SetActive(false);
    }
}

// Clears the rows whether it shows or hides, so a repeated show doesn't add to the old list.
// Hiding ends there; showing always starts a new fetch.
void TransactionRecord::ToggleHistoryPopUp(bool isShow, int /*historyIndex*/) {
    if (historyScreen) historyScreen->SetActive(isShow);
    DestroyChildren(historyContainer.Get());
    if (!isShow) return;
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::FetchingData);
    // Set before the coroutine starts, because the coroutine clears it: the other order could
    // leave it set if the coroutine ran to its end at once.
    fetching_ = true;
    StartCoroutine(transaction_data());
}

// Ends in one of four ways: an unreadable reply, a refused one, one without entries, or a list.
// The first three show a message that leads back to the hub; only the last makes rows.
engine::Task TransactionRecord::transaction_data() {
    App().Log().Info("transaction data api call satrt");
    std::string userId = GlobalGameManager::instance ? GlobalGameManager::instance->GetPlayerPersonalDetails().userId : "";
    // Read-only, and the server takes the user id alone: no token goes with it.
    engine::HttpFields form;
    form.emplace_back("userId", std::move(userId));
    const engine::HttpResponse reply = co_await App().Http().Fetch(
        engine::HttpRequest::PostForm(GameConstant::Url(RequestType::GetTransactionHistoryData), std::move(form)));
    App().Log().Info("transaction responce = " + reply.body);
    // Cleared ahead of all the exits below, so that a failure doesn't leave IsFetching true.
    fetching_ = false;
    RecordRead<Transaction_data> read = Transaction_data::Read(reply.body);
    if (!read.Ok()) {
        // No reply, an empty one or no JSON: nothing else would take the overlay down.
        App().Log().Error("transaction history not readable: " + (reply.errorText.empty() ? read.error : reply.errorText));
        if (Menu()) Menu()->DestroyScreen(MainMenuScreens::FetchingData);
        currentHistoryPageIndex = 0;
        ShowMessageThenOpenHub(kNoReply);
        co_return;
    }
    // On these two ways out the hub's login refresh takes the overlay down.
    if (read.record->success != 1) {
        currentHistoryPageIndex = 0;
        ShowMessageThenOpenHub(kNoReply);
        co_return;
    }
    if (read.record->data.empty()) {
        ShowMessageThenOpenHub(kNoRecord);
        // Hides the card and empties it; with false no second fetch starts.
        ToggleHistoryPopUp(false, 0);
        co_return;
    }
    SpawnHistoryData_(std::move(read.record->data));
}

// Takes the groups by value so that they can be moved into the merge, which gives one flat list
// for the rows.
void TransactionRecord::SpawnHistoryData_(std::vector<std::vector<transaction>> _data) {
    App().Log().Info("transaction lenth  =  " + std::to_string(_data.size()));
    const std::vector<transaction> entries = Transaction_data::MergeNewestFirst(std::move(_data), true);
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::FetchingData);
    App().Log().Info("all data count  = " + std::to_string(entries.size()));
    int shown = 0;
    for (const transaction& entry : entries) {
        const TransactionRow row = TransactionRow::From(entry, App().Log());
        // The number rises only for rows that are shown: if the second of three entries is
        // removed, the other two become Row1 and Row2.
        if (row.look != TransactionRow::Look::Removed) SpawnRow(row, ++shown);
    }
}

void TransactionRecord::SpawnRow(const TransactionRow& look, int number) {
    engine::Node* parent = historyContainer.Get();
    if (!parent || !historyRow.build) return;
    engine::Node& row = App().GetScene().Instantiate(historyRow, parent);
    row.SetName("Row" + std::to_string(number));  // scripts and tests find a row by its place
    // The handler keeps its own copy of the opponents, since look is a local of the caller's loop
    // and is gone by the time of a tap.
    if (auto* button = Child<engine::Button>(row, "Button"))
        button->Bind("viewTransaction", [self = engine::Ref<TransactionRecord>(this), node = engine::Ref<engine::Node>(&row),
                                         subusers = look.subusers](const std::string&) {
            if (self) self->OnRowTapped(node, subusers);
        });
    // Comes after the button is bound, so a row that keeps the template's texts can be opened too,
    // with no opponents unless its entry set some.
    if (look.look != TransactionRow::Look::Filled) return;
    if (auto* amount = Child<engine::Text>(row, "Amount")) {
        amount->SetText(look.amount);
        amount->SetColor(look.amountColor);
        amount->fontSize = AmountFontSize(look.amount);
    }
    SetText(row, "Header_", look.header);
    SetText(row, "Header_small", look.headerSmall);
    SetSprite(row, "status", look.icon);
    // Without a date the template's empty text stays.
    if (look.date) SetText(row, "Date", *look.date);
}

// The row's own components are the source of the detail view, so a change to how a row is shown
// also changes what its details show. The amount's colour matters most: onView chooses the band by
// it.
void TransactionRecord::OnRowTapped(const engine::Ref<engine::Node>& row, const std::vector<subuser>& subusers) {
    engine::Node* node = row.Get();
    if (!node) return;
    auto* amount = Child<engine::Text>(*node, "Amount");
    auto* icon = Child<engine::Image>(*node, "status");
    onView(amount ? amount->GetText() : "", amount ? amount->GetColor() : TransactionRow::kGreen,
           TextOf(*node, "Header_"), TextOf(*node, "Header_small"), icon ? icon->Sprite() : engine::SpriteRef(),
           TextOf(*node, "Date"), subusers);
}

void TransactionRecord::onView(const std::string& amount, engine::Color color_, const std::string& Header,
                               const std::string& header_small, const engine::SpriteRef& coin_sprite,
                               const std::string& date, const std::vector<subuser>& subusers) {
    engine::Node* view = viewTransactionScreen.Get();
    if (!view) return;
    view->SetActive(true);
    SetText(*view, "RechargeHistoryElement/Date", date);
    SetText(*view, "RechargeHistoryElement/Image/Amount", amount);
    // Only kRed gives the red band. A row that was not filled still has the template's white
    // amount and so gets the green one.
    SetSprite(*view, "RechargeHistoryElement/Image", TransactionRow::IsRed(color_) ? view_red_sprite : view_green_sprite);
    SetText(*view, "RechargeHistoryElement/Header_", Header);
    SetText(*view, "RechargeHistoryElement/Header_small", header_small);
    SetText(*view, "RechargeHistoryElement_profile/Header_small", header_small);
    SetSprite(*view, "RechargeHistoryElement/status", coin_sprite);
    // An empty sprite would wipe out the template's default picture.
    if (!GlobalGameManager::userProfileSprite.Empty())
        SetSprite(*view, "RechargeHistoryElement_profile/status/profile", GlobalGameManager::userProfileSprite);
    if (GlobalGameManager::instance)
        SetText(*view, "RechargeHistoryElement_profile/Header_", GlobalGameManager::instance->GetPlayerPersonalDetails().userName);
    // An entry without opponents shows none, not the last game's.
    SpawnOpponents(subusers);
}

// The old rows go first, before the template is checked, so the previous entry's opponents are
// cleared even if no new row can be made.
void TransactionRecord::SpawnOpponents(const std::vector<subuser>& subusers) {
    engine::Node* parent = transaction_profile_context.Get();
    DestroyChildren(parent);
    if (!parent || !transaction_profile_win_loss.build) return;
    for (const subuser& other : subusers) {
        engine::Node& row = App().GetScene().Instantiate(transaction_profile_win_loss, parent);
        // Told from the player's side: an opponent whose isWin is "Win" gives "Lost From ", while
        // any other text, an empty one included, gives "Win From ". The small header shows the
        // opponent's isWin unchanged.
        SetText(row, "Header_", (other.isWin == "Win" ? "Lost From " : "Win From ") + other.user_name);
        SetText(row, "Header_small", other.isWin);
    }
}

// Accepts null, so callers can pass a Ref's Get() without testing it.
void TransactionRecord::DestroyChildren(engine::Node* parent) {
    if (!parent) return;
    for (const auto& child : parent->Children()) App().GetScene().Destroy(*child);
}
