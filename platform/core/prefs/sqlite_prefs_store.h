#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/prefs/prefs_file.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/prefs/sqlite_handle.h"

namespace rim {

// The store kept in an SQLite file, one row per key. Every write is on disk before the
// call returns, unless another program holds the file locked: then the store does not
// wait (the game writes from its frame) but keeps the write, answers reads with it, and
// writes it on a later retryPendingWrites() or when it closes. See openPrefsFile for
// what happens to a file that is damaged or cannot be used.
class SqlitePrefsStore final : public PrefsStore {
public:
    // `lockWait`: how long a write may wait for another program's lock before it is held
    // back (none for the game; the command-line tool waits).
    explicit SqlitePrefsStore(std::filesystem::path path,
                              std::chrono::milliseconds lockWait = std::chrono::milliseconds(0));
    ~SqlitePrefsStore() override;

    const std::filesystem::path& path() const { return path_; }
    // False when the file could not be used and the values last for this run only.
    bool persistent() const { return file_.persistent; }
    // Why the file is not in use; empty when it is.
    const std::string& problem() const { return file_.problem; }
    size_t pendingWrites() const { return pending_.size() + (pendingClear_ ? 1 : 0); }

    PrefsHealth health() const override;
    void retryPendingWrites() override;
    // Writes what was held back, waiting up to `wait` for the lock; false when it stays
    // taken (the writes stay held back).
    bool writePendingNow(std::chrono::milliseconds wait);
    // Forgets what was held back (a caller that has told the user nothing was written).
    void abandonPendingWrites();

protected:
    std::optional<PrefsValue> load(std::string_view key) const override;
    bool save(std::string_view key, const PrefsValue& value) override;
    bool contains(std::string_view key) const override;
    bool erase(std::string_view key) override;
    bool eraseAll() override;
    std::vector<std::pair<std::string, PrefsValue>> entries() const override;

private:
    bool failed(std::string_view what, std::string_view key) const;
    // Holds back one change (a value, or nothing for a deletion) and tries to write all.
    bool hold(std::string_view key, std::optional<PrefsValue> value);
    bool holdBack();
    // Writes every held-back change in one transaction; false when the lock is still taken.
    bool flush();
    // The value for `key` when it is held back; `found` false when it is not.
    std::optional<PrefsValue> heldValue(std::string_view key, bool& found) const;
    void remember(std::string_view key, const std::optional<PrefsValue>& value) const;

    std::filesystem::path path_;
    PrefsFile file_;
    int lockWaitMs_ = 0;
    // What the file held when last read or written: answers reads while another program
    // keeps even readers out.
    mutable std::map<std::string, PrefsValue, std::less<>> known_;
    // Changes the file refused because it was locked, in key order, and whether a
    // delete-all comes before them.
    std::map<std::string, std::optional<PrefsValue>, std::less<>> pending_;
    bool pendingClear_ = false;
    bool lockReported_ = false;
    // Prepared once, and declared after the connection so they are finalized before it
    // closes. Reads run them too, hence mutable.
    mutable SqliteStatement select_;
    mutable SqliteStatement exists_;
    mutable SqliteStatement list_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
    SqliteStatement removeAll_;
};

}  // namespace rim
