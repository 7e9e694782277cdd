#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/app/Application.h"
#include "engine/log/Logger.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/FileSecretBackend.h"
#include "unit/platform/TempDir.h"

using engine::CredentialStore;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// No session bus at all, as on CI.
class NoSessionBus {
    TempDir runtime_;
    ScopedEnv address_{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
    ScopedEnv runtimeDir_{"XDG_RUNTIME_DIR", runtime_.Path()};
};

// Runs `body` in a child process (libsecret's global state stays out of this one); its exit code.
int InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(CredentialStoreTest, FileKeepsSecretsPrivateAndAcrossRuns) {
    TempDir dir;
    engine::Logger log;
    engine::Logger::Capture logged(log);
    {
        CredentialStore store(dir.Path(), "file", log);
        EXPECT_EQ(store.Using(), CredentialStore::Backend::File);
        EXPECT_TRUE(store.Put("password", "hunter2 \xE2\x82\xB9"));
        EXPECT_TRUE(store.Put("otp", std::string("\0\n 1", 4)));
        EXPECT_TRUE(store.Put("otp", "second"));
    }
    const std::string path = dir.File(engine::FileSecretBackend::kFileName);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "a temporary file was left";

    CredentialStore again(dir.Path(), "file", log);
    EXPECT_EQ(again.Get("password"), "hunter2 \xE2\x82\xB9");
    EXPECT_EQ(again.Get("otp"), "second");
    EXPECT_FALSE(again.Get("missing"));
    EXPECT_TRUE(again.Erase("otp"));
    EXPECT_FALSE(CredentialStore(dir.Path(), "file", log).Get("otp"));
    EXPECT_TRUE(again.EraseAll());
    EXPECT_FALSE(CredentialStore(dir.Path(), "file", log).Get("password"));
    for (const auto& line : logged.Lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

TEST(CredentialStoreTest, LooseFileModeIsTightenedAndBadLinesSkipped) {
    TempDir dir;
    engine::Logger log;
    engine::Logger::Capture logged(log);
    const std::string path = dir.File(engine::FileSecretBackend::kFileName);
    WriteFileBytes(path, "6e616d65 736563726574\nnot hex at all\n");  // name -> secret
    ::chmod(path.c_str(), 0644);
    CredentialStore store(dir.Path(), "file", log);
    EXPECT_EQ(store.Get("name"), "secret");
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(logged.Contains("unreadable line"));
}

TEST(CredentialStoreTest, WithoutASessionBusAutoAndSecretServiceFallBackAtOnce) {
    NoSessionBus noBus;
    for (const char* mode : {"auto", "secret-service"}) {
        SCOPED_TRACE(mode);
        TempDir dir;
        engine::Logger log;
        engine::Logger::Capture logged(log);
        const auto start = std::chrono::steady_clock::now();
        CredentialStore store(dir.Path(), mode, log);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        EXPECT_EQ(store.Using(), CredentialStore::Backend::File);
        ASSERT_EQ(logged.Lines().size(), 1u);
        EXPECT_EQ(logged.Lines()[0][0], std::string(mode) == "auto" ? 'I' : 'E');
        EXPECT_TRUE(store.Put("password", "x"));
        EXPECT_EQ(store.Get("password"), "x");
    }
}

TEST(CredentialStoreTest, ABusThatNeverAnswersCostsAtMostTheBound) {
    // A socket that takes connections and never says a word.
    TempDir runtime;
    const std::string socketPath = runtime.File("silent-bus");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socketPath);

    const int code = InChild([&] {
        TempDir dir;
        engine::Logger log;
        engine::Logger::Capture logged(log);
        const auto start = std::chrono::steady_clock::now();
        CredentialStore store(dir.Path(), "auto", log);
        const auto took = std::chrono::steady_clock::now() - start;
        if (store.Using() != CredentialStore::Backend::File) return 1;
        if (took > std::chrono::milliseconds(1500)) return 2;
        if (!store.Put("password", "x") || store.Get("password") != "x") return 3;
        return logged.Lines().size() == 1 ? 0 : 4;
    });
    ::close(listener);
    EXPECT_EQ(code, 0);
}

TEST(CredentialStoreTest, ABusWithoutTheServiceFallsBackToTheFile) {
    if (std::system("command -v dbus-daemon >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs dbus-daemon";
    int addressPipe[2];
    ASSERT_EQ(::pipe(addressPipe), 0);
    const pid_t daemon = ::fork();
    if (daemon == 0) {
        ::close(addressPipe[0]);
        const std::string fd = "--print-address=" + std::to_string(addressPipe[1]);
        ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", fd.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(addressPipe[1]);
    std::string address;
    char c;
    while (::read(addressPipe[0], &c, 1) == 1 && c != '\n') address += c;
    ::close(addressPipe[0]);
    ASSERT_FALSE(address.empty());
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", address);

    const int code = InChild([] {
        TempDir dir;
        engine::Logger log;
        engine::Logger::Capture logged(log);
        const auto start = std::chrono::steady_clock::now();
        CredentialStore store(dir.Path(), "secret-service", log);
        if (store.Using() != CredentialStore::Backend::File) return 1;
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(1500)) return 2;
        return logged.Lines().size() == 1 && logged.Lines()[0][0] == 'E' ? 0 : 3;
    });
    ::kill(daemon, SIGTERM);
    ::waitpid(daemon, nullptr, 0);
    EXPECT_EQ(code, 0);
}

TEST(CredentialStoreTest, PasswordIsNowhereInThePreferenceFiles) {
    NoSessionBus noBus;
    TempDir dir;
    const std::string password = "Pa55-word-\xE2\x82\xB9-unique";
    {
        engine::Application app({.dataDir = dir.Path()}, engine::Settings{});
        ASSERT_TRUE(app.Credentials().Put("password", password));
        app.Prefs().SetString("PlayerPersonalDetails",
                              R"({"userName":"Asha","mobileNo":"9876543210","password":""})");
        app.Prefs().SetInt("tokennumber", 2);
        ASSERT_TRUE(app.Prefs().Save());
        app.RunFrames(3);

        int searched = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(engine::Preferences::kFileName)) continue;
            ++searched;
            EXPECT_EQ(ReadFileBytes(entry.path().string()).find(password), std::string::npos) << name;
        }
        EXPECT_GE(searched, 2) << "expected prefs.sqlite3 and its WAL";
        EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.sqlite3-wal")));
        EXPECT_EQ(app.Credentials().Get("password"), password);
    }
}

}  // namespace
