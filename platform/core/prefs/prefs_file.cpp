#include "platform/core/prefs/prefs_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/prefs/damaged_file.h"
#include "platform/core/prefs/prefs_row.h"
#include "platform/core/prefs/prefs_schema.h"

namespace rim {
namespace {

namespace fs = std::filesystem;

// How long the opening checks wait for another process (the command-line tool, say) to
// finish a write. Once open, the store sets its own wait.
constexpr int kBusyTimeoutMs = 1000;

// The first 16 bytes of every SQLite database file.
constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

enum class Verdict { Ready, Blank, Damaged, Unusable };

struct Inspection {
    Verdict verdict;
    std::string reason;
    // Damage inside the database, rather than a file of another kind: rows may still read.
    bool corrupt = false;
};

using Rows = std::map<std::string, PrefsValue>;

// Failures that say the bytes themselves are wrong; anything else (locks, I/O errors, no
// memory) may pass, so the file is left alone.
bool isDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Inspection failure(SqliteConnection& db) {
    bool damage = isDamage(db.errorCode());
    return {damage ? Verdict::Damaged : Verdict::Unusable, db.errorMessage(), damage};
}

// Why the system refused the file, as the operating system said it.
std::string withCause(std::string message, sqlite3* db) {
    int err = db ? sqlite3_system_errno(db) : 0;
    if (err != 0) message += std::string(" (") + std::strerror(err) + ")";
    return message;
}

// Every row of a corrupt file that still reads, walking the keys from both ends so a bad
// page in the middle costs only the rows on it.
Rows salvage(SqliteConnection& db) {
    Rows rows;
    for (const char* sql : {"SELECT key, type, value FROM prefs ORDER BY key",
                            "SELECT key, type, value FROM prefs ORDER BY key DESC"}) {
        SqliteStatement scan(db.get(), sql);
        if (!scan.ok()) return rows;
        while (scan.step() == SQLITE_ROW) {
            if (scan.columnType(0) != SQLITE_TEXT) continue;
            if (auto value = decodePrefsRow(scan, 1, 2))
                rows.emplace(std::string(scan.columnText(0)), std::move(*value));
        }
    }
    return rows;
}

bool restore(SqliteConnection& db, const Rows& rows) {
    if (db.exec("BEGIN IMMEDIATE") != SQLITE_OK) return false;
    SqliteStatement insert(db.get(), "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    for (const auto& [key, value] : rows) {
        StatementRun run(insert);
        insert.bindText(1, key);
        insert.bindInt(2, static_cast<int>(prefsTypeOf(value)));
        bindPrefsValue(insert, 3, value);
        if (insert.step() != SQLITE_DONE) {
            db.exec("ROLLBACK");
            return false;
        }
    }
    return db.exec("COMMIT") == SQLITE_OK;
}

bool readInt(SqliteConnection& db, const char* sql, int64_t& value) {
    SqliteStatement statement(db.get(), sql);
    if (!statement.ok() || statement.step() != SQLITE_ROW) return false;
    value = statement.columnInt(0);
    return true;
}

std::string hex(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%08llx", static_cast<unsigned long long>(value));
    return text;
}

// Reads only: a damaged file is moved aside exactly as it was found.
Inspection inspect(SqliteConnection& db) {
    {
        SqliteStatement check(db.get(), "PRAGMA integrity_check(1)");
        if (!check.ok()) return failure(db);
        int rc = check.step();
        if (rc != SQLITE_ROW) return failure(db);
        std::string result(check.columnText(0));
        if (result != "ok") {
            std::replace(result.begin(), result.end(), '\n', ' ');
            return {Verdict::Damaged, "integrity check failed: " + result, true};
        }
    }
    int64_t applicationId = 0, version = 0;
    if (!readInt(db, "PRAGMA application_id", applicationId) ||
        !readInt(db, "PRAGMA user_version", version))
        return failure(db);

    SqliteStatement schema(db.get(), "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
    if (!schema.ok()) return failure(db);
    int objects = 0;
    bool ours = false;
    std::string names;
    int rc;
    while ((rc = schema.step()) == SQLITE_ROW) {
        ++objects;
        if (!names.empty()) names += ", ";
        names +=
            std::string(schema.columnText(0)) + " \"" + std::string(schema.columnText(1)) + "\"";
        ours = schema.columnText(0) == "table" && schema.columnText(1) == "prefs" &&
               schema.columnText(2) == prefs_schema::kCreateTable;
    }
    if (rc != SQLITE_DONE) return failure(db);

    if (objects == 0 && applicationId == 0 && version == 0) return {Verdict::Blank, {}};
    if (objects == 1 && ours && applicationId == prefs_schema::kApplicationId &&
        version == prefs_schema::kVersion)
        return {Verdict::Ready, {}};
    return {Verdict::Damaged, "unexpected schema: application id " + hex(applicationId) +
                                  ", version " + std::to_string(version) + ", " +
                                  (names.empty() ? std::string("no tables") : names)};
}

bool createSchema(SqliteConnection& db) {
    std::string sql = std::string("BEGIN IMMEDIATE;") + prefs_schema::kCreateTable +
                      ";PRAGMA application_id=" + std::to_string(prefs_schema::kApplicationId) +
                      ";PRAGMA user_version=" + std::to_string(prefs_schema::kVersion) + ";COMMIT;";
    if (db.exec(sql.c_str()) == SQLITE_OK) return true;
    db.exec("ROLLBACK");
    return false;
}

// Write-ahead log with synchronous=FULL: a write appends to the log and syncs it once
// before the call returns, so it is durable, and a crash at any point leaves either the
// old or the new row (the log's frames carry checksums; a torn tail is ignored). The
// rollback journal gives the same safety but syncs the journal and the file on every
// write, several times slower, and readers would wait on writers. Where the log cannot
// be used SQLite keeps the rollback journal, still synced in full.
Inspection configure(SqliteConnection& db, Verdict verdict) {
    {
        SqliteStatement mode(db.get(), "PRAGMA journal_mode=WAL");
        if (!mode.ok() || mode.step() != SQLITE_ROW) return failure(db);
    }
    if (db.exec("PRAGMA synchronous=FULL") != SQLITE_OK) return failure(db);
    if (verdict == Verdict::Blank && !createSchema(db)) return failure(db);
    return {Verdict::Ready, {}};
}

// Checked before SQLite sees the file: given something that is not a database, SQLite
// would still delete the journal files beside it as stale, and those go aside with it.
std::optional<Inspection> notADatabase(const fs::path& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) return Inspection{Verdict::Damaged, "not a regular file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;  // SQLite will say why
    char header[sizeof kSqliteHeader] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0) return std::nullopt;  // an empty file is a new database
    if (in.gcount() != sizeof header || std::memcmp(header, kSqliteHeader, sizeof header) != 0)
        return Inspection{Verdict::Damaged, "not an SQLite database"};
    return std::nullopt;
}

Inspection openChecked(const fs::path& path, SqliteConnection& out, Rows* salvaged) {
    if (auto refused = notADatabase(path)) return *refused;
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    out = SqliteConnection(handle);
    if (rc != SQLITE_OK) {
        // Refused before a byte was read (no permission, a path too long): nothing says
        // the file is damaged.
        std::string reason = withCause("cannot be opened: " + out.errorMessage(), out.get());
        out.close();
        return {Verdict::Unusable, reason};
    }
    sqlite3_busy_timeout(out.get(), kBusyTimeoutMs);
    Inspection found = inspect(out);
    if (found.verdict == Verdict::Unusable)
        found.reason = withCause("cannot be read: " + found.reason, out.get());
    if (found.verdict == Verdict::Ready || found.verdict == Verdict::Blank) {
        if (sqlite3_db_readonly(out.get(), "main") == 1) {
            out.close();
            return {Verdict::Unusable, "the file is read-only"};
        }
        found = configure(out, found.verdict);
        if (found.verdict == Verdict::Unusable)
            found.reason = withCause("cannot be written: " + found.reason, out.get());
    }
    if (found.verdict == Verdict::Damaged && found.corrupt && salvaged) *salvaged = salvage(out);
    if (found.verdict != Verdict::Ready) out.close();
    return found;
}

PrefsFile inMemory(const fs::path& path, const std::string& reason) {
    std::string problem = "cannot use " + path.string() + " (" + reason + ")";
    Log::error("prefs: " + problem + "; preferences are kept in memory for this run only");
    sqlite3* handle = nullptr;
    sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    PrefsFile file{SqliteConnection(handle), false, problem};
    createSchema(file.db);
    return file;
}

}  // namespace

PrefsFile openPrefsFile(const fs::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    SqliteConnection db;
    Rows salvaged;
    Inspection found = openChecked(path, db, &salvaged);
    if (found.verdict == Verdict::Damaged) {
        std::string error;
        auto aside = moveAsideDamaged(path, error);
        if (!aside)
            return inMemory(
                path, "damaged (" + found.reason + ") and could not be moved aside: " + error);
        std::string damage = found.reason;
        found = openChecked(path, db, nullptr);
        bool restored =
            found.verdict == Verdict::Ready && !salvaged.empty() && restore(db, salvaged);
        Log::warning("prefs: " + path.string() + " is damaged (" + damage + "); moved it to " +
                     aside->string() +
                     (restored
                          ? " and started a new store with the " + std::to_string(salvaged.size()) +
                                " value(s) that could still be read"
                          : " and started an empty store"));
    }
    if (found.verdict != Verdict::Ready) return inMemory(path, found.reason);
    return {std::move(db), true, {}};
}

}  // namespace rim
