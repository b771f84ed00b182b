/*
 * Maps designer-written content paths to files below one folder, and files on disk back to such
 * paths. find() picks that folder from the environment variable, then from around the executable,
 * then from around the working folder, and the constructor stores it in canonical form. resolve()
 * checks the text of a path first and the disk last, so links are followed just for paths whose
 * text is well formed. Both resolve() and logicalPathOf() compare canonical paths part by part,
 * which holds only while folder_ itself is canonical.
 */
#include "platform/core/scenes/content_root.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/core/log.h"

namespace rim {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxPathLength = 1024;

// weakly_canonical follows links in the part of the path that exists and accepts a missing tail,
// so a file that is not there yet can still be checked. On a disk error the path is tidied as text
// alone.
fs::path canonicalOrSelf(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(fs::absolute(p, ec), ec);
    return ec ? p.lexically_normal() : c;
}

// Compares whole parts, not characters: "/a/content2/x" seen from "/a/content" gives
// "../content2/x" and is refused, though the text begins alike.
bool inside(const fs::path& file, const fs::path& folder) {
    fs::path rel = file.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != ".." && !rel.is_absolute();
}

// Tries the given folder and up to four parents; a parent equal to the folder itself means the
// disk root was reached.
std::optional<fs::path> contentIn(fs::path dir) {
    for (int up = 0; up < 5 && !dir.empty(); ++up) {
        std::error_code ec;
        if (fs::is_directory(dir / "content", ec)) return dir / "content";
        fs::path parent = dir.parent_path();
        if (parent == dir) break;
        dir = parent;
    }
    return std::nullopt;
}

}  // namespace

ContentRoot::ContentRoot(fs::path folder) : folder_(canonicalOrSelf(folder)) {}

std::optional<ContentRoot> ContentRoot::find() {
    // A set variable is final: when it names no folder the search ends here instead of quietly
    // using another one. An empty value counts as unset.
    if (const char* env = std::getenv("RIMRUSH_CONTENT"); env && *env) {
        std::error_code ec;
        if (fs::is_directory(env, ec)) return ContentRoot(env);
        Log::warning(std::string("RIMRUSH_CONTENT names \"") + env + "\", which is not a folder");
        return std::nullopt;
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        if (auto found = contentIn(exe.parent_path())) return ContentRoot(*found);
    fs::path cwd = fs::current_path(ec);
    if (!ec)
        if (auto found = contentIn(cwd)) return ContentRoot(*found);
    return std::nullopt;
}

ContentPath ContentRoot::resolve(std::string_view path) const {
    ContentPath out;
    out.logical = std::string(path);
    auto refuse = [&](std::string why) {
        out.error = std::move(why);
        return out;
    };
    if (path.empty()) return refuse("expected a content path such as \"vars/score\", got \"\"");
    if (path.size() > kMaxPathLength) return refuse("the content path is too long");
    std::string quoted = "\"" + std::string(path) + "\"";
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20)
            return refuse("the content path " + quoted + " holds a control character");
    if (path.front() == '/')
        return refuse("the content path " + quoted +
                      " is absolute; paths are relative to content/");
    if (path.find('\\') != std::string_view::npos)
        return refuse("the content path " + quoted + " holds '\\'; separate folders with '/'");
    if (path.find(':') != std::string_view::npos)
        return refuse("the content path " + quoted + " holds ':'");
    std::string_view logical = path;
    // The size test leaves a bare ".json" as it is, while "vars/score.json" becomes "vars/score".
    if (logical.size() > 5 && logical.substr(logical.size() - 5) == ".json")
        logical.remove_suffix(5);
    size_t start = 0;
    for (;;) {
        // For "a//b" the second round starts at 2 and finds the slash there, so the part is empty;
        // "a/" ends with an empty part too.
        size_t slash = logical.find('/', start);
        std::string_view part = logical.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) return refuse("the content path " + quoted + " has an empty part");
        if (part == "..") return refuse("the content path " + quoted + " leads outside content/");
        if (part == ".") return refuse("the content path " + quoted + " has a \".\" part");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    out.logical = std::string(logical);
    out.file = folder_ / (out.logical + ".json");
    if (!inside(canonicalOrSelf(out.file), folder_))
        return refuse("the content path " + quoted +
                      " leads outside content/ through a symbolic link");
    return out;
}

std::optional<std::string> ContentRoot::logicalPathOf(const fs::path& file) const {
    fs::path c = canonicalOrSelf(file);
    if (!inside(c, folder_)) return std::nullopt;
    std::string rel = c.lexically_relative(folder_).generic_string();
    if (rel.size() > 5 && rel.substr(rel.size() - 5) == ".json") rel.resize(rel.size() - 5);
    return rel;
}

}  // namespace rim
