#pragma once

#include <string>
#include <vector>

#include "core/native/SceneInstance.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Application;
}

// The money figures an analytics event may carry; zero ones are left out.
struct AnalyticsCurrency {
    int Currency_Id = 0;
    int Currency_Value = 0;
    int Account_Balance = 0;
};

// The game's side of the push and analytics services: the analytics event names the screens log, the
// analytics call itself, the push device-token request and, on its first frame, the notification
// permission on the phones that need it. No service is attached behind the phone's facades. Lives on a
// persistent root for the whole run.
class FireBaseAnalyticsIntegration : public engine::Behaviour {
public:
    static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr int kLastLevelWithoutNotificationPermission = 12;

    static inline std::string TOKEN;  // the push device token; nothing fills it yet
    static constexpr const char* topic = "TestTopic";

    // Analytics event names.
    static constexpr const char* gameLaunch = "gameLaunch";
    static constexpr const char* Login = "Login";
    static constexpr const char* Register = "Register";
    static constexpr const char* Main_Menu = "Main_Menu";
    static constexpr const char* Comp_play_start = "PlayPracticeMode";
    static constexpr const char* Comp_play_End = "PracticeModeEnd";
    static constexpr const char* Online_Multiplayer_Start = "OnlineMultiplayer_Start";
    static constexpr const char* Online_Multiplayer_End = "OnlineMultiplayer_End";
    static constexpr const char* Share = "Share";
    static constexpr const char* With_Friends_Start = "PlayWithFriends_Start";
    static constexpr const char* With_Friends_End = "PlayWithFriends_End";
    static constexpr const char* Privacy_Policy = "Privacy_Policy";
    static constexpr const char* TC = "Terms&Conditions";
    static constexpr const char* FB_Login = "FB_Login";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* Leaderboard = "Leaderboard";
    static constexpr const char* Store = "Store";
    static constexpr const char* Play_With_Friends = "Play_With_Friends";
    static constexpr const char* Online_Multiplayer = "Online_Multiplayer";
    static constexpr const char* PracticeMode = "PracticeMode";
    static constexpr const char* Profile = "PlayerProfile";

    using Currency = AnalyticsCurrency;

    static FireBaseAnalyticsIntegration* SharedInstance(engine::Application& app);

    void Start() override;

    // The event with its parameter (a key with no value) and Param_1.. (up to ten) as "Param_n" values.
    void LogEvent(const std::string& Event, const std::string& Parameter = "",
                  const std::vector<std::string>& Params = {}, Currency currency = {});
    void InitializeFCM();

private:
    static constexpr size_t kMaxParams = 10;
    static SceneInstance<FireBaseAnalyticsIntegration> _instance;
};
