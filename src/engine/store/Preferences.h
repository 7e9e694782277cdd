#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/store/SqliteStatement.h"

struct sqlite3;

namespace engine {

class CredentialStore;
class Logger;

// The player's key-value store: int, float and string values by key, in the SQLite file
// `prefs.sqlite3` of the data directory (WAL mode, synchronous=FULL). Reads come from memory. Set,
// DeleteKey and DeleteAll change memory at once and reach the file at the next Save, which returns once
// the change survives a crash of the app; the destructor saves what is still pending. A file that is
// not a usable store (not SQLite, wrong schema, corrupt) is moved aside with one error line and a
// fresh store is opened; when even that fails the values live in memory for this run only.
class Preferences {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // DeleteAll also erases every secret of `credentials`, which must outlive this store. An empty
    // dataDir keeps the values in memory only.
    Preferences(const std::string& dataDir, Logger& log, CredentialStore& credentials);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A key stored with another kind reads as the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const { return values_.contains(key); }

    void SetInt(const std::string& key, int value);
    // NaN cannot be stored and is refused with an error line.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the pending changes in one transaction. False (logged) when the file refused them; they
    // stay pending for the next Save.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;
    struct DbClose {
        void operator()(sqlite3* db) const;
    };

    struct OpenFailure {
        std::string reason;
        bool fileIsBad = false;  // not SQLite, corrupt or of another schema (not merely locked or unreadable)
    };
    // Opens the file and loads it; on failure leaves nothing open.
    std::optional<OpenFailure> Open(const std::string& path);
    std::optional<OpenFailure> CheckSchema();
    void Recover(const OpenFailure& failure);
    void MoveAside() const;
    void Load();
    bool Exec(const char* sql);
    void Set(const std::string& key, Value value);
    template <class T>
    T Get(const std::string& key, T fallback) const;

    std::string path_;
    Logger& log_;
    CredentialStore& credentials_;
    std::unique_ptr<sqlite3, DbClose> db_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    std::map<std::string, Value> values_;
    std::map<std::string, std::optional<Value>> pending_;  // nullopt: delete the key
    bool clearPending_ = false;                            // DeleteAll since the last Save
};

}  // namespace engine
