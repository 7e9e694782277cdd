// The `ludo` executable: parses the command line, builds the application and runs it in a window,
// headless for a number of frames, or under a scenario script.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/FrontEnd.h"
#include "app/GameSetup.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSettings.h"
#include "engine/app/HeadlessDriver.h"

namespace {

constexpr const char* kUsage =
    "usage: ludo [--data-dir DIR] [--settings FILE] [--headless] [--script FILE] [--frames N] [--seed N]\n"
    "            [--screenshot FILE]\n"
    "  --data-dir DIR     where preferences and credentials live (default $XDG_DATA_HOME/ludo)\n"
    "  --settings FILE    settings JSON (default $XDG_CONFIG_HOME/ludo/settings.json)\n"
    "  --headless         no window, no sound; virtual time unless a script asks for real time\n"
    "  --script FILE      run a scenario (.ludo) and exit 0 when it reaches its end, 1 on a failure\n"
    "  --frames N         run N frames, then exit\n"
    "  --seed N           seed of the random numbers (default: the clock)\n"
    "  --screenshot FILE  after the frames, write a PNG of the last frame\n";

// Empty strings mean that an option was not given. The seed is optional because 0 is a valid seed
// and must differ from "use the clock".
struct Options {
    std::string dataDir;
    std::string settingsFile;
    bool headless = false;
    std::string script;
    std::optional<long long> frames;
    std::optional<unsigned long long> seed;
    std::string screenshot;
};

// A variable that is set but empty counts as unset, so XDG_DATA_HOME="" still leads to the
// fallback path.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// Without HOME the default paths start from the working directory.
std::string HomeDir() { return EnvOr("HOME", "."); }

// Returns false on an unknown option, a missing value or a malformed number, and main then prints
// the usage. A repeated option overwrites the earlier one.
bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and advances i, so the loop does not read it again as an option.
        // The argument is not inspected: "--script --headless" makes "--headless" the script name.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--settings") {
            if (!value(o.settingsFile)) return false;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--frames" || a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // strtoull stops at the first character it cannot use, so "12x" leaves end at 'x' and
            // is refused. Empty text is refused too, and so is a leading '-', which strtoull would
            // accept and wrap to a huge unsigned value.
            if (!end || *end || v.empty() || v[0] == '-') return false;
            if (a == "--frames") o.frames = static_cast<long long>(n);
            else o.seed = n;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        std::cerr << kUsage;
        // Exit code 2 marks a command-line error; later failures return 1.
        return 2;
    }
    // With HOME=/home/u and no XDG_DATA_HOME this gives /home/u/.local/share/ludo. A path from
    // --data-dir is used as given, with no "/ludo" added.
    if (opt.dataDir.empty()) opt.dataDir = EnvOr("XDG_DATA_HOME", HomeDir() + "/.local/share") + "/ludo";
    if (opt.settingsFile.empty())
        opt.settingsFile = EnvOr("XDG_CONFIG_HOME", HomeDir() + "/.config") + "/ludo/settings.json";
    std::error_code ec;
    // The error_code overload does not throw, so startup continues whatever the result. The mode
    // set next, 0700, gives access to the owner alone and is also applied to a directory that
    // already existed.
    std::filesystem::create_directories(opt.dataDir, ec);
    ::chmod(opt.dataDir.c_str(), 0700);

    engine::Logger startupLog;
    engine::Settings settings;
    // Engine and game settings are both declared before the file is loaded into the same object.
    engine::DeclareEngineSettings(settings);
    DeclareGameSettings(settings);
    settings.LoadFile(opt.settingsFile, startupLog);

    engine::ApplicationOptions appOptions;
    appOptions.dataDir = opt.dataDir;
    appOptions.realTime = !opt.headless;
    appOptions.seed = opt.seed.value_or(static_cast<unsigned long long>(std::time(nullptr)));
    // The settings are moved into the application; the local object must not be read after this.
    engine::Application app(appOptions, std::move(settings));
    // The last argument is true when a script or a screenshot was requested. A failure ends the
    // program before the game is set up.
    if (!InstallFrontEnd(app, opt.headless, !opt.script.empty() || !opt.screenshot.empty())) return 1;
    SetUpGame(app);

    int code = 0;
    // A script takes precedence: --frames is then ignored and the driver's result becomes the exit
    // code.
    if (!opt.script.empty()) {
        engine::HeadlessDriver driver(app, std::cout);
        code = driver.RunFile(opt.script);
    } else {
        // Leaving out --frames passes 0, so "--frames 0" behaves the same as no option.
        app.Run(opt.frames.value_or(0));
    }
    // A failed script skips the screenshot and keeps its own exit code. A screenshot that cannot
    // be written turns a successful run into exit code 1.
    if (code == 0 && !opt.screenshot.empty()) {
        std::string error;
        if (!app.GetRenderer().SaveScreenshot(opt.screenshot, error)) {
            app.Log().Error("screenshot: " + error);
            code = 1;
        }
    }
    // Reached after a failed script or screenshot as well, so the application hears of the quit
    // before it is destroyed at the end of main.
    app.NotifyQuit();
    return code;
}
