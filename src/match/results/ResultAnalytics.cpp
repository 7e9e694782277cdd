/*
 * Picks the analytics event for a result screen and a game mode, then logs it with the outcome of
 * the match. The screen matters only for pass-and-play. A mode without an event ends the logging
 * before the application is touched.
 */
#include "match/results/ResultAnalytics.h"

#include "core/native/FireBaseAnalyticsIntegration.h"
#include "engine/app/Application.h"

namespace {
const ResultAnalytics::Event kPractice{FireBaseAnalyticsIntegration::PracticeMode,
                                       FireBaseAnalyticsIntegration::Comp_play_End, false};
const ResultAnalytics::Event kOnline{FireBaseAnalyticsIntegration::Online_Multiplayer,
                                     FireBaseAnalyticsIntegration::Online_Multiplayer_End, true};
const ResultAnalytics::Event kFriends{FireBaseAnalyticsIntegration::Play_With_Friends,
                                      FireBaseAnalyticsIntegration::With_Friends_End, true};
}  // namespace

std::optional<ResultAnalytics::Event> ResultAnalytics::For(Screen screen, GameMode mode) {
    switch (mode) {
        case GameMode::OFFLINE: return kPractice;
        case GameMode::ONLINE: return kOnline;
        case GameMode::PlAY_WITH_FRIENDS: return kFriends;
        // The ranked list counts pass-and-play with the friends' matches, the panels with practice.
        case GameMode::LOCAL_PLAYER: return screen == Screen::Panels ? kPractice : kFriends;
        case GameMode::TOURNAMENT: return std::nullopt;
    }
    // Catches a mode value that no case names; it logs nothing, like a tournament.
    return std::nullopt;
}

void ResultAnalytics::Log(engine::Application& app, Screen screen, GameMode mode, bool won) {
    const auto event = For(screen, mode);
    if (!event) return;
    engine::Analytics::Parameters parameters{{event->parameter, ""}, {"Param_1", won ? "win" : "lose"}};
    // A won online match thus sends the event's own parameter, Param_1 "win" and Param_2 "source";
    // a practice match stops after Param_1.
    if (event->isOnline) parameters.emplace_back("Param_2", "source");
    app.Outside().analytics.LogEvent(event->name, parameters);
}
