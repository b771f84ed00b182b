/*
 * Reads and writes preferences through prepared SQLite statements, and queues changes in memory
 * while another connection holds the lock. A read asks the queue first, then the database, and
 * falls back on known_, the rows last read or written, when the database cannot answer. Once a
 * change is queued, later ones join it, and each tries to flush the whole queue in one
 * transaction. known_ changes only after the database has answered or committed, so it does not
 * run ahead of the file.
 */
#include "platform/core/prefs/sqlite_prefs_store.h"

#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/core/prefs/prefs_row.h"

namespace rim {
namespace {

// At close there is no frame to keep going: held-back changes may wait this long.
constexpr int kCloseWaitMs = 2000;

// Another connection holds the lock this one needs; trying again later may succeed.
bool locked(int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff gives 5, SQLITE_BUSY.
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

// file_ is opened from path_, so path_ has to be declared before it in the class.
SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path path, std::chrono::milliseconds lockWait)
    : path_(std::move(path)),
      file_(openPrefsFile(path_)),
      lockWaitMs_(static_cast<int>(lockWait.count())) {
    sqlite3* db = file_.db.get();
    select_ = SqliteStatement(db, "SELECT type, value FROM prefs WHERE key = ?1");
    exists_ = SqliteStatement(db, "SELECT 1 FROM prefs WHERE key = ?1");
    list_ = SqliteStatement(db, "SELECT key, type, value FROM prefs ORDER BY key");
    // Type and value are replaced together, because the table's check rejects a row whose value
    // does not match its type.
    upsert_ = SqliteStatement(db,
                              "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                              "value = excluded.value");
    remove_ = SqliteStatement(db, "DELETE FROM prefs WHERE key = ?1");
    removeAll_ = SqliteStatement(db, "DELETE FROM prefs");
    sqlite3_busy_timeout(db, lockWaitMs_);
    entries();  // fills known_
}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (pendingWrites() == 0) return;
    if (!writePendingNow(std::chrono::milliseconds(kCloseWaitMs)))
        Log::error("prefs: " + std::to_string(pendingWrites()) +
                   " change(s) could not be written to " + path_.string() +
                   ": the file stayed locked by another program");
}

// A store that is not persistent reports why the file was refused, ahead of any lock.
PrefsHealth SqlitePrefsStore::health() const {
    PrefsHealth h;
    h.persistent = file_.persistent;
    h.pendingWrites = pendingWrites();
    if (!h.persistent)
        h.problem = file_.problem;
    else if (h.pendingWrites > 0)
        h.problem = path_.string() + " is locked by another program";
    return h;
}

void SqlitePrefsStore::retryPendingWrites() {
    if (pendingWrites() > 0) flush();
}

bool SqlitePrefsStore::writePendingNow(std::chrono::milliseconds wait) {
    if (pendingWrites() == 0) return true;
    // The timeout belongs to the whole connection, so it is put back after the flush; otherwise
    // later reads and writes would wait this long too.
    sqlite3_busy_timeout(file_.db.get(), static_cast<int>(wait.count()));
    bool written = flush();
    sqlite3_busy_timeout(file_.db.get(), lockWaitMs_);
    return written;
}

// Drops the queue unwritten, so reads see the database's own rows again. The next lock is logged
// afresh.
void SqlitePrefsStore::abandonPendingWrites() {
    pending_.clear();
    pendingClear_ = false;
    lockReported_ = false;
}

// Returns false so that a caller can log and fail in one expression. The message is the
// connection's latest failure, so call this before running more SQL on it.
bool SqlitePrefsStore::failed(std::string_view what, std::string_view key) const {
    Log::error("prefs: could not " + std::string(what) + " \"" + std::string(key) + "\" in " +
               path_.string() + ": " + file_.db.errorMessage());
    return false;
}

void SqlitePrefsStore::remember(std::string_view key,
                                const std::optional<PrefsValue>& value) const {
    auto it = known_.find(key);
    if (!value) {
        if (it != known_.end()) known_.erase(it);
    } else if (it == known_.end()) {
        known_.emplace(std::string(key), *value);
    } else {
        it->second = *value;
    }
}

// `found` says that the queue decides the answer, even when no value comes back: the key is then
// deleted, either by its own entry or by a queued clear that no later write to it followed.
std::optional<PrefsValue> SqlitePrefsStore::heldValue(std::string_view key, bool& found) const {
    auto it = pending_.find(key);
    found = it != pending_.end() || pendingClear_;
    return it != pending_.end() ? it->second : std::nullopt;
}

std::optional<PrefsValue> SqlitePrefsStore::load(std::string_view key) const {
    bool held = false;
    std::optional<PrefsValue> value = heldValue(key, held);
    if (held) return value;
    StatementRun run(select_);
    select_.bindText(1, key);
    int rc = select_.step();
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        // A row that does not decode leaves the value empty, so the key is also dropped from
        // known_.
        if (rc == SQLITE_ROW) value = decodePrefsRow(select_, 0, 1);
        remember(key, value);
        return value;
    }
    if (!locked(rc)) failed("read", key);
    auto it = known_.find(key);
    return it == known_.end() ? std::nullopt : std::optional<PrefsValue>(it->second);
}

bool SqlitePrefsStore::contains(std::string_view key) const {
    bool held = false;
    std::optional<PrefsValue> value = heldValue(key, held);
    if (held) return value.has_value();
    StatementRun run(exists_);
    exists_.bindText(1, key);
    int rc = exists_.step();
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc == SQLITE_ROW;
    if (!locked(rc)) failed("read", key);
    return known_.find(key) != known_.end();
}

bool SqlitePrefsStore::save(std::string_view key, const PrefsValue& value) {
    // A direct write could overtake the queue: with 3 held for a key and 5 written straight to the
    // file, the next flush would put 3 back.
    if (pendingWrites() > 0) return hold(key, value);
    int rc;
    {
        // The scope resets the statement before hold() runs, since the flush there uses the same
        // statement.
        StatementRun run(upsert_);
        upsert_.bindText(1, key);
        upsert_.bindInt(2, static_cast<int>(prefsTypeOf(value)));
        bindPrefsValue(upsert_, 3, value);
        rc = upsert_.step();
    }
    if (rc == SQLITE_DONE) {
        remember(key, value);
        return true;
    }
    return locked(rc) ? hold(key, value) : failed("save", key);
}

bool SqlitePrefsStore::erase(std::string_view key) {
    if (pendingWrites() > 0) return hold(key, std::nullopt);
    int rc;
    {
        StatementRun run(remove_);
        remove_.bindText(1, key);
        rc = remove_.step();
    }
    if (rc == SQLITE_DONE) {
        remember(key, std::nullopt);
        return true;
    }
    return locked(rc) ? hold(key, std::nullopt) : failed("delete", key);
}

bool SqlitePrefsStore::eraseAll() {
    // Starting as busy sends a clear down the held-back path when changes are already queued.
    int rc = SQLITE_BUSY;
    if (pendingWrites() == 0) {
        StatementRun run(removeAll_);
        rc = removeAll_.step();
    }
    if (rc == SQLITE_DONE) {
        known_.clear();
        return true;
    }
    if (!locked(rc)) return failed("delete", "every key");
    // A clear makes earlier queued changes pointless. With a=1 queued, a clear and then b=2 leave
    // only the clear and b=2, and the flush applies them in that order.
    pending_.clear();
    pendingClear_ = true;
    return holdBack();
}

// One entry per key: the latest change replaces the one before it, and an empty value stands for a
// deletion.
bool SqlitePrefsStore::hold(std::string_view key, std::optional<PrefsValue> value) {
    auto it = pending_.find(key);
    if (it == pending_.end())
        pending_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    return holdBack();
}

bool SqlitePrefsStore::holdBack() {
    if (!lockReported_) {
        lockReported_ = true;
        Log::warning("prefs: " + path_.string() +
                     " is locked by another program; changes are kept and written once it is "
                     "free");
    }
    // The result does not matter here: if the lock persists, the change stays queued for the next
    // attempt. True therefore means accepted, not necessarily on disk.
    flush();
    return true;
}

bool SqlitePrefsStore::flush() {
    if (pendingWrites() == 0) return true;
    // Takes the write lock up front, so a lock held elsewhere normally shows before any queued
    // change has run.
    int rc = file_.db.exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        if (!locked(rc)) failed("save", "the held-back changes");
        return false;
    }
    if (pendingClear_) {
        StatementRun run(removeAll_);
        rc = removeAll_.step();
    }
    // rc is SQLITE_OK after the BEGIN and SQLITE_DONE after a finished statement; any other code
    // stops the loop.
    for (auto it = pending_.begin(); it != pending_.end() && (rc == SQLITE_OK || rc == SQLITE_DONE);
         ++it) {
        SqliteStatement& statement = it->second ? upsert_ : remove_;
        StatementRun run(statement);
        statement.bindText(1, it->first);
        if (it->second) {
            statement.bindInt(2, static_cast<int>(prefsTypeOf(*it->second)));
            bindPrefsValue(statement, 3, *it->second);
        }
        rc = statement.step();
    }
    if (rc == SQLITE_OK || rc == SQLITE_DONE) rc = file_.db.exec("COMMIT");
    if (rc != SQLITE_OK) {
        // Logged before the rollback, which would replace the connection's error message.
        if (!locked(rc)) failed("save", "the held-back changes");
        // The queue is left intact, so the next flush replays it from the start.
        file_.db.exec("ROLLBACK");
        return false;
    }
    // Repeats on known_ what was committed, in the same order: the clear, then the keys.
    if (pendingClear_) known_.clear();
    for (auto& [key, value] : pending_) remember(key, value);
    pending_.clear();
    pendingClear_ = false;
    if (lockReported_) {
        lockReported_ = false;
        Log::info("prefs: the held-back changes are now written to " + path_.string());
    }
    return true;
}

// Lays the queue over the stored rows: a=1 and b=2 in the file, with b deleted and c=3 queued,
// list as a=1 and c=3. The map keeps the result sorted by key.
std::vector<std::pair<std::string, PrefsValue>> SqlitePrefsStore::entries() const {
    std::map<std::string, PrefsValue, std::less<>> rows;
    int rc;
    {
        StatementRun run(list_);
        while ((rc = list_.step()) == SQLITE_ROW) {
            if (auto value = decodePrefsRow(list_, 1, 2))
                rows.emplace(std::string(list_.columnText(0)), std::move(*value));
        }
    }
    if (rc == SQLITE_DONE) {
        known_ = rows;
    } else {
        if (!locked(rc)) failed("list", "every key");
        // A scan that broke off may have read only some rows, so its partial result is discarded.
        rows = known_;
    }
    if (pendingClear_) rows.clear();
    for (const auto& [key, value] : pending_) {
        if (value)
            rows.insert_or_assign(key, *value);
        else
            rows.erase(key);
    }
    return {std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end())};
}

}  // namespace rim
