#pragma once

#include <filesystem>

#include "platform/core/prefs/prefs_file.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/prefs/sqlite_handle.h"

namespace rim {

// The store kept in an SQLite file, one row per key. Every write is on disk before the
// call returns. See openPrefsFile for what happens to a damaged file.
class SqlitePrefsStore final : public PrefsStore {
public:
    explicit SqlitePrefsStore(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    // False when the file could not be used and the values last for this run only.
    bool persistent() const { return file_.persistent; }

protected:
    std::optional<PrefsValue> load(std::string_view key) const override;
    bool save(std::string_view key, const PrefsValue& value) override;
    bool contains(std::string_view key) const override;
    bool erase(std::string_view key) override;
    bool eraseAll() override;
    std::vector<std::pair<std::string, PrefsValue>> entries() const override;

private:
    bool failed(std::string_view what, std::string_view key) const;

    std::filesystem::path path_;
    PrefsFile file_;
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
