#pragma once

#include <filesystem>

#include "platform/core/prefs/sqlite_handle.h"

namespace rim {

struct PrefsFile {
    SqliteConnection db;
    // False when the file could not be used and the store lives in memory for this run.
    bool persistent = false;
};

// Opens (or creates) the preferences file, checked and ready for writes. A file that is
// not a database, fails its integrity check or holds another schema is moved aside with a
// warning and an empty file takes its place. When the file cannot be used at all (its
// folder cannot be written, another program holds it locked) the error is logged and an
// in-memory database stands in, so the run goes on and the file is left as it was.
PrefsFile openPrefsFile(const std::filesystem::path& path);

}  // namespace rim
