// A real window on an X server: the display of the machine when there is one, else a private Xvfb.
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "FrontEndTestSupport.h"
#include "app/FrontEnd.h"
#include "engine/render/SdlRenderer.h"

extern char** environ;

namespace {

// SDL's X11 driver leaves a few allocations of the libraries it loads (the session bus among them) at
// exit, as a bare SDL program that opens a window does; a process that opened one skips the leak report.
bool openedXWindow = false;

}  // namespace

extern "C" int __lsan_is_turned_off() { return openedXWindow ? 1 : 0; }

namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// An Xvfb server of our own, told to pick a free display and report it on a pipe; stopped at the end.
class Xvfb {
public:
    ~Xvfb() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    // The display name, or empty with the reason.
    std::string Start(std::string& error) {
        int fds[2];
        if (pipe(fds) != 0) return error = "pipe failed", "";
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1024x1024x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            pid_ = 0;
            return error = "Xvfb did not start", "";
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) error = "Xvfb gave no display within 20 s";
        return number.empty() ? "" : ":" + number;
    }

private:
    pid_t pid_ = 0;
};

TEST(Window, OpensTitledResizableAndClosesTheApp) {
    Xvfb xvfb;
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    if (display.empty()) {
        if (!OnPath("Xvfb")) GTEST_SKIP() << "neither a display nor Xvfb";
        std::string error;
        display = xvfb.Start(error);
        ASSERT_FALSE(display.empty()) << error;
    }
    frontend_test::ScopedEnv displayEnv("DISPLAY", display.c_str());
    frontend_test::ScopedEnv driverEnv("SDL_VIDEODRIVER", "x11");

    auto app = frontend_test::MakeApp(frontend_test::SampleAssets());
    sample::Build(*app);
    openedXWindow = true;
    ASSERT_TRUE(InstallFrontEnd(*app, false, false));
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(&app->GetRenderer());
    ASSERT_TRUE(renderer && renderer->Window());
    SDL_Window* window = renderer->Window();
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Ludo");
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
    EXPECT_EQ(app->View().WindowWidth(), 450);
    EXPECT_EQ(app->View().WindowHeight(), 800);
    app->RunFrames(3);

    // A resize by the window system reaches the viewport.
    SDL_SetWindowSize(window, 600, 800);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (app->View().WindowWidth() != 600 && std::chrono::steady_clock::now() < deadline) app->RunFrame();
    EXPECT_EQ(app->View().WindowWidth(), 600);

    std::string error;
    ASSERT_TRUE(renderer->SaveScreenshot("frontend-window.png", error)) << error;
    SDL_Surface* shot = IMG_Load("frontend-window.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, app->View().WindowWidth());
    EXPECT_EQ(shot->h, 800);
    SDL_FreeSurface(shot);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    app->RunFrame();
    EXPECT_TRUE(app->QuitRequested());
}

}  // namespace
