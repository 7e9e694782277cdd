/*
 * Turns game events into calls on the analytics facade and, at Start, asks for the notification
 * permission where needed and then for a push token. SharedInstance finds the component through
 * the scene and remembers it.
 */
#include "core/native/FireBaseAnalyticsIntegration.h"

#include <algorithm>

#include "engine/app/Application.h"

SceneInstance<FireBaseAnalyticsIntegration> FireBaseAnalyticsIntegration::_instance;

FireBaseAnalyticsIntegration* FireBaseAnalyticsIntegration::SharedInstance(engine::Application& app) {
    return _instance.Get(app.GetScene());
}

void FireBaseAnalyticsIntegration::Start() {
    auto& phone = App().Phone();
    const int level = phone.ApiLevel();
    App().Log().Info("Enter The Android API level : " + std::to_string(level));
    if (level > kLastLevelWithoutNotificationPermission &&
        !phone.Permissions().IsGranted(kNotificationPermission))
        phone.Permissions().Request(kNotificationPermission);
    // Runs whether or not the permission was requested or granted; the token request doesn't wait
    // for the dialog.
    InitializeFCM();
}

void FireBaseAnalyticsIntegration::LogEvent(const std::string& Event, const std::string& Parameter,
                                            const std::vector<std::string>& Params, Currency currency) {
    engine::Analytics::Parameters parameters;
    if (!Parameter.empty()) parameters.emplace_back(Parameter, "");
    const size_t count = std::min(Params.size(), kMaxParams);
    // The number follows the position in the list, not the count of values kept: {"a", "", "c"}
    // gives Param_1 = a and Param_3 = c. With twelve entries the last two are dropped.
    for (size_t i = 0; i < count; ++i)
        if (!Params[i].empty()) parameters.emplace_back("Param_" + std::to_string(i + 1), Params[i]);
    // Figures of {3, 0, 500} add Currency_Id "3" and Account_Balance "500". A genuine balance of
    // zero is therefore not sent.
    for (const auto& [key, value] : {std::pair{"Currency_Id", currency.Currency_Id},
                                     std::pair{"Currency_Value", currency.Currency_Value},
                                     std::pair{"Account_Balance", currency.Account_Balance}})
        if (value != 0) parameters.emplace_back(key, std::to_string(value));
    App().Outside().analytics.LogEvent(Event, parameters);
}

void FireBaseAnalyticsIntegration::InitializeFCM() { App().Outside().push.RequestToken(nullptr); }
