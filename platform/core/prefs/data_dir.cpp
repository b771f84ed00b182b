/*
 * Picks the player's data folder from the environment and tries to create it. Nothing is cached:
 * each call reads the variables and attempts the creation again, so a path from defaultPrefsPath
 * has its folder in place unless that attempt failed and was logged.
 */
#include "platform/core/prefs/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/core/log.h"

namespace rim {
namespace {

namespace fs = std::filesystem;

// An empty variable counts as unset, so the search moves on to the next choice.
const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

fs::path homeDir() {
    if (const char* home = env("HOME")) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

fs::path chooseDataDir() {
    if (const char* dir = env("RIMRUSH_DATA_DIR")) return dir;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = env("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "rimrush";
    return homeDir() / ".local" / "share" / "rimrush";
}

}  // namespace

fs::path defaultDataDir() {
    fs::path dir = chooseDataDir();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::error("cannot create the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

fs::path defaultPrefsPath() {
    return defaultDataDir() / "prefs.db";
}

}  // namespace rim
