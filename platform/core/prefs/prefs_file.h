#pragma once

#include <filesystem>
#include <string>

#include "platform/core/prefs/sqlite_handle.h"

namespace rim {

struct PrefsFile {
    SqliteConnection db;
    // False when the file could not be used and the store lives in memory for this run.
    bool persistent = false;
    // Why it could not be used (names the file and the cause); empty when it is used.
    std::string problem;
};

// Opens (or creates) the preferences file, checked and ready for writes. A file that is
// not a database, fails its integrity check or holds another schema is moved aside with a
// warning and a new file takes its place, holding every row that could still be read from
// a corrupt one. When the file cannot be used at all (it cannot be opened or read, its
// folder cannot be written, another program holds it locked) it is no damage: the error
// is logged and an in-memory database stands in, so the run goes on and the file is left
// as it was.
PrefsFile openPrefsFile(const std::filesystem::path& path);

}  // namespace rim
