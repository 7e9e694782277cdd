#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Task.h"

namespace engine {
class Image;
}

// The leaderboard (menu screen LeaderBoard, 17): day, week and month tabs, each loading that period's
// winners with a GET of its own; the first load comes 1 s after the screen appears. Only the reply of
// the latest load is drawn, so a slow reply cannot fill another tab. Lives as long as its screen; the
// pending first load and every GET in flight end with it.
class LeaderBoard : public engine::Behaviour {
public:
    static constexpr const char* kFirstLoad = "day_button_click";
    static constexpr double kFirstLoadDelay = 1.0;  // seconds after the screen appears
    static constexpr const char* kNoReply = "Server response not found.";

    // Template references, set by the screen's template.
    engine::Template leaderBoardRow;  // children "no", "Header_", "Amount"
    engine::Ref<engine::Node> leadreBoardContainer;
    engine::Ref<engine::Image> day_btn, month_btn, week_btn;
    engine::Ref<engine::Node> noRecordFound;

    void Start() override;

    void day_button_click();
    void week_button_click();
    void month_button_click();
    void OnClickOnButton(const std::string& eventName);

private:
    enum class Period { Day, Week, Month };

    void Load(Period period);
    engine::Task FetchPeriod(Period period, uint64_t load);
    void OnReply(const std::string& serverResponse);
    void DestroyRows();
    void MarkTab(Period period);

    uint64_t latestLoad_ = 0;  // the load whose reply is drawn; earlier replies are dropped
};
