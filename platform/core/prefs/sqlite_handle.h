#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rim {

// Owns one SQLite connection.
class SqliteConnection {
public:
    SqliteConnection() = default;
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    ~SqliteConnection() { close(); }
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;

    sqlite3* get() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }
    void close();

    // Runs SQL that returns no rows; gives the SQLite result code.
    int exec(const char* sql);
    // The last failure on this connection.
    int errorCode() const;
    std::string errorMessage() const;

private:
    sqlite3* db_ = nullptr;
};

// One prepared statement, kept for the life of its connection. Values are always bound,
// never spliced into the SQL text.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;

    bool ok() const { return stmt_ != nullptr; }

    void bindText(int index, std::string_view text);
    void bindBlob(int index, const void* data, size_t size);
    void bindInt(int index, int64_t value);
    void bindDouble(int index, double value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Ends the current run and drops the bindings.
    void reset();

    int columnType(int column) const;
    int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string_view columnText(int column) const;
    std::string_view columnBlob(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the scope ends, so that no read stays open between calls (an
// open read would hold back the log's checkpoints).
class StatementRun {
public:
    explicit StatementRun(SqliteStatement& statement) : statement_(statement) {}
    ~StatementRun() { statement_.reset(); }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;

private:
    SqliteStatement& statement_;
};

}  // namespace rim
