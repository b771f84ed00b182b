/*
 * Renames a damaged file and its journals to an unused name in the same folder, so a fresh file
 * can take the old path. The main file goes first, and failure there returns nullopt with nothing
 * moved. Journals follow, and then the folder is synced.
 */
#include "platform/core/prefs/damaged_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/core/log.h"

namespace rim {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

bool taken(const fs::path& target) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as taken.
    if (fs::exists(fs::symlink_status(target, ec))) return true;
    for (const char* suffix : kJournalSuffixes) {
        if (fs::exists(fs::symlink_status(target.string() + suffix, ec))) return true;
    }
    return false;
}

fs::path freeName(const fs::path& file) {
    std::string base = file.string() + ".damaged-" + utcStamp();
    fs::path target = base;
    // rename would silently replace an existing file, so a taken name gets -2, then -3, and so on.
    for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);
    return target;
}

// Makes the renames survive a power loss.
void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<fs::path> moveAsideDamaged(const fs::path& file, std::string& error) {
    fs::path target = freeName(file);
    if (std::rename(file.c_str(), target.c_str()) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    // A journal belongs to the file it was written for: it goes along, never onto a new one.
    std::error_code ec;
    for (const char* suffix : kJournalSuffixes) {
        fs::path journal = file.string() + suffix;
        if (!fs::exists(fs::symlink_status(journal, ec))) continue;
        fs::path journalTarget = target.string() + suffix;
        // A journal that will not move only earns a warning, since the main file is already
        // renamed.
        if (std::rename(journal.c_str(), journalTarget.c_str()) != 0)
            Log::warning("could not move " + journal.string() + " to " + journalTarget.string() +
                         ": " + std::strerror(errno));
    }
    syncFolder(file.parent_path());
    return target;
}

}  // namespace rim
