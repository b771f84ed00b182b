/*
 * Carries out the command-line tools for stored preferences, registered types and content checks,
 * and gives back process exit codes. The preferences tool works on prefs.db in the given or
 * default folder. The content check picks a content folder for each file separately and adds up
 * the faults of all files.
 */
#include "app/tool_commands.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/core/prefs/data_dir.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/scenes/content_check.h"
#include "platform/core/scenes/content_root.h"

namespace app {

int runPrefs(const PrefsOptions& o) {
    std::filesystem::path dir =
        o.dataDir.empty() ? rim::defaultDataDir() : std::filesystem::path(o.dataDir);
    std::error_code ec;
    // Reading an empty folder creates nothing.
    bool reading = o.action == "list" || o.action == "get";
    // Answered before the folder is created and the store opened: without a database, list prints
    // nothing and succeeds, while get fails with 1.
    if (reading && !std::filesystem::exists(dir / "prefs.db", ec)) {
        if (o.action == "get") {
            std::fprintf(stderr, "rimrush: no stored value under \"%s\"\n", o.key.c_str());
            return 1;
        }
        return 0;
    }
    std::filesystem::create_directories(dir, ec);
    rim::SqlitePrefsStore store(dir / "prefs.db");
    if (o.action == "list") {
        for (const rim::PrefsEntry& e : store.keys())
            std::printf("%s\t%s\t%s\n", e.key.c_str(),
                        std::string(rim::prefsTypeName(e.type)).c_str(), e.valueText.c_str());
        return 0;
    }
    if (o.action == "get") {
        // Searching the entries yields the value as text whatever its type, so get needs no type
        // from the user.
        for (const rim::PrefsEntry& e : store.keys())
            if (e.key == o.key) {
                std::printf("%s\n", e.valueText.c_str());
                return 0;
            }
        std::fprintf(stderr, "rimrush: no stored value under \"%s\"\n", o.key.c_str());
        return 1;
    }
    bool ok = true;
    if (o.action == "set") {
        if (o.type == "int")
            ok = store.setInt(o.key, static_cast<int32_t>(std::stoll(o.value)));
        else if (o.type == "float")
            ok = store.setFloat(o.key, std::stof(o.value));
        else
            ok = store.setString(o.key, o.value);
    } else if (o.action == "delete") {
        // Deleting an unknown key is an error, whereas clear succeeds or fails by what the store
        // reports.
        if (!store.hasKey(o.key)) {
            std::fprintf(stderr, "rimrush: no stored value under \"%s\"\n", o.key.c_str());
            return 1;
        }
        ok = store.deleteKey(o.key);
    } else if (o.action == "clear") {
        ok = store.deleteAll();
    }
    // Tested ahead of ok, so a change that reported success still exits with 1 when the store is
    // not persistent.
    if (!store.persistent()) {
        std::fprintf(stderr, "rimrush: the preferences file in %s could not be used\n",
                     dir.string().c_str());
        return 1;
    }
    return ok ? 0 : 1;
}

int runTypes() {
    // fputs prints the text as it is, so a percent sign in it is not taken as a format.
    std::fputs(rim::describeTypes().c_str(), stdout);
    return 0;
}

namespace {

// The content folder a file belongs to: the one found for the game when the file lies in
// it, else the nearest folder above the file that holds a build list.
std::optional<rim::ContentRoot> rootFor(const std::string& file) {
    std::optional<rim::ContentRoot> found = rim::ContentRoot::find();
    std::error_code ec;
    // Accepts a path whose last parts do not exist, so a missing file can still be matched to a
    // content folder.
    std::filesystem::path abs = std::filesystem::weakly_canonical(file, ec);
    if (ec || (found && found->logicalPathOf(abs))) return found;
    // For /a/b/c.json this looks in /a/b, then /a, then /.
    for (std::filesystem::path p = abs.parent_path(); !p.empty(); p = p.parent_path()) {
        if (std::filesystem::exists(p / "build.json", ec)) return rim::ContentRoot(p);
        // The file system root is its own parent, so the loop would not end without this.
        if (p == p.parent_path()) break;
    }
    return found;
}

}  // namespace

int runCheck(const CheckOptions& o) {
    int faults = 0;
    for (const std::string& f : o.files) {
        std::error_code ec;
        // Only absolute paths are tested here; a relative name is left to the content check, which
        // gets the root along with it.
        if (std::filesystem::path(f).is_absolute() && !std::filesystem::exists(f, ec)) {
            std::printf("%s: /: the file does not exist\n", f.c_str());
            ++faults;
            continue;
        }
        std::optional<rim::ContentRoot> root = rootFor(f);
        if (!root) {
            std::printf("%s: the content folder was not found (set RIMRUSH_CONTENT)\n", f.c_str());
            ++faults;
            continue;
        }
        // Each error counts as one fault and the loop goes on to the next file: files with 3 and 0
        // errors give 3 faults and exit code 1.
        for (const rim::SceneFileError& e : rim::checkContentFile(*root, f)) {
            std::printf("%s\n", e.what());
            ++faults;
        }
    }
    if (faults == 0) std::printf("%zu file(s) checked, no faults\n", o.files.size());
    return faults == 0 ? 0 : 1;
}

}  // namespace app
