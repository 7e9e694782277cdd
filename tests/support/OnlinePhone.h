#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/HeadlessDriver.h"
#include "support/DevServerProcess.h"
#include "unit/platform/TempDir.h"

namespace testsupport {

// One player's phone against the dev server: a player seeded on the server and stored on the phone
// with ₹100, the headless app with its front end, and scenario lines run against it.
class OnlinePhone {
public:
    // extraSettings: more settings members, e.g. R"("httpTimeoutSeconds":2)". beforeStart runs between the
    // seeding and the app's start with the data directory and the seeded user id, to store what a previous
    // run would have left.
    using BeforeStart = std::function<void(const std::string& dataDir, const std::string& userId)>;

    // seedFields: more members of the seeded player's /__control/users body, e.g. R"("verified":false)".
    OnlinePhone(const DevServerProcess& server, const std::string& mobile, const std::string& extraSettings = "",
                const BeforeStart& beforeStart = {}, const std::string& seedFields = "");

    bool Seeded() const { return seeded_; }
    const std::string& UserId() const { return userId_; }
    // What the scenario lines printed, then the app's log.
    std::string Output() const;
    bool Run(const std::string& script);
    // Runs in real time until the home screen shows the stored player and the balance.
    bool WaitForHome();
    // From the home screen as a player taps through it: the online button of that table size, the mode on
    // the set-up screen, the cheapest table; then the waiting room until the server seats someone.
    bool SitAtTable(int players, bool quick);
    // Runs frames, paced by the wall clock, until the condition holds; false after `seconds`.
    template <class F>
    bool RunUntil(F&& condition, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            app_->RunFrame();
        }
        return condition();
    }
    engine::Application& App() { return *app_; }

private:
    TempDir dir_;
    bool seeded_ = false;
    std::string userId_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::Logger::Capture> quiet_;
    std::ostringstream out_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};

}  // namespace testsupport
