/*
 * Checks the preference store against real files in a temporary directory, looking at it from two
 * sides: through the store's own getters and through a separate SQLite connection that sees just
 * what was committed. Most tests follow the same path: open, set, save or drop the store, then
 * reopen and read. Damaged or foreign files are planted before opening to see what is moved aside,
 * what is skipped and what is logged. The directory, the log capture and the credential store are
 * shared by all stores a test opens.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>

#include "engine/log/Logger.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"
#include "unit/platform/TempDir.h"

using engine::CredentialStore;
using engine::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // Builds a new store on the same directory at each call, so dropping one and calling this
    // again acts as a restart of the program.
    std::unique_ptr<Preferences> Open() {
        return std::make_unique<Preferences>(dir.Path(), log, credentials);
    }
    std::string PrefsPath() const { return dir.File(Preferences::kFileName); }
    // SQLite's -wal and -shm companions are left out, so one database moved aside counts once even
    // if its companions moved with it.
    std::vector<std::string> MovedAside() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
            if (e.path().filename().string().starts_with("prefs.sqlite3.bad-") &&
                !e.path().string().ends_with("-wal") && !e.path().string().ends_with("-shm"))
                out.push_back(e.path().string());
        return out;
    }
    // Runs SQL on the file as a tool would; the first column of the first row.
    std::string Query(const std::string& sql) const {
        // Uses its own connection, so changes the store still holds in memory stay invisible here.
        // An SQL error or an empty result gives "", which the tests can tell from a count of "0".
        sqlite3* db = nullptr;
        sqlite3_open(PrefsPath().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The statement must be finalized first: sqlite3_close refuses to close a connection that
        // still has one. Finalizing null, after a failed prepare, does nothing.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }

    // The order of these members matters. The capture and the credential store are built from dir
    // and log, so those come first; destruction runs backwards, so the directory is removed last,
    // after its users are gone.
    TempDir dir;
    engine::Logger log;
    engine::Logger::Capture logged{log};
    CredentialStore credentials{dir.Path(), "file", log};
};

TEST_F(PreferencesTest, ValuesSurviveReopenWithTheirKinds) {
    auto prefs = Open();
    prefs->SetInt("tokennumber", 3);
    prefs->SetFloat("volume", 0.25f);
    prefs->SetString("PlayerPersonalDetails", "{\"userName\":\"Guest \xE2\x82\xB9\"}");
    // The key is SQL text and must be treated as plain data. The explicit length 3 keeps the zero
    // byte and the "b" after it; without it the value would be just "a".
    prefs->SetString("'; DROP TABLE prefs; --", std::string("a\0b", 3));
    prefs->SetInt("gone", 1);
    prefs->DeleteKey("gone");
    ASSERT_TRUE(prefs->Save());
    // The first store must be gone before the next opens, so the values read below come from the
    // file and not from memory.
    prefs.reset();

    prefs = Open();
    EXPECT_EQ(prefs->GetInt("tokennumber"), 3);
    EXPECT_FLOAT_EQ(prefs->GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs->GetString("PlayerPersonalDetails"), "{\"userName\":\"Guest \xE2\x82\xB9\"}");
    EXPECT_EQ(prefs->GetString("'; DROP TABLE prefs; --"), std::string("a\0b", 3));
    EXPECT_FALSE(prefs->HasKey("gone"));
    EXPECT_EQ(prefs->GetInt("missing", 7), 7);
    // Another kind reads as the fallback.
    EXPECT_EQ(prefs->GetInt("volume", -1), -1);
    EXPECT_EQ(prefs->GetString("tokennumber", "none"), "none");
    EXPECT_FLOAT_EQ(prefs->GetFloat("PlayerPersonalDetails", 1.5f), 1.5f);
    // A missing key or a key of another kind is an ordinary answer, so none of the reads above may
    // log.
    EXPECT_TRUE(logged.Lines().empty());

    // WAL mode is recorded in the database file, which is why this separate connection can see it.
    EXPECT_EQ(Query("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Query("SELECT kind || ':' || value FROM prefs WHERE key = 'tokennumber'"), "int:3");
    EXPECT_EQ(Query("SELECT kind FROM prefs WHERE key = 'volume'"), "float");
    EXPECT_EQ(Query("SELECT typeof(value) FROM prefs WHERE key = 'tokennumber'"), "integer");
}

TEST_F(PreferencesTest, ChangesReachTheFileAtSaveOrClose) {
    auto prefs = Open();
    prefs->SetInt("firsttime4", 1);
    // "0" shows two things: the table already exists after opening, and the new value has not been
    // written yet.
    EXPECT_EQ(Query("SELECT count(*) FROM prefs"), "0");
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(Query("SELECT value FROM prefs WHERE key = 'firsttime4'"), "1");
    prefs->SetInt("firsttime4", 2);
    // No Save comes before this, so the 2 read below must have been written by the store's
    // destructor.
    prefs.reset();
    EXPECT_EQ(Query("SELECT value FROM prefs WHERE key = 'firsttime4'"), "2");
}

TEST_F(PreferencesTest, DeleteAllClearsEveryKeyAndEverySecret) {
    auto prefs = Open();
    prefs->SetInt("a", 1);
    prefs->SetString("b", "x");
    ASSERT_TRUE(prefs->Save());
    // The secret goes straight into the credential store that Open() handed to the preferences;
    // that shared reference is how DeleteAll reaches it.
    ASSERT_TRUE(credentials.Put("password", "hunter2"));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(credentials.Get("password"));
    prefs->SetInt("after", 5);  // set after DeleteAll survives it
    ASSERT_TRUE(prefs->Save());
    prefs.reset();
    prefs = Open();
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_EQ(prefs->GetInt("after"), 5);
    // A second credential store on the same directory shows that the secret is gone from storage
    // too, not just from the fixture's object.
    EXPECT_FALSE(CredentialStore(dir.Path(), "file", log).Get("password"));
}

TEST_F(PreferencesTest, NanIsRefused) {
    auto prefs = Open();
    prefs->SetFloat("x", 1.0f);
    // The refused value must leave the earlier 1.0 untouched, and the Save below must still
    // succeed.
    prefs->SetFloat("x", std::nanf(""));
    EXPECT_TRUE(logged.Contains("NaN"));
    EXPECT_FLOAT_EQ(prefs->GetFloat("x"), 1.0f);
    EXPECT_TRUE(prefs->Save());
}

TEST_F(PreferencesTest, UnusableFileIsMovedAsideAndAFreshStoreOpens) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
    };
    // Returns a function that creates a database with the given SQL. It keeps just the pointer,
    // which is enough because the callers pass string literals, and those live as long as the
    // program.
    auto withSql = [](const char* sql) {
        return [sql](const std::string& path) {
            sqlite3* db = nullptr;
            sqlite3_open(path.c_str(), &db);
            sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            sqlite3_close(db);
        };
    };
    const Case cases[] = {
        {"not SQLite", [](const std::string& p) { WriteFileBytes(p, std::string(5000, 'x')); }},
        {"prefs of another shape", withSql("CREATE TABLE prefs(name TEXT, data BLOB)")},
        {"no prefs table", withSql("CREATE TABLE other(a)")},
        {"corrupt",
         [](const std::string& p) {
             // The first 16 bytes, closing zero included, are a valid SQLite header string; 4080
             // filler bytes bring the file to 4096. It therefore looks like a database at first
             // and fails further in, unlike the "not SQLite" case.
             WriteFileBytes(p, std::string("SQLite format 3\0", 16) + std::string(4080, '\xee'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case left, its moved file included; otherwise MovedAside()
        // would find more than one.
        for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::remove(e.path());
        c.make(PrefsPath());
        const std::string original = ReadFileBytes(PrefsPath());
        logged.Clear();

        auto prefs = Open();
        ASSERT_EQ(logged.Lines().size(), 1u);
        EXPECT_TRUE(logged.Lines()[0].starts_with("E preferences: "));
        const auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps thousands of raw bytes out of the failure message.
        EXPECT_TRUE(ReadFileBytes(aside[0]) == original) << "the moved file changed";

        prefs->SetString("k", "v");
        EXPECT_TRUE(prefs->Save());
        prefs.reset();
        // Still one log line after this reopen: the replacement store is sound, so nothing is
        // moved or reported a second time.
        EXPECT_EQ(Open()->GetString("k"), "v");
        EXPECT_EQ(logged.Lines().size(), 1u);
    }
}

TEST_F(PreferencesTest, WrongTypedRowsAreSkippedNotFatal) {
    // Opening and dropping a store creates the prefs table that the INSERT below needs.
    Open().reset();
    sqlite3* db = nullptr;
    sqlite3_open(PrefsPath().c_str(), &db);
    // The first row claims to be an int but holds text; the second is sound. One bad row must cost
    // just that row, so the file stays in place.
    sqlite3_exec(db, "INSERT INTO prefs VALUES('n', 'int', 'not a number'), ('ok', 'string', 'yes')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("n"));
    EXPECT_EQ(prefs->GetString("ok"), "yes");
    EXPECT_TRUE(logged.Contains("wrong type"));
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(PreferencesTest, UnwritableDirectoryKeepsValuesForTheRun) {
    // The parent directories do not exist, so no file can be opened there. The store must carry on
    // from memory, and Save still returns true although nothing will outlast the run.
    auto prefs = std::make_unique<Preferences>(dir.File("no/such/dir"), log, credentials);
    EXPECT_TRUE(logged.Contains("for this run only"));
    prefs->SetInt("a", 1);
    EXPECT_EQ(prefs->GetInt("a"), 1);
    EXPECT_TRUE(prefs->Save());
}

}  // namespace
