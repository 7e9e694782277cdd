/*
 * Loads and draws the winners of one period at a time. A tab click, or the delayed first load,
 * goes through Load, which puts up the waiting screen, marks the tab and starts FetchPeriod under
 * a new load number. When the answer comes, FetchPeriod compares that number with latestLoad_ and
 * passes only the newest on to OnReply, which replaces the rows or shows an error message. The
 * waiting screen stays until OnReply takes it down, so each path through OnReply that has a menu
 * must do that.
 */
#include "menu/leaderboard/LeaderBoard.h"

#include "core/net/GameConstant.h"
#include "core/sound/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "menu/leaderboard/LeaderBoardData.h"
#include "menu/leaderboard/LeaderBoardRows.h"

namespace {

// Looked up afresh on each use and may be null, which is why callers test it first.
MainMenuController* Menu() { return MainMenuController::instance; }

// The index is the Period value, so the names must keep the enum's order: Day is 0 and gives
// "day". There is no range check.
const char* Duration(int period) {
    static const char* const kNames[] = {"day", "week", "month"};
    return kNames[period];
}

void SetTabSprite(const engine::Ref<engine::Image>& tab, bool chosen) {
    if (tab) tab->SetSprite(engine::SpriteRef(chosen ? "y_btn" : "w_btn"));
}

// A row without that child, or a child without a Text, is left as it is.
void SetChildText(engine::Node& row, const char* child, std::string text) {
    engine::Node* node = row.Find(child);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(std::move(text));
}

}  // namespace

void LeaderBoard::Start() {
    if (noRecordFound) noRecordFound->SetActive(true);
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::FetchingData);
    MarkTab(Period::Day);
    // Until this runs, the waiting screen is already up and the day tab already marked, so the
    // delay doesn't show an unmarked page.
    Invoke(kFirstLoad, kFirstLoadDelay, [this] { day_button_click(); });
}

void LeaderBoard::day_button_click() { Load(Period::Day); }
void LeaderBoard::week_button_click() { Load(Period::Week); }
void LeaderBoard::month_button_click() { Load(Period::Month); }

void LeaderBoard::OnClickOnButton(const std::string& eventName) {
    // Played before the lock is tested, so a tap that is turned away still clicks.
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    if (!Menu()) return;
    if (Menu()->ISButtonLock()) {
        App().Log().Info("Button is lock");
        return;
    }
    Menu()->ToggleButtonLock(true);
    if (eventName == "back") Menu()->ShowScreen(MainMenuScreens::MainMenu);
    else App().Log().Info("UnHandlled Event found in MainHandller = " + eventName);
}

void LeaderBoard::Load(Period period) {
    if (noRecordFound) noRecordFound->SetActive(true);
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::FetchingData);
    MarkTab(period);
    // The number is raised before the request starts and passed by value, so each coroutine keeps
    // its own. If Day is load 1 and Week load 2, the Day reply finds 1 != 2 and is dropped; a
    // second tap on the same tab replaces the first in the same way.
    StartCoroutine(FetchPeriod(period, ++latestLoad_));
}

void LeaderBoard::MarkTab(Period period) {
    SetTabSprite(day_btn, period == Period::Day);
    SetTabSprite(week_btn, period == Period::Week);
    SetTabSprite(month_btn, period == Period::Month);
}

engine::Task LeaderBoard::FetchPeriod(Period period, uint64_t load) {
    // Sent by the screen itself: no access token, no reachability test.
    const std::string url =
        GameConstant::Url(RequestType::Leaderboard) + "?duration=" + Duration(static_cast<int>(period));
    const engine::HttpResponse response = co_await App().Http().Fetch(engine::HttpRequest::Get(url));
    // Tested after the wait, since another load may have begun meanwhile. The waiting screen is
    // left alone here because it now belongs to the newer load.
    if (load != latestLoad_) {
        App().Log().Info("leaderboard reply of an earlier tab dropped: " + url);
        co_return;
    }
    // A failed request is passed on as empty text, so it ends in the same message as an unreadable
    // reply.
    OnReply(response.Ok() ? response.body : "");
}

void LeaderBoard::OnReply(const std::string& serverResponse) {
    const RecordRead<LeaderBoardData> read = LeaderBoardData::Read(serverResponse);
    // The order matters: record is only looked into once the read is known to have worked. A
    // readable reply with another success value gets the same message but no log entry.
    if (!read.Ok() || read.record->success != 1) {
        if (!read.Ok()) App().Log().Error("leaderboard reply not readable: " + read.error);
        if (!Menu()) return;
        Menu()->ShowMessage(
            kNoReply,
            [] {
                // Asks for the menu again when OK is pressed, as it may have gone since the
                // message was put up.
                if (Menu()) Menu()->ShowScreen(MainMenuScreens::MainMenu);
            },
            "OK");
        Menu()->DestroyScreen(MainMenuScreens::FetchingData);
        return;
    }
    // An empty period also clears the rows of the tab before, so only the notice shows.
    DestroyRows();
    // Load has already turned the notice on, so an empty list needs no further step.
    if (!read.record->data.empty()) {
        if (noRecordFound) noRecordFound->SetActive(false);
        engine::Node* parent = leadreBoardContainer.Get();
        for (const LeaderBoardRows::Row& shown : LeaderBoardRows::From(read.record->data)) {
            if (!parent || !leaderBoardRow.build) break;
            engine::Node& row = App().GetScene().Instantiate(leaderBoardRow, parent);
            SetChildText(row, "Amount", shown.amount);
            SetChildText(row, "no", shown.no);
            SetChildText(row, "Header_", shown.name);
        }
    }
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::FetchingData);
}

// Removes each child of the container, so nothing but rows may be placed in it. OnReply calls this
// before adding new rows, which share the same parent.
void LeaderBoard::DestroyRows() {
    if (!leadreBoardContainer) return;
    for (const auto& child : leadreBoardContainer->Children()) App().GetScene().Destroy(*child);
}
