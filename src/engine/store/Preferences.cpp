#include "engine/store/Preferences.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <filesystem>

#include "engine/log/Logger.h"
#include "engine/store/CredentialStore.h"

namespace engine {

namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
    "('int','float','string')), "
    "value NOT NULL)";
constexpr int kBusyTimeoutMs = 2000;  // a tool reading the file with sqlite3 may hold a lock briefly

const char* KindName(size_t index) {
    static constexpr const char* kNames[] = {"int", "float", "string"};
    return kNames[index];
}

}  // namespace

void Preferences::DbClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Preferences::Preferences(const std::string& dataDir, Logger& log, CredentialStore& credentials)
    : path_(dataDir.empty() ? ":memory:" : (std::filesystem::path(dataDir) / kFileName).string()),
      log_(log),
      credentials_(credentials) {
    if (auto failure = Open(path_)) Recover(*failure);
}

Preferences::~Preferences() { Save(); }

std::optional<Preferences::OpenFailure> Preferences::Open(const std::string& path) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        OpenFailure failure{raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
        db_.reset();
        return failure;
    }
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // Checks read only, so a file of someone else's is moved aside unchanged.
    std::optional<OpenFailure> failure = CheckSchema();
    if (!failure && path != ":memory:") {
        SqliteStatement wal(db_.get(), "PRAGMA journal_mode=WAL");
        if (!wal.Valid() || wal.Step() != SQLITE_ROW || wal.ColumnText(0) != "wal")
            failure = OpenFailure{std::string("cannot use WAL mode: ") + sqlite3_errmsg(db_.get())};
    }
    // In WAL mode a committed write is in the operating system's hands once the commit returns, so it
    // survives a crash of the app; NORMAL skips the flush to disk on each commit, which only a power
    // loss could undo (and then the file still opens, at an earlier commit).
    if (!failure && !Exec("PRAGMA synchronous=NORMAL")) failure = OpenFailure{sqlite3_errmsg(db_.get())};
    if (!failure && !Exec(kCreate))
        failure = OpenFailure{std::string("cannot create the table: ") + sqlite3_errmsg(db_.get())};
    if (!failure) {
        upsert_ =
            SqliteStatement(db_.get(),
                            "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        erase_ = SqliteStatement(db_.get(), "DELETE FROM prefs WHERE key = ?1");
        if (!upsert_.Valid() || !erase_.Valid()) failure = OpenFailure{sqlite3_errmsg(db_.get())};
    }
    if (failure) {
        const int code = sqlite3_errcode(db_.get()) & 0xff;
        failure->fileIsBad = failure->fileIsBad || code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
        upsert_ = {};
        erase_ = {};
        db_.reset();
        return failure;
    }
    Load();
    return std::nullopt;
}

std::optional<Preferences::OpenFailure> Preferences::CheckSchema() {
    const OpenFailure wrongShape{"has a prefs table of another shape", true};
    SqliteStatement check(db_.get(), "PRAGMA quick_check");
    if (!check.Valid() || check.Step() != SQLITE_ROW)
        return OpenFailure{std::string("cannot be checked: ") + sqlite3_errmsg(db_.get())};
    if (check.ColumnText(0) != "ok") return OpenFailure{"failed its integrity check", true};
    check = {};

    SqliteStatement tables(db_.get(),
                           "SELECT count(*), sum(name = 'prefs') FROM sqlite_master WHERE type = 'table'");
    if (!tables.Valid() || tables.Step() != SQLITE_ROW) return OpenFailure{sqlite3_errmsg(db_.get())};
    const long long tableCount = tables.ColumnInt(0);
    const bool hasPrefs = tables.ColumnInt(1) > 0;
    tables = {};
    if (tableCount == 0) return std::nullopt;
    if (!hasPrefs) return OpenFailure{"has no prefs table", true};

    // Columns must be key (the primary key), kind and value, in that order.
    SqliteStatement columns(db_.get(), "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    static constexpr const char* kColumns[] = {"key", "kind", "value"};
    int count = 0;
    while (columns.Valid() && columns.Step() == SQLITE_ROW) {
        if (count >= 3 || columns.ColumnText(0) != kColumns[count] ||
            (columns.ColumnInt(1) == 1) != (count == 0))
            return wrongShape;
        ++count;
    }
    if (count != 3) return wrongShape;
    return std::nullopt;
}

void Preferences::Recover(const OpenFailure& failure) {
    if (failure.fileIsBad) {
        MoveAside();
        auto again = Open(path_);
        if (!again) {
            log_.Error("preferences: " + path_ + " " + failure.reason +
                       "; it was moved aside and a fresh store opened");
            return;
        }
        log_.Error("preferences: " + path_ + " " + failure.reason + " and no fresh store could be made (" +
                   again->reason + "); values are kept for this run only");
    } else {
        // Locked or unreadable is no reason to give up the player's values: leave the file alone.
        log_.Error("preferences: cannot open " + path_ + " (" + failure.reason +
                   "); values are kept for this run only");
    }
    if (auto memory = Open(":memory:")) log_.Error("preferences: no store at all: " + memory->reason);
}

void Preferences::MoveAside() const {
    const std::string stamp = ".bad-" + std::to_string(std::time(nullptr));
    std::string target = path_ + stamp;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(target, ec); ++n)
        target = path_ + stamp + "-" + std::to_string(n);
    std::filesystem::rename(path_, target, ec);
    // The journal files belong to the old file; a fresh store must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (std::filesystem::exists(path_ + suffix, ec))
            std::filesystem::rename(path_ + suffix, target + suffix, ec);
    }
}

void Preferences::Load() {
    values_.clear();
    SqliteStatement rows(db_.get(), "SELECT key, kind, value FROM prefs");
    int skipped = 0;
    while (rows.Valid() && rows.Step() == SQLITE_ROW) {
        const std::string kind = rows.ColumnText(1);
        const int type = rows.ColumnType(2);
        if (kind == "int" && type == SQLITE_INTEGER) {
            values_[rows.ColumnText(0)] = static_cast<int>(rows.ColumnInt(2));
        } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values_[rows.ColumnText(0)] = static_cast<float>(rows.ColumnDouble(2));
        } else if (kind == "string" && type == SQLITE_TEXT) {
            values_[rows.ColumnText(0)] = rows.ColumnText(2);
        } else {
            ++skipped;
        }
    }
    if (skipped > 0)
        log_.Error("preferences: " + std::to_string(skipped) + " stored value(s) of a wrong type ignored");
}

bool Preferences::Exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void Preferences::Set(const std::string& key, Value value) {
    values_[key] = value;
    pending_[key] = std::move(value);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }

void Preferences::SetFloat(const std::string& key, float value) {
    if (std::isnan(value)) {
        log_.Error("preferences: NaN for \"" + key + "\" refused");
        return;
    }
    Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
    pending_[key] = std::nullopt;
}

void Preferences::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearPending_ = true;
    credentials_.EraseAll();
}

bool Preferences::Save() {
    if (pending_.empty() && !clearPending_) return true;
    if (!db_) return false;
    bool ok = Exec("BEGIN IMMEDIATE");
    if (ok && clearPending_) ok = Exec("DELETE FROM prefs");
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        if (!value) {
            erase_.Bind(1, key);
            ok = erase_.Run();
            continue;
        }
        upsert_.Bind(1, key);
        upsert_.Bind(2, KindName(value->index()));
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) upsert_.Bind(3, static_cast<long long>(v));
                else if constexpr (std::is_same_v<T, float>) upsert_.Bind(3, static_cast<double>(v));
                else upsert_.Bind(3, std::string_view(v));
            },
            *value);
        ok = upsert_.Run();
    }
    if (ok) ok = Exec("COMMIT");
    if (!ok) {
        log_.Error(std::string("preferences: save failed: ") + sqlite3_errmsg(db_.get()));
        Exec("ROLLBACK");
        return false;
    }
    pending_.clear();
    clearPending_ = false;
    return true;
}

}  // namespace engine
