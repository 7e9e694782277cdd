/*
 * Checks where passwords are kept: in a private file, or in the desktop's Secret Service when one
 * answers on the session bus. Helper objects set up the surroundings, with temporary directories,
 * changed environment variables, a private bus and a keyring daemon, and undo them in reverse
 * order. Tests that may reach libsecret over a bus run their body in a forked child and report
 * back through its exit code. The other tests look at the file itself, the log and the preference
 * files.
 */
#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    // The old value is copied before the change, since setenv may invalidate the pointer getenv
    // returned. No value removes the variable, which is not the same as setting it to an empty
    // string. The name is kept as a bare pointer, so it must outlive the object; callers pass
    // literals.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that did not exist before is removed again, not left behind empty.
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// No session bus at all, as on CI.
class NoSessionBus {
    // Declared first so that the directory exists before its path goes into the environment, and
    // is removed after the variable has been restored.
    TempDir runtime_;
    ScopedEnv address_{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
    // Clearing the address is not enough, because D-Bus clients then look for a socket named bus
    // in the runtime directory; an empty directory has none.
    ScopedEnv runtimeDir_{"XDG_RUNTIME_DIR", runtime_.Path()};
};

// Runs `body` in a child process (libsecret's global state stays out of this one); its exit code.
int InChild(const std::function<int()>& body) {
    // The child starts with a copy of this process, so the body may use the caller's variables,
    // but its changes and failed expectations stay in the child. Bodies therefore return a number
    // for the step that failed.
    const pid_t child = ::fork();
    // _exit ends the child here without running the parent's exit handlers or static destructors,
    // and keeps it from going on with the remaining tests.
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit code; 100 keeps that apart from the small numbers the
    // bodies return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(CredentialStoreTest, FileKeepsSecretsPrivateAndAcrossRuns) {
    TempDir dir;
    engine::Logger log;
    engine::Logger::Capture logged(log);
    {
        // The inner scope ends this store before the file is examined and opened again.
        CredentialStore store(dir.Path(), "file", log);
        EXPECT_EQ(store.Using(), CredentialStore::Backend::File);
        EXPECT_TRUE(store.Put("password", "hunter2 \xE2\x82\xB9"));
        // A NUL, a newline and a space: each would break a file of lines and separated fields if
        // values were written as they are.
        EXPECT_TRUE(store.Put("otp", std::string("\0\n 1", 4)));
        EXPECT_TRUE(store.Put("otp", "second"));
    }
    const std::string path = dir.File(engine::FileSecretBackend::kFileName);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask removes the file-type bits; what remains must be read and write for the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "a temporary file was left";

    // A new store has to load from disk, so these values prove what was written and not what was
    // held in memory. The replaced otp must show its second value.
    CredentialStore again(dir.Path(), "file", log);
    EXPECT_EQ(again.Get("password"), "hunter2 \xE2\x82\xB9");
    EXPECT_EQ(again.Get("otp"), "second");
    EXPECT_FALSE(again.Get("missing"));
    EXPECT_TRUE(again.Erase("otp"));
    // Another fresh store shows that the erase reached the file and not just the memory of the
    // store that did it.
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
    // One entry per line: name and value in hex with a space between. The good line comes first
    // and must survive the bad one after it.
    WriteFileBytes(path, "6e616d65 736563726574\nnot hex at all\n");  // name -> secret
    ::chmod(path.c_str(), 0644);
    // Opening the store is enough to tighten the mode; nothing is written through it in this test.
    CredentialStore store(dir.Path(), "file", log);
    EXPECT_EQ(store.Get("name"), "secret");
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(logged.Contains("unreadable line"));
}

// A private session bus that starts no service by itself, stopped with the object; Address() is empty
// when it did not start.
class SessionBus {
public:
    SessionBus() {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the daemon is started to read it.
        std::ofstream(config_.File("bus.conf"))
            << "<busconfig><type>session</type><listen>unix:tmpdir=" << config_.Path() << "</listen>"
            << "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            << "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
            << "</busconfig>\n";
        // The daemon writes its address into this pipe. An early return leaves the address empty,
        // which is how callers recognise a failed start.
        int addressPipe[2];
        if (::pipe(addressPipe) != 0) return;
        daemon_ = ::fork();
        if (daemon_ == 0) {
            ::close(addressPipe[0]);
            // The write end stays open across exec, so its number can be given to the daemon on
            // the command line.
            const std::string fd = "--print-address=" + std::to_string(addressPipe[1]);
            const std::string config = "--config-file=" + config_.File("bus.conf");
            ::execlp("dbus-daemon", "dbus-daemon", config.c_str(), "--nofork", "--nopidfile", fd.c_str(),
                     nullptr);
            ::_exit(127);
        }
        ::close(addressPipe[1]);
        // Reading blocks until the address line is complete, so the bus is ready when the
        // constructor returns. The parent has closed its own write end; if the daemon fails to
        // start, the read meets end of file and the loop ends without an address.
        char c;
        while (::read(addressPipe[0], &c, 1) == 1 && c != '\n') address_ += c;
        ::close(addressPipe[0]);
    }
    ~SessionBus() {
        // The guard matters: daemon_ is -1 when nothing was started, and kill with -1 would signal
        // every process the user may signal.
        if (daemon_ <= 0) return;
        ::kill(daemon_, SIGTERM);
        ::waitpid(daemon_, nullptr, 0);
    }
    const std::string& Address() const { return address_; }

private:
    TempDir config_;
    pid_t daemon_ = -1;
    std::string address_;
};

bool Installed(const char* program) {
    // The shell's own lookup on PATH gives exit code 0 when the program is found. The name goes
    // into the command unquoted, so pass plain program names.
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// gnome-keyring's Secret Service on a private bus, with its keyring in a temporary home; Ready() once
// it owns the service's name.
class KeyringService {
public:
    // The members are initialised before this body runs, so the daemon started here inherits the
    // temporary home and the private bus from the environment.
    KeyringService() {
        if (bus_.Address().empty()) return;
        // Carries the password to the daemon's standard input; closing the write end marks where
        // the password stops.
        int input[2];
        if (::pipe(input) != 0) return;
        keyring_ = ::fork();
        if (keyring_ == 0) {
            ::dup2(input[0], 0);
            ::close(input[1]);
            ::execlp("gnome-keyring-daemon", "gnome-keyring-daemon", "--foreground", "--unlock",
                     "--components=secrets", nullptr);
            ::_exit(127);
        }
        ::close(input[0]);
        (void)!::write(input[1], "test", 4);  // the login keyring's password
        ::close(input[1]);
        // Starting takes a while, so the bus is asked every 50 ms for up to 20 seconds. A steady
        // clock keeps the limit right when the system time changes.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!ready_ && std::chrono::steady_clock::now() < until) {
            // Asks the bus whether the service's name has an owner; grep turns the printed answer
            // into an exit code.
            ready_ =
                std::system(
                    "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                    "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null "
                    "| grep -q 'boolean true'") == 0;
            if (!ready_) ::usleep(50'000);
        }
    }
    ~KeyringService() {
        // This body runs before the members are destroyed, so the daemon is stopped while its bus
        // and home still exist. As with the bus, a pid of -1 must not reach kill.
        if (keyring_ <= 0) return;
        ::kill(keyring_, SIGTERM);
        ::waitpid(keyring_, nullptr, 0);
    }
    bool Ready() const { return ready_; }

private:
    // The order of these members is the order of the setup: directories first, then the variables
    // that point into them, then the bus, and last the variable that takes the bus's address.
    TempDir home_, runtime_;
    ScopedEnv homeEnv_{"HOME", home_.Path()};
    ScopedEnv dataEnv_{"XDG_DATA_HOME", home_.File("data")};
    ScopedEnv runtimeEnv_{"XDG_RUNTIME_DIR", runtime_.Path()};
    SessionBus bus_;
    ScopedEnv busEnv_{"DBUS_SESSION_BUS_ADDRESS", bus_.Address()};
    pid_t keyring_ = -1;
    bool ready_ = false;
};

// Tests against a real Secret Service; skipped where gnome-keyring is not installed.
class CredentialStoreServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so service_ is never used while
        // empty.
        if (!Installed("dbus-daemon") || !Installed("gnome-keyring-daemon"))
            GTEST_SKIP() << "needs gnome-keyring";
        service_.emplace();
        ASSERT_TRUE(service_->Ready());
    }
    // Optional so that no daemon is started until the programs are known to be there.
    std::optional<KeyringService> service_;
};

TEST_F(CredentialStoreServiceTest, EachDataDirectoryKeepsItsOwnSecret) {
    const int code = InChild([] {
        TempDir first, second;
        engine::Logger log;
        // Two stores share one service, so only the data directory can keep their equal names
        // apart.
        CredentialStore a(first.Path(), "secret-service", log), b(second.Path(), "secret-service", log);
        // Without this check a fallback to the file would pass the steps below without touching
        // the service at all.
        if (a.Using() != CredentialStore::Backend::SecretService) return 1;
        if (!a.Put("password", "first") || !b.Put("password", "second")) return 2;
        if (a.Get("password") != "first" || b.Get("password") != "second") return 3;
        // A logout's wipe under one directory leaves the other's password alone.
        if (!a.EraseAll() || a.Get("password") || b.Get("password") != "second") return 4;
        // The same directory named another way is the same key.
        CredentialStore again(second.Path() + "/.", "secret-service", log);
        // The second directory is opened with "/." at its end, so finding the password shows that
        // paths are normalised before they become part of the key.
        return again.Get("password") == "second" ? 0 : 5;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(CredentialStoreServiceTest, ASecretStoredByNameAloneIsClaimedOnceByTheFirstDirectoryToAsk) {
    const int code = InChild([] {
        // The key as it was before it held the data directory.
        static const SecretSchema kOldSchema = {"org.ludo.Credential",
                                                SECRET_SCHEMA_NONE,
                                                {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
                                                0,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr};
        // Writes through libsecret directly, with the name as the sole attribute, because the
        // store itself now adds the directory to the key. The closing null ends the attribute
        // list.
        auto storeOld = [] {
            return secret_password_store_sync(&kOldSchema, SECRET_COLLECTION_DEFAULT, "Ludo password", "old",
                                              nullptr, nullptr, "name", "password", nullptr);
        };
        TempDir first, second;
        engine::Logger log;
        CredentialStore a(first.Path(), "secret-service", log), b(second.Path(), "secret-service", log);
        // A wipe takes an unclaimed old secret with it, so it cannot come back after a logout.
        if (!storeOld() || !b.EraseAll() || b.Get("password") || a.Get("password")) return 1;
        // The wipe above removed the first old secret, so a second one is needed for the claim.
        if (!storeOld()) return 2;
        // The first directory to ask gets the old value. The next two lines show that the second
        // finds nothing and that the first keeps it on later reads.
        if (a.Get("password") != "old") return 3;
        if (b.Get("password")) return 4;
        return a.Get("password") == "old" ? 0 : 5;
    });
    EXPECT_EQ(code, 0);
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
        // The limit covers the constructor, where the backend is chosen; a longer wait there would
        // hold up the start of the application.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        EXPECT_EQ(store.Using(), CredentialStore::Backend::File);
        // Exactly one line, so the fallback is reported but not repeated.
        ASSERT_EQ(logged.Lines().size(), 1u);
        // A line begins with its level. Falling back is normal for auto and logged as information;
        // for a backend asked for by name it is an error.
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
    // The size limit keeps a long path from overrunning the fixed array and leaves the text
    // terminated.
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Nobody calls accept: the kernel completes connections from the backlog, so a client connects
    // and then waits for an answer that does not come.
    ASSERT_EQ(::listen(listener, 4), 0);
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socketPath);

    const int code = InChild([&] {
        TempDir dir;
        engine::Logger log;
        engine::Logger::Capture logged(log);
        const auto start = std::chrono::steady_clock::now();
        CredentialStore store(dir.Path(), "auto", log);
        // Taken right after construction, so the file operations below do not count towards the
        // limit.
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
    if (!Installed("dbus-daemon")) GTEST_SKIP() << "needs dbus-daemon";
    // Unlike the silent socket, this bus does answer, but nobody on it owns the Secret Service
    // name.
    SessionBus daemon;
    ASSERT_FALSE(daemon.Address().empty());
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", daemon.Address());

    const int code = InChild([] {
        TempDir dir;
        engine::Logger log;
        engine::Logger::Capture logged(log);
        const auto start = std::chrono::steady_clock::now();
        CredentialStore store(dir.Path(), "secret-service", log);
        if (store.Using() != CredentialStore::Backend::File) return 1;
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(1500)) return 2;
        // Asked for by name and not found, so the one line logged has to be an error.
        return logged.Lines().size() == 1 && logged.Lines()[0][0] == 'E' ? 0 : 3;
    });
    EXPECT_EQ(code, 0);
}

TEST(CredentialStoreTest, PasswordIsNowhereInThePreferenceFiles) {
    // Forces the file backend, so the test does not depend on a desktop keyring or write to one.
    NoSessionBus noBus;
    TempDir dir;
    // Unusual enough that finding it in a file cannot be chance.
    const std::string password = "Pa55-word-\xE2\x82\xB9-unique";
    {
        engine::Application app({.dataDir = dir.Path()}, engine::Settings{});
        ASSERT_TRUE(app.Credentials().Put("password", password));
        app.Prefs().SetString("PlayerPersonalDetails",
                              R"({"userName":"Asha","mobileNo":"9876543210","password":""})");
        // A second value besides the JSON text, so the database holds ordinary content when it is
        // searched.
        app.Prefs().SetInt("tokennumber", 2);
        ASSERT_TRUE(app.Prefs().Save());
        app.RunFrames(3);

        int searched = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            // The prefix also catches the database's companion files, whose names add an ending
            // such as -wal.
            if (!name.starts_with(engine::Preferences::kFileName)) continue;
            ++searched;
            EXPECT_EQ(ReadFileBytes(entry.path().string()).find(password), std::string::npos) << name;
        }
        // Guards against an empty search: with no matching files the loop would pass without
        // having looked at anything.
        EXPECT_GE(searched, 2) << "expected prefs.sqlite3 and its WAL";
        // SQLite normally removes this log when the last connection closes, so the search has to
        // happen while the application is still alive. Recent writes may sit in the log and not
        // yet in the main file.
        EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.sqlite3-wal")));
        // The password can still be read back, so its absence above does not come from a failed
        // write.
        EXPECT_EQ(app.Credentials().Get("password"), password);
    }
}

}  // namespace
