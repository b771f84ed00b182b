/*
 * Builds a cross-reference of the JSON content files under a folder and answers which file refers
 * to which. Scanning sorts the paths found and passes them one by one to add(), which parses a
 * file, sorts it into a kind and lets a Walker append its references straight to the index's usage
 * list. Queries are linear scans over that list. They compare content paths that have lost their
 * ".json", so the ending is cut both when a target is stored and when a caller asks. The closure
 * query runs the same add() on a private index and lets the growing usage list decide what is read
 * next.
 */
#include "platform/core/scenes/content_usages.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/scenes/content_json.h"
#include "platform/core/scenes/content_root.h"

namespace rim {

namespace fs = std::filesystem;

const char* contentKindName(ContentKind k) {
    switch (k) {
        case ContentKind::Scene:
            return "scene";
        case ContentKind::Prefab:
            return "prefab";
        case ContentKind::DataAsset:
            return "data asset";
        case ContentKind::BuildList:
            return "build list";
        case ContentKind::Other:
            break;
    }
    return "file";
}

namespace {

// Cuts the ending when something stands before it: "vars/score.json" becomes "vars/score", while a
// bare ".json" stays as it is.
std::string withoutJson(std::string s) {
    if (s.size() > 5 && s.compare(s.size() - 5, 5, ".json") == 0) s.resize(s.size() - 5);
    return s;
}

// The order of the tests settles files that hold several of these keys: "scenes" wins over "type",
// and "type" over "objects". A prefab and a scene have the same shape, so the "prefabs/" folder is
// what tells them apart.
ContentKind kindOf(const std::string& logical, const Json& doc) {
    if (!doc.is_object()) return ContentKind::Other;
    if (doc.contains("scenes")) return ContentKind::BuildList;
    if (doc.contains("type")) return ContentKind::DataAsset;
    if (doc.contains("objects"))
        return logical.rfind("prefabs/", 0) == 0 ? ContentKind::Prefab : ContentKind::Scene;
    return ContentKind::Other;
}

// Walks one file's JSON, noting every reference with the object and component it is in.
class Walker {
public:
    Walker(const ContentRoot& root, const std::string& file, std::vector<ContentUsage>& out)
        : root_(root), file_(file), out_(out) {}

    void walk(const Json& j, const std::string& at) {
        if (j.is_object()) {
            // Put back at the end of this object, so a name found inside it does not leak to its
            // siblings. Values nested deeper inherit it, which is how a field's reference knows
            // its object and component.
            std::string savedObject = object_, savedComponent = component_;
            if (isObjectEntry(at)) object_ = nameOf(j);
            if (isComponentEntry(at) && j.contains("type") && j["type"].is_string())
                component_ = j["type"].get<std::string>();
            // These two keys are noted without looking at the disk, so a reference to a missing
            // file is recorded as well. An asset is placed at the object holding the key, a prefab
            // at the key itself.
            for (const char* key : {"asset", "prefab"}) {
                auto it = j.find(key);
                if (it != j.end() && it->is_string())
                    note(std::string(key) == "prefab" ? at + "/prefab" : at,
                         it->get<std::string>());
            }
            for (auto it = j.begin(); it != j.end(); ++it) {
                // Noted above already; walking the string too could record it a second time. A
                // value of another type under these keys is still searched.
                if ((it.key() == "asset" || it.key() == "prefab") && it->is_string()) continue;
                walk(*it, at + "/" + pointerToken(it.key()));
            }
            object_ = savedObject;
            component_ = savedComponent;
        } else if (j.is_array()) {
            for (size_t i = 0; i < j.size(); ++i) walk(j[i], at + "/" + std::to_string(i));
        } else if (j.is_string()) {
            // A plain string that names a file of the folder: the build list's scenes, clips.
            const std::string& s = j.get_ref<const std::string&>();
            // A cheap filter before the disk is touched: text without a slash, or with a space in
            // it, is not taken for a path. A file lying directly in the content folder is
            // therefore not found through a plain string.
            if (s.find('/') == std::string::npos || s.find(' ') != std::string::npos) return;
            ContentPath p = root_.resolve(s);
            std::error_code ec;
            // The path as written, or with its extension (clips): either names a file.
            if (p.ok() &&
                (fs::is_regular_file(p.file, ec) || fs::is_regular_file(root_.folder() / s, ec)))
                note(at, s);
        }
    }

private:
    // True for an array element of `key`. "/objects/3" with "objects" splits into "/objects" and
    // "3" and matches; "/objects/3/name" fails the digit test. Comparing with the leading slash
    // keeps "/subobjects/3" from matching.
    static bool endsWithIndexUnder(const std::string& at, const std::string& key) {
        size_t slash = at.rfind('/');
        if (slash == std::string::npos || slash + 1 >= at.size()) return false;
        if (!std::all_of(at.begin() + static_cast<long>(slash) + 1, at.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        std::string head = at.substr(0, slash);
        return head.size() >= key.size() + 1 &&
               head.compare(head.size() - key.size() - 1, key.size() + 1, "/" + key) == 0;
    }
    static bool isObjectEntry(const std::string& at) { return endsWithIndexUnder(at, "objects"); }
    static bool isComponentEntry(const std::string& at) {
        return endsWithIndexUnder(at, "components");
    }
    static std::string nameOf(const Json& entry) {
        for (const char* key : {"name", "id"}) {
            auto it = entry.find(key);
            if (it != entry.end() && it->is_string()) return it->get<std::string>();
        }
        return {};
    }
    void note(const std::string& at, const std::string& target) {
        ContentUsage u;
        u.file = file_ + ".json";
        u.location = at.empty() ? "/" : at;
        u.target = withoutJson(target);
        if (!object_.empty()) u.context = "object " + quoteText(object_);
        if (!component_.empty()) u.context += (u.context.empty() ? "" : ", ") + component_;
        out_.push_back(std::move(u));
    }

    const ContentRoot& root_;
    // References, not copies: the file name and the output list must outlive the walk, as they do
    // for the temporary Walker in add().
    const std::string& file_;
    std::vector<ContentUsage>& out_;
    std::string object_, component_;
};

}  // namespace

std::string contentPathOf(const ContentRoot& root, const std::string& given) {
    std::error_code ec;
    // A path that exists on disk is tried first, relative to the working directory. If it is no
    // such file, or the root has no logical path for it, the text is taken as a content path.
    if (fs::is_regular_file(given, ec))
        if (auto logical = root.logicalPathOf(fs::absolute(given, ec))) return *logical;
    return withoutJson(given);
}

ContentIndex ContentIndex::scan(const ContentRoot& root) {
    ContentIndex index;
    std::vector<fs::path> paths;
    std::error_code ec;
    // The error-code forms keep a missing or unreadable folder from throwing; the walk then ends
    // with the paths gathered so far.
    for (auto it = fs::recursive_directory_iterator(root.folder(), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            paths.push_back(it->path());
    // Directory order is unspecified, so sorting is what makes files, usages and faults come out
    // in the same order on each run.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths)
        if (std::optional<std::string> logical = root.logicalPathOf(path))
            index.add(root, *logical);
    return index;
}

// A file that cannot be read or parsed adds faults but neither a file entry nor usages, because
// both are appended after parsing has succeeded.
bool ContentIndex::add(const ContentRoot& root, const std::string& logical) {
    ContentPath p = root.resolve(logical);
    std::string text, why;
    if (!p.ok() || !readTextFile(p.file, text, why)) {
        faults_.emplace_back(logical + ".json", "", p.ok() ? "the file " + why : p.error);
        return false;
    }
    std::optional<Json> doc = parseContentJson(text, logical + ".json", faults_);
    if (!doc) return false;
    File f;
    f.logical = logical;
    f.kind = kindOf(logical, *doc);
    if (f.kind == ContentKind::DataAsset && (*doc)["type"].is_string())
        f.type = (*doc)["type"].get<std::string>();
    files_.push_back(f);
    Walker(root, logical, usages_).walk(*doc, "");
    return true;
}

std::vector<std::string> ContentIndex::closure(const ContentRoot& root, const std::string& start) {
    ContentIndex index;
    std::vector<std::string> out{withoutJson(start)};
    // `out` is both the result and the work queue, and `seen` marks the usages already looked at.
    // If level01 refers to car and car back to level01, the second reference is found in `out` and
    // not queued again, so cycles end. The start stays in the result even when it cannot be read.
    for (size_t next = 0, seen = 0; next < out.size(); ++next) {
        index.add(root, out[next]);
        for (; seen < index.usages_.size(); ++seen) {
            const std::string& t = index.usages_[seen].target;
            ContentPath p = root.resolve(t);
            std::error_code ec;
            if (!p.ok() || !fs::is_regular_file(p.file, ec))
                continue;  // a clip, not a file to read
            if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        }
    }
    return out;
}

std::vector<ContentUsage> ContentIndex::usagesOf(const std::string& target) const {
    std::string t = withoutJson(target);
    std::vector<ContentUsage> out;
    for (const ContentUsage& u : usages_)
        if (u.target == t && withoutJson(u.file) != t) out.push_back(u);
    return out;
}

std::vector<ContentIndex::File> ContentIndex::unused() const {
    std::vector<File> out;
    for (const File& f : files_) {
        // Other kinds are left out even when nothing refers to them. A prefab that is referred to
        // by itself alone still counts as unused, since usagesOf() skips such references.
        if (f.kind != ContentKind::DataAsset && f.kind != ContentKind::Prefab) continue;
        if (usagesOf(f.logical).empty()) out.push_back(f);
    }
    return out;
}

// The result points into files_, so it must not be kept longer than the index; null when the path
// is not indexed.
const ContentIndex::File* ContentIndex::findFile(const std::string& target) const {
    std::string t = withoutJson(target);
    for (const File& f : files_)
        if (f.logical == t) return &f;
    return nullptr;
}

}  // namespace rim
