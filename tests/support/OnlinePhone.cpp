/*
 * Prepares a data directory for one player and starts a headless app on it. The constructor's
 * order matters: the settings file, the seeding script and the beforeStart hook come before the
 * app, which starts from what they stored. It carries on when seeding fails, so check Seeded()
 * before running scripts.
 */
#include "support/OnlinePhone.h"

#include <cstdlib>
#include <fstream>

#include "app/FrontEnd.h"
#include "app/GameSetup.h"
#include "support/GameApp.h"

namespace testsupport {

OnlinePhone::OnlinePhone(const DevServerProcess& server, const std::string& mobile,
                         const std::string& extraSettings, const BeforeStart& beforeStart,
                         const std::string& seedFields) {
    const std::string settingsFile = dir_.Path() + "/settings.json";
    std::string settings = server.SettingsJson();
    // Inserts before the closing brace: {"a":1} with "b":2 becomes {"a":1,"b":2}.
    if (!extraSettings.empty()) settings.insert(settings.size() - 1, "," + extraSettings);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(settingsFile) << settings;
    // Directory and JSON stand in single quotes for the shell, so neither may contain one.
    const std::string seed = std::string(LUDO_SOURCE_DIR) + "/tests/scripts/menu_seed.sh '" + dir_.Path() +
                             R"(' '{"mobile":")" + mobile +
                             R"(","mainWallet":"100","winWallet":"0")" +
                             (seedFields.empty() ? "" : "," + seedFields) + "}' >/dev/null";
    seeded_ = std::system(seed.c_str()) == 0;
    std::ifstream(dir_.Path() + "/seeded-user-id") >> userId_;
    if (seeded_ && beforeStart) beforeStart(dir_.Path(), userId_);
    engine::ApplicationOptions options;
    options.dataDir = dir_.Path();
    app_ = MakeGameApp(settingsFile, options);
    // Capturing starts before SetUpGame, so that its messages show up in Output() too.
    quiet_ = std::make_unique<engine::Logger::Capture>(app_->Log());
    SetUpGame(*app_);
    InstallFrontEnd(*app_, true, false);
    driver_ = std::make_unique<engine::HeadlessDriver>(*app_, out_);
}

std::string OnlinePhone::Output() const {
    std::string text = out_.str();
    for (const auto& line : quiet_->Lines()) text += "\n" + line;
    return text;
}

// Each call goes on with the same app and driver, so a script starts where the last one ended.
bool OnlinePhone::Run(const std::string& script) {
    std::istringstream in(script);
    return driver_->Run(in) == 0;
}

bool OnlinePhone::WaitForHome() { return Run("realtime on\nuntil \"Stored Name\" 10\nuntil \"₹ 100\" 10\n"); }

bool OnlinePhone::SitAtTable(int players, bool quick) {
    // Two players in quick mode give Room_q2-10.
    const std::string room = std::string("Room_") + (quick ? "q" : "c") + std::to_string(players) + "-10";
    return WaitForHome() && Run("wait 0.6\npress online" + std::to_string(players) +
                                "\nuntil \"Players : \" 10\n" + (quick ? "press mode_1\n" : "") + "tap " +
                                room + "\nuntil \"RANDOM MULTIPLAYER\" 10\nexpect-text Searching...\n");
}

}  // namespace testsupport
