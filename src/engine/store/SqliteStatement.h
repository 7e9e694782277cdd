#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement, finalised with its owner. Values are always bound, never spliced into the
// text, so a key can hold any bytes. Reset() makes it ready for the next run.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    SqliteStatement(SqliteStatement&& o) noexcept;
    SqliteStatement& operator=(SqliteStatement&& o) noexcept;
    ~SqliteStatement();

    bool Valid() const { return stmt_ != nullptr; }
    void Bind(int index, std::string_view text);
    void Bind(int index, long long value);
    void Bind(int index, double value);
    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Runs to the end; true when it finished without error. Resets afterwards.
    bool Run();
    void Reset();

    int ColumnType(int column) const;
    long long ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
