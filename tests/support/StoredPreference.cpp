/*
 * Looks up one row of the prefs table by key over a read-only connection, so a missing database is
 * not created and the result stays an empty string.
 */
#include "support/StoredPreference.h"

#include <sqlite3.h>

namespace testsupport {

std::string StoredPreference(const std::string& dataDir, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2((dataDir + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &query, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(query) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        }
        sqlite3_finalize(query);
    }
    // Also runs after a failed open, since SQLite usually hands back a handle even then.
    sqlite3_close(db);
    return value;
}

}  // namespace testsupport
