/*
 * Wraps SQLite's connection and statement handles in move-only owners that release them on
 * destruction. A statement is prepared once, then cycles through bind, step, column reads and
 * reset. A statement that failed to prepare or was moved from holds null, which ok() shows and
 * step() and reset() accept. Text and blob views point into SQLite's memory, so copy them before
 * the next step or reset.
 */
#include "platform/core/prefs/sqlite_handle.h"

#include <sqlite3.h>

#include <utility>

namespace rim {

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

// The handle is cleared as it is handed over, so a second call, or the destructor afterwards, does
// nothing.
void SqliteConnection::close() {
    // Statements are finalized by their owners first; close_v2 defers the rest if not.
    if (db_) sqlite3_close_v2(std::exchange(db_, nullptr));
}

int SqliteConnection::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

int SqliteConnection::errorCode() const {
    return db_ ? sqlite3_extended_errcode(db_) : SQLITE_MISUSE;
}

std::string SqliteConnection::errorMessage() const {
    return db_ ? sqlite3_errmsg(db_) : "no connection";
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    // The -1 reads the SQL up to its terminator; the persistent flag tells SQLite that the
    // statement will be kept and reused.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

// A failed bind leaves the parameter NULL, which the table's constraints refuse, so the
// step reports the failure.
void SqliteStatement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go once this
    // returns.
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::bindBlob(int index, const void* data, size_t size) {
    sqlite3_bind_blob64(stmt_, index, data, size, SQLITE_TRANSIENT);
}

void SqliteStatement::bindInt(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
}

void SqliteStatement::bindDouble(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
}

int SqliteStatement::step() {
    return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE;
}

void SqliteStatement::reset() {
    if (!stmt_) return;
    // sqlite3_reset keeps the bindings, hence the separate clear: without it, a bind that fails in
    // the next run would leave the previous run's value in place.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnType(int column) const {
    return sqlite3_column_type(stmt_, column);
}

int64_t SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string_view SqliteStatement::columnText(int column) const {
    // The text is fetched before its size because fetching may convert the value and change the
    // byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string_view(text, static_cast<size_t>(size)) : std::string_view();
}

std::string_view SqliteStatement::columnBlob(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    int size = sqlite3_column_bytes(stmt_, column);
    return data ? std::string_view(data, static_cast<size_t>(size)) : std::string_view();
}

}  // namespace rim
