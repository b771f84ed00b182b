#include "platform/core/prefs/prefs_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/prefs/damaged_file.h"
#include "platform/core/prefs/prefs_schema.h"

namespace rim {
namespace {

namespace fs = std::filesystem;

// How long to wait for another process (the command-line tool, say) to finish a write.
constexpr int kBusyTimeoutMs = 2000;

// The first 16 bytes of every SQLite database file.
constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

enum class Verdict { Ready, Blank, Damaged, Unusable };

struct Inspection {
    Verdict verdict;
    std::string reason;
};

// Failures that say the bytes themselves are wrong; anything else (locks, I/O errors, no
// memory) may pass, so the file is left alone.
bool isDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Inspection failure(SqliteConnection& db) {
    return {isDamage(db.errorCode()) ? Verdict::Damaged : Verdict::Unusable, db.errorMessage()};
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
            return {Verdict::Damaged, "integrity check failed: " + result};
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

Inspection openChecked(const fs::path& path, SqliteConnection& out) {
    std::error_code ec;
    bool existed = fs::exists(fs::symlink_status(path, ec));
    if (auto refused = notADatabase(path)) return *refused;
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    out = SqliteConnection(handle);
    if (rc != SQLITE_OK) {
        std::string reason = out.errorMessage();
        out.close();
        return {existed ? Verdict::Damaged : Verdict::Unusable, "cannot be opened: " + reason};
    }
    sqlite3_busy_timeout(out.get(), kBusyTimeoutMs);
    Inspection found = inspect(out);
    if (found.verdict == Verdict::Ready || found.verdict == Verdict::Blank) {
        if (sqlite3_db_readonly(out.get(), "main") == 1)
            return {Verdict::Unusable, "the file is read-only"};
        found = configure(out, found.verdict);
    }
    if (found.verdict != Verdict::Ready) out.close();
    return found;
}

PrefsFile inMemory(const fs::path& path, const std::string& reason) {
    Log::error("prefs: cannot use " + path.string() + " (" + reason +
               "); preferences are kept in memory for this run only");
    sqlite3* handle = nullptr;
    sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    PrefsFile file{SqliteConnection(handle), false};
    createSchema(file.db);
    return file;
}

}  // namespace

PrefsFile openPrefsFile(const fs::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    SqliteConnection db;
    Inspection found = openChecked(path, db);
    if (found.verdict == Verdict::Damaged) {
        std::string error;
        auto aside = moveAsideDamaged(path, error);
        if (!aside)
            return inMemory(
                path, "damaged (" + found.reason + ") and could not be moved aside: " + error);
        Log::warning("prefs: " + path.string() + " is damaged (" + found.reason +
                     "); moved it to " + aside->string() + " and started an empty store");
        found = openChecked(path, db);
    }
    if (found.verdict != Verdict::Ready) return inMemory(path, found.reason);
    return {std::move(db), true};
}

}  // namespace rim
