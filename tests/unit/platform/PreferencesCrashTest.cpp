// The store's promise under a crash: a child process sets and saves an increasing counter and reports
// every value whose Save returned through a pipe; it is killed with SIGKILL at random moments. The
// reopened store must hold the last reported value (or the one after it, saved but not yet reported).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "engine/log/Logger.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"
#include "unit/platform/TempDir.h"

namespace {

constexpr int kKills = 200;

[[noreturn]] void SaveForever(const std::string& dir, int report) {
    engine::Logger log;
    engine::CredentialStore credentials(dir, "file", log);
    engine::Preferences prefs(dir, log, credentials);
    for (long long n = prefs.GetInt("counter", 0) + 1;; ++n) {
        prefs.SetInt("counter", static_cast<int>(n));
        prefs.SetString("note", "value " + std::to_string(n));
        if (!prefs.Save()) ::_exit(2);
        if (::write(report, &n, sizeof n) != sizeof n) ::_exit(3);
    }
}

TEST(PreferencesCrashTest, EverySaveThatReturnedSurvivesSigkill) {
    TempDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 12000);  // some kills land while the child opens the store

    long long stored = 0;
    int roundsWithSaves = 0;
    for (int round = 0; round < kKills; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(dir.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);

        long long reported = stored;
        auto readReports = [&] {
            long long n;
            while (::read(pipeFds[0], &n, sizeof n) == sizeof n) reported = n;
        };
        auto pollReports = [&](int timeoutMs) {
            pollfd p{pipeFds[0], POLLIN, 0};
            ::poll(&p, 1, timeoutMs);
            readReports();
        };
        // Odd rounds count the delay from the fork (some kills land while the store opens); even rounds
        // from the child's first save, so a loaded machine still kills mid-save often enough.
        if (round % 2 == 0) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (reported == stored && std::chrono::steady_clock::now() < giveUp) pollReports(5);
        }
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(delayUs(rng));
        while (std::chrono::steady_clock::now() < killAt) pollReports(1);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        readReports();  // what it wrote before it died is still in the pipe
        ::close(pipeFds[0]);
        if (reported > stored) ++roundsWithSaves;

        engine::Logger log;
        engine::Logger::Capture logged(log);
        engine::CredentialStore credentials(dir.Path(), "file", log);
        engine::Preferences prefs(dir.Path(), log, credentials);
        const long long value = prefs.GetInt("counter", 0);
        ASSERT_GE(value, reported) << "round " << round << ": a saved value was lost";
        ASSERT_LE(value, reported + 1) << "round " << round;
        ASSERT_EQ(prefs.GetString("note", value ? "" : "none"),
                  value ? "value " + std::to_string(value) : "none");
        ASSERT_TRUE(logged.Lines().empty()) << logged.Lines().front();
        stored = value;
    }
    EXPECT_GT(roundsWithSaves, kKills / 4) << "too few kills landed after a save to prove anything";
}

}  // namespace
