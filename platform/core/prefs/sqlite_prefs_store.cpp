/*
 * Keeps preferences as rows of an SQLite table, through six statements prepared once in the
 * constructor. Each operation opens a StatementRun, binds what it needs and steps; the end of the
 * scope resets the statement for the next call. Values go in through bindValue and come back
 * through decode, so the two must agree on the storage form of each type. SQLite failures while
 * stepping are logged by failed.
 */
#include "platform/core/prefs/sqlite_prefs_store.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/log.h"

namespace rim {
namespace {

// The table's check admits only these shapes; anything else reads as absent.
std::optional<PrefsValue> decode(const SqliteStatement& row, int typeColumn, int valueColumn) {
    // Read before any column text is fetched, since a conversion would leave the reported type
    // undefined.
    int storage = row.columnType(valueColumn);
    switch (static_cast<PrefsType>(row.columnInt(typeColumn))) {
        case PrefsType::Int:
            if (storage == SQLITE_INTEGER) {
                int64_t value = row.columnInt(valueColumn);
                // A number outside the int32_t range, such as 2147483648, reads as absent instead
                // of wrapping to a negative one.
                if (value >= std::numeric_limits<int32_t>::min() &&
                    value <= std::numeric_limits<int32_t>::max())
                    return static_cast<int32_t>(value);
            }
            break;
        case PrefsType::Float:
            if (storage == SQLITE_FLOAT) return static_cast<float>(row.columnDouble(valueColumn));
            if (storage == SQLITE_BLOB && row.columnBlob(valueColumn).size() == sizeof(float)) {
                float value;
                // Copied bytewise because the blob's address need not be aligned for a float.
                std::memcpy(&value, row.columnBlob(valueColumn).data(), sizeof value);
                return value;
            }
            break;
        case PrefsType::Text:
            if (storage == SQLITE_TEXT) return std::string(row.columnText(valueColumn));
            break;
    }
    return std::nullopt;
}

// A double holds every float exactly, so REAL round-trips; SQLite turns NaN into NULL,
// so a NaN keeps its exact bits as a four-byte blob instead.
void bindValue(SqliteStatement& statement, int index, const PrefsValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        statement.bindInt(index, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f))
            statement.bindBlob(index, f, sizeof *f);
        else
            statement.bindDouble(index, *f);
    } else {
        statement.bindText(index, std::get<std::string>(value));
    }
}

}  // namespace

// The file is opened from path_, as the parameter has already been moved from, so path_ has to be
// initialized before file_.
SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path path)
    : path_(std::move(path)), file_(openPrefsFile(path_)) {
    sqlite3* db = file_.db.get();
    select_ = SqliteStatement(db, "SELECT type, value FROM prefs WHERE key = ?1");
    exists_ = SqliteStatement(db, "SELECT 1 FROM prefs WHERE key = ?1");
    list_ = SqliteStatement(db, "SELECT key, type, value FROM prefs ORDER BY key");
    // Inserting and replacing are one statement, so type and value change together and a key never
    // ends up with the new type beside the old value.
    upsert_ = SqliteStatement(db,
                              "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                              "value = excluded.value");
    remove_ = SqliteStatement(db, "DELETE FROM prefs WHERE key = ?1");
    removeAll_ = SqliteStatement(db, "DELETE FROM prefs");
}

// The result is false in every case, so a write can end in "step succeeded || failed(...)" and
// return the right answer in one expression.
bool SqlitePrefsStore::failed(std::string_view what, std::string_view key) const {
    Log::error("prefs: could not " + std::string(what) + " \"" + std::string(key) + "\" in " +
               path_.string() + ": " + file_.db.errorMessage());
    return false;
}

std::optional<PrefsValue> SqlitePrefsStore::load(std::string_view key) const {
    StatementRun run(select_);
    select_.bindText(1, key);
    int rc = select_.step();
    // decode copies the value out before run's destructor resets the statement, which would
    // invalidate the column memory.
    if (rc == SQLITE_ROW) return decode(select_, 0, 1);
    if (rc != SQLITE_DONE) failed("read", key);
    return std::nullopt;
}

bool SqlitePrefsStore::contains(std::string_view key) const {
    StatementRun run(exists_);
    exists_.bindText(1, key);
    int rc = exists_.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) failed("read", key);
    // A failed lookup is logged and then answers false, the same as an absent key.
    return rc == SQLITE_ROW;
}

bool SqlitePrefsStore::save(std::string_view key, const PrefsValue& value) {
    StatementRun run(upsert_);
    upsert_.bindText(1, key);
    upsert_.bindInt(2, static_cast<int>(prefsTypeOf(value)));
    bindValue(upsert_, 3, value);
    return upsert_.step() == SQLITE_DONE || failed("save", key);
}

bool SqlitePrefsStore::erase(std::string_view key) {
    StatementRun run(remove_);
    remove_.bindText(1, key);
    // Deleting a key that has no row also ends in SQLITE_DONE, so it counts as success.
    return remove_.step() == SQLITE_DONE || failed("delete", key);
}

bool SqlitePrefsStore::eraseAll() {
    StatementRun run(removeAll_);
    return removeAll_.step() == SQLITE_DONE || failed("delete", "every key");
}

std::vector<std::pair<std::string, PrefsValue>> SqlitePrefsStore::entries() const {
    std::vector<std::pair<std::string, PrefsValue>> list;
    StatementRun run(list_);
    int rc;
    while ((rc = list_.step()) == SQLITE_ROW) {
        // The key is column 0 here, so type and value sit one column further on than in load. A
        // row that decode refuses is skipped, and an error partway still returns the rows gathered
        // so far.
        if (auto value = decode(list_, 1, 2))
            list.emplace_back(std::string(list_.columnText(0)), std::move(*value));
    }
    if (rc != SQLITE_DONE) failed("list", "every key");
    return list;
}

}  // namespace rim
