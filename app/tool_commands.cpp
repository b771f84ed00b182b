/*
 * Carries out the prefs, types and check commands and returns their exit codes. runPrefs checks a
 * new value first, then opens the store, applies one action and forces the write to disk before it
 * reports success. runCheck finds a content folder for each file by itself and adds up the faults,
 * so one bad file does not stop the rest. A refused prefs value gives 2, other failures 1.
 */
#include "app/tool_commands.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>

#include "game/flow/stored_values.h"
#include "platform/core/prefs/data_dir.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/scenes/build_list.h"
#include "platform/core/scenes/content_check.h"
#include "platform/core/scenes/content_root.h"

namespace app {

namespace {

// How long the tool waits for the game (or another tool) to finish a write.
constexpr std::chrono::milliseconds kToolLockWait{2000};

// The value of `prefs set`, read without exceptions; nothing, with the reason, when the
// text is no value of the type.
std::optional<rim::PrefsValue> parseValue(const PrefsOptions& o, std::string& why) {
    // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" are refused; comparing p
    // with end refuses trailing text such as "5x".
    const char* begin = o.value.data();
    const char* end = begin + o.value.size();
    if (o.type == "int") {
        int32_t v = 0;
        auto [p, ec] = std::from_chars(begin, end, v);
        if (o.value.empty() || ec != std::errc() || p != end) {
            why = "'" + o.value + "' is not a 32-bit integer";
            return std::nullopt;
        }
        return v;
    }
    if (o.type == "float") {
        // Read as a double, so that values too small for a float are told apart from 0.
        double d = 0;
        auto [p, ec] = std::from_chars(begin, end, d);
        // from_chars also reads "inf" and "nan", hence the isfinite test. "1e39" fits a double but
        // is above the float maximum of about 3.4e38, so it is refused before the cast.
        if (o.value.empty() || ec != std::errc() || p != end || !std::isfinite(d) ||
            std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            why = "'" + o.value + "' is not a finite 32-bit float";
            return std::nullopt;
        }
        float f = static_cast<float>(d);
        // "1e-50" is nonzero as a double but becomes 0 as a float and is refused; a plain "0" has
        // d equal to 0 and passes.
        if (d != 0 && f == 0) {
            why = "'" + o.value + "' is too small for a 32-bit float (the smallest above 0 is " +
                  rim::prefsValueText(std::numeric_limits<float>::denorm_min()) + ")";
            return std::nullopt;
        }
        return f;
    }
    // Any other type is taken as a string, unchanged, even when it is empty.
    return o.value;
}

// Gives 0 when there is no content folder, so a value can still be put to the refusal check
// without one.
int sceneCountOfTheBuild() {
    std::optional<rim::ContentRoot> root = rim::ContentRoot::find();
    if (!root) return 0;
    std::vector<rim::SceneFileError> errors;
    return rim::BuildList::read(*root, errors).count();
}

int unusable(const rim::SqlitePrefsStore& store) {
    std::fprintf(stderr, "rimrush: %s\n", store.problem().c_str());
    return 1;
}

}  // namespace

int runPrefs(const PrefsOptions& o) {
    std::filesystem::path dir =
        o.dataDir.empty() ? rim::defaultDataDir() : std::filesystem::path(o.dataDir);
    // A value is checked before anything is created, and a refused one writes nothing.
    std::optional<rim::PrefsValue> value;
    if (o.action == "set") {
        std::string why;
        value = parseValue(o, why);
        // The reason comes from one of two steps: parseValue fills it when the text does not
        // parse, otherwise the refusal check has the last word. Past this block a "set" is sure to
        // hold a value.
        if (value) why = game::stored::refusal(o.key, *value, sceneCountOfTheBuild());
        if (!why.empty()) {
            std::fprintf(stderr, "rimrush: %s\n", why.c_str());
            return 2;
        }
    }
    std::error_code ec;
    // Reading an empty folder creates nothing.
    bool reading = o.action == "list" || o.action == "get";
    if (reading && !std::filesystem::exists(dir / "prefs.db", ec)) {
        // With no database, "get" fails just as it does for an unknown key, while "list" succeeds
        // and prints nothing.
        if (o.action == "get") {
            std::fprintf(stderr, "rimrush: no stored value under \"%s\"\n", o.key.c_str());
            return 1;
        }
        return 0;
    }
    std::filesystem::create_directories(dir, ec);
    rim::SqlitePrefsStore store(dir / "prefs.db");
    // Reads stop here too, not only writes, when the store reports that it is not persistent.
    if (!store.persistent()) return unusable(store);
    if (o.action == "list") {
        for (const rim::PrefsEntry& e : store.keys())
            std::printf("%s\t%s\t%s\n", e.key.c_str(),
                        std::string(rim::prefsTypeName(e.type)).c_str(), e.valueText.c_str());
        return 0;
    }
    if (o.action == "get") {
        // Searching the entries gives the value as text whatever its type, so the caller need not
        // name the type.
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
        // The setter follows the alternative that parseValue put in the variant, so the stored
        // type is the one asked for.
        if (const auto* i = std::get_if<int32_t>(&*value))
            ok = store.setInt(o.key, *i);
        else if (const auto* f = std::get_if<float>(&*value))
            ok = store.setFloat(o.key, *f);
        else
            ok = store.setString(o.key, std::get<std::string>(*value));
    } else if (o.action == "delete") {
        // Deleting an unknown key is reported as a failure, and nothing has been queued by then.
        if (!store.hasKey(o.key)) {
            std::fprintf(stderr, "rimrush: no stored value under \"%s\"\n", o.key.c_str());
            return 1;
        }
        ok = store.deleteKey(o.key);
    } else if (o.action == "clear") {
        ok = store.deleteAll();
    }
    // The setters' results alone do not show that the data reached the disk, so the pending writes
    // are forced out here, with up to 2000 ms for another program to release its lock. After that
    // they are dropped, which keeps them from landing later and making the message untrue.
    if (!store.writePendingNow(kToolLockWait)) {
        store.abandonPendingWrites();
        std::fprintf(stderr, "rimrush: %s is locked by another program; nothing was written\n",
                     store.path().string().c_str());
        return 1;
    }
    return ok ? 0 : 1;
}

int runTypes() {
    std::fputs(rim::describeTypes().c_str(), stdout);
    return 0;
}

namespace {

// The content folder a file belongs to: the one found for the game when the file lies in
// it, else the nearest folder above the file that holds a build list.
std::optional<rim::ContentRoot> rootFor(const std::string& file) {
    std::optional<rim::ContentRoot> found = rim::ContentRoot::find();
    std::error_code ec;
    // Resolves links and ".." even when the end of the path does not exist, so the comparison with
    // the content folder works on real locations.
    std::filesystem::path abs = std::filesystem::weakly_canonical(file, ec);
    if (ec || (found && found->logicalPathOf(abs))) return found;
    // For /work/mod/scenes/a.json this tries /work/mod/scenes, then /work/mod, and takes the first
    // that holds a build.json.
    for (std::filesystem::path p = abs.parent_path(); !p.empty(); p = p.parent_path()) {
        if (std::filesystem::exists(p / "build.json", ec)) return rim::ContentRoot(p);
        // The top folder is its own parent, so the walk would never end without this.
        if (p == p.parent_path()) break;
    }
    return found;
}

}  // namespace

int runCheck(const CheckOptions& o) {
    int faults = 0, warnings = 0;
    for (const std::string& f : o.files) {
        std::error_code ec;
        // A folder, a pipe or a device: never opened (a pipe would wait for a writer).
        std::filesystem::file_status status = std::filesystem::status(f, ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            std::printf("%s: not a file\n", f.c_str());
            ++faults;
            continue;
        }
        // Only an absolute path is settled here. A relative one that does not exist from the
        // current folder goes on to checkContentFile, which is given the content folder as well.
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
        // Collects the warnings, which are printed after the file's faults and counted apart from
        // them.
        std::vector<std::string> found;
        for (const rim::SceneFileError& e : rim::checkContentFile(*root, f, &found)) {
            std::printf("%s\n", e.what());
            ++faults;
        }
        for (const std::string& w : found) std::printf("warning: %s: %s\n", f.c_str(), w.c_str());
        warnings += static_cast<int>(found.size());
    }
    // Under strict, 0 faults and 2 warnings make 2 faults: the closing line is left out and the
    // exit code is 1.
    if (o.strict) faults += warnings;
    if (faults == 0)
        std::printf("%zu file(s) checked, no faults%s\n", o.files.size(),
                    warnings > 0 ? (", " + std::to_string(warnings) + " warning(s)").c_str() : "");
    return faults == 0 ? 0 : 1;
}

}  // namespace app
