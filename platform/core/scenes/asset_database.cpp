/*
 * Loads data assets and prefab templates from content files, keeps them by logical path and
 * returns the same object on later loads. A public load goes through loadTop, which opens a
 * session, gets the parsed document from docIn and hands it to assetIn or prefabIn; loads started
 * meanwhile join that session. Those methods register an entry before reading its contents, which
 * allows circular references. The session collects faults and a list of what was added. When the
 * outermost scope closes, commit runs onLoaded if nothing failed; otherwise rollback removes what
 * was added.
 */
#include "platform/core/scenes/asset_database.h"

#include "platform/core/scenes/fault_place.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/scenes/content_json.h"
#include "platform/core/scenes/file_reader.h"
#include "platform/core/scenes/load_session.h"

namespace rim {

using scenefile::FileReader;
using scenefile::LoadSession;
using scenefile::SessionScope;

namespace {

// Packs the index into the upper 32 bits and the generation into the lower: index 3, generation 2
// gives 12884901890.
uint64_t handleKey(const Object& o) {
    return (static_cast<uint64_t>(o.id().index) << 32) | o.id().generation;
}

// Takes the part after the last slash, so "units/small/Slime" gives "Slime"; a path without a
// slash comes back whole.
std::string stemOf(const std::string& logical) {
    auto slash = logical.rfind('/');
    return slash == std::string::npos ? logical : logical.substr(slash + 1);
}

void logAll(const std::vector<SceneFileError>& errors) {
    for (const SceneFileError& e : errors) Log::error(e.what());
}

}  // namespace

AssetDatabase::AssetDatabase(Runtime& runtime, std::optional<ContentRoot> root)
    : runtime_(runtime), root_(std::move(root)) {
    // Faults of the files read from here are placed by line, column and object.
    if (root_) setFaultContentFolder(root_->folder());
}

AssetDatabase::~AssetDatabase() = default;

// Installs a database on first use, so the search for a content root runs only when no database
// has been installed yet.
AssetDatabase& AssetDatabase::of(Runtime& runtime) {
    if (AssetDatabase* db = runtime.services().get<AssetDatabase>()) return *db;
    return install(runtime, ContentRoot::find());
}

AssetDatabase& AssetDatabase::install(Runtime& runtime, std::optional<ContentRoot> root) {
    auto db = std::make_shared<AssetDatabase>(runtime, std::move(root));
    runtime.services().set<AssetDatabase>(db);
    return *db;
}

Asset* AssetDatabase::load(std::string_view path, std::vector<SceneFileError>* errors) {
    return loadTyped(path, Asset::staticType(), errors);
}

// Shared frame of the typed loads. A fail inside the attempt is recorded as a fault and leaves out
// null, so the code after it still runs and closes the session.
template <class T, class Build>
T* AssetDatabase::loadTop(std::string_view path, std::vector<SceneFileError>* errors,
                          const char* things, Build&& build) {
    T* out = nullptr;
    SessionScope scope(*this);
    LoadSession& s = scope.session();
    FileReader caller(s, std::string(path));
    caller.attempt([&] {
        if (!root_)
            caller.fail(std::string("no content folder is set, so ") + things + " cannot be read");
        ContentPath p = root_->resolve(path);
        if (!p.ok()) caller.fail(p.error);
        Doc doc = docIn(s, p);
        if (!doc.json) {
            // A file that did not parse had its faults recorded at the first try, so a second
            // request adds none. An unreadable file has only a reason, which is reported here
            // against the caller.
            if (!doc.reported) caller.fail("the file content/" + p.display() + " " + doc.why);
            return;
        }
        out = build(caller, s, p, *doc.json);
    });
    std::vector<SceneFileError> faults = s.allErrors();
    // Even a fully built result is dropped if the session has faults, because rollback may have
    // destroyed it. In a joined session, faults from earlier in the outer load count as well.
    if (!scope.close()) out = nullptr;
    if (errors)
        *errors = std::move(faults);
    else
        logAll(faults);
    return out;
}

Asset* AssetDatabase::loadTyped(std::string_view path, const TypeInfo& type,
                                std::vector<SceneFileError>* errors) {
    return loadTop<Asset>(
        path, errors, "assets",
        [&](FileReader& caller, LoadSession& s, const ContentPath& p, const Json& doc) {
            if (!doc.is_object() || !doc.contains("type"))
                caller.fail("content/" + p.display() + " is not a data asset: it has no \"type\"");
            Asset* a = assetIn(s, p, doc);
            // Subtypes of the requested type pass. A mismatch is a fault like any other, so an
            // asset first read by this load is rolled back with it.
            if (a && !a->typeInfo().isA(type))
                caller.fail("expected a " + type.shortName + " asset; it is a " +
                            a->typeInfo().shortName);
            return a;
        });
}

SceneObject* AssetDatabase::loadPrefab(std::string_view path, std::vector<SceneFileError>* errors) {
    return loadTop<SceneObject>(
        path, errors, "prefabs",
        [&](FileReader& caller, LoadSession& s, const ContentPath& p, const Json& doc) {
            if (!doc.is_object() || !doc.contains("objects"))
                caller.fail("content/" + p.display() +
                            " is not a prefab: it has no \"objects\" list");
            return prefabIn(s, p, doc);
        });
}

// Never reads a file. A path that does not resolve, or any path when there is no content root, is
// looked up exactly as given. Entries still being read are hidden, since their fields may be half
// filled.
Asset* AssetDatabase::find(std::string_view path) const {
    std::string key(path);
    if (root_) {
        ContentPath p = root_->resolve(path);
        if (p.ok()) key = p.logical;
    }
    auto it = entries_.find(key);
    return it == entries_.end() || it->second.kind != Kind::Asset || it->second.building
               ? nullptr
               : it->second.asset.get();
}

SceneObject* AssetDatabase::findPrefab(std::string_view path) const {
    std::string key(path);
    if (root_) {
        ContentPath p = root_->resolve(path);
        if (p.ok()) key = p.logical;
    }
    auto it = entries_.find(key);
    return it == entries_.end() || it->second.kind != Kind::Prefab || it->second.building
               ? nullptr
               : it->second.prefab.get();
}

std::string AssetDatabase::pathOf(const Object& object) const {
    // Prefab templates are known by handle. An asset must still be the object registered under its
    // path, so a different object carrying the same path gives an empty string.
    if (auto it = prefabPaths_.find(handleKey(object)); it != prefabPaths_.end()) return it->second;
    if (auto* a = dynamic_cast<const Asset*>(&object)) {
        auto it = entries_.find(a->path());
        if (it != entries_.end() && it->second.asset.get() == a) return a->path();
    }
    return {};
}

std::vector<Asset*> AssetDatabase::loadedAssets() const {
    std::vector<Asset*> out;
    for (const auto& [path, e] : entries_)
        if (e.kind == Kind::Asset && !e.building && e.asset) out.push_back(e.asset.get());
    // Sorting makes the result independent of the order in which entries_ is walked.
    std::sort(out.begin(), out.end(), [](Asset* a, Asset* b) { return a->path() < b->path(); });
    return out;
}

// Also counts assets still being read, so during a load it can exceed the size of loadedAssets().
size_t AssetDatabase::assetCount() const {
    size_t n = 0;
    for (const auto& [path, e] : entries_) n += e.kind == Kind::Asset;
    return n;
}

// Returns true also when nothing is loaded under the path, as dropping the cached document is then
// enough. It returns false without a content root, for a bad path, or when the new contents have
// faults.
bool AssetDatabase::reload(std::string_view path, std::vector<SceneFileError>* errors) {
    if (!root_) return false;
    ContentPath p = root_->resolve(path);
    if (!p.ok()) return false;
    docs_.erase(p.logical);
    auto it = entries_.find(p.logical);
    if (it == entries_.end() || it->second.building) return true;  // read when next used
    // A prefab is not refreshed in place: its template is destroyed and its entry dropped, and the
    // next load builds a new one. The path key is erased first, while the root's handle can still
    // be read.
    if (it->second.kind == Kind::Prefab) {
        if (SceneObject* root = it->second.prefab.get()) {
            prefabPaths_.erase(handleKey(*root));
            runtime_.destroy(root);
        }
        entries_.erase(it);
        return true;
    }
    Asset* asset = it->second.asset.get();
    // Into a fresh copy first, so that a fault leaves the asset as it was.
    std::unique_ptr<Object> fresh = asset->typeInfo().create();
    auto* copy = static_cast<Asset*>(fresh.get());
    Asset* read = loadTop<Asset>(
        p.logical, errors, "assets",
        [&](FileReader& caller, LoadSession& s, const ContentPath& cp, const Json& doc) -> Asset* {
            const Json* type = doc.is_object() && doc.contains("type") ? &doc["type"] : nullptr;
            const TypeInfo* t = type && type->is_string()
                                    ? TypeRegistry::instance().find(type->get<std::string>())
                                    : nullptr;
            // The copy below goes field by field between two objects of one type, so another type
            // cannot be taken over. A missing, non-string or unknown type name leaves t null and
            // ends here too.
            if (t != &asset->typeInfo()) {
                ReadContext::Scope at(caller, "type");
                caller.fail("the asset's type changed from " + asset->typeInfo().fullName +
                            "; restart to load it as the new type");
            }
            FileReader reader(s, cp.display());
            reader.readAssetFields(doc, *copy);
            reader.finish();
            return copy;
        });
    if (!read) return false;
    // Copying into the registered object keeps its address, so pointers to it stay valid and see
    // the new values. Hidden fields keep their old ones.
    for (const FieldInfo* f : asset->typeInfo().allFields())
        if (!f->hidden) f->type->copy(f->at(asset), f->at(copy));
    try {
        // The copy was not put in the session's loadedAssets, so commit does not make this call.
        // An exception is logged, and the new values stay.
        asset->onLoaded();
    } catch (const std::exception& e) {
        Log::error("Asset '" + asset->path() + "' failed to finish loading: " + e.what());
    }
    return true;
}

size_t AssetDatabase::prefabCount() const {
    size_t n = 0;
    for (const auto& [path, e] : entries_) n += e.kind == Kind::Prefab;
    return n;
}

// ---- inside a load ----------------------------------------------------------------------

AssetDatabase::Doc AssetDatabase::docIn(LoadSession& s, const ContentPath& path) {
    // Has three outcomes: json is set; reported is set, as the faults are already in the session;
    // or why says the file could not be read. The last is not remembered as a failed file, so
    // another request tries the read again.
    Doc out;
    if (auto it = docs_.find(path.logical); it != docs_.end()) {
        out.json = it->second;
        return out;
    }
    if (s.failedFiles.count(path.logical)) {
        out.reported = true;
        return out;
    }
    std::string text;
    if (!readTextFile(path.file, text, out.why)) return out;
    std::vector<SceneFileError> errors;
    std::optional<Json> json = parseContentJson(text, path.display(), errors);
    for (SceneFileError& e : errors) s.report(std::move(e));
    if (!json) {
        s.failedFiles.insert(path.logical);
        out.reported = true;
        return out;
    }
    // Shared ownership lets a reader keep its document after reload or rollback erases the cached
    // one.
    out.json = std::make_shared<const Json>(std::move(*json));
    docs_[path.logical] = out.json;
    s.newDocs.push_back(path.logical);
    return out;
}

Asset* AssetDatabase::assetIn(LoadSession& s, const ContentPath& path, const Json& doc) {
    // An asset still being read is returned as well: if A refers to B and B back to A, B gets A's
    // pointer before A's fields are complete.
    if (auto it = entries_.find(path.logical); it != entries_.end())
        return it->second.kind == Kind::Asset ? it->second.asset.get() : nullptr;
    if (s.failedFiles.count(path.logical)) return nullptr;
    // The count covers the whole session, so the difference is what matters: 2 before and 3 after
    // means this asset, or something read along with it, failed.
    size_t before = s.faults;
    FileReader reader(s, path.display());
    std::unique_ptr<Asset> made;
    reader.attempt([&] {
        const Json& type = doc["type"];
        ReadContext::Scope at(reader, "type");
        if (!type.is_string())
            reader.fail("expected an asset type name such as \"Quorvel.Variables.Var_Integer\"");
        const TypeInfo* t = TypeRegistry::instance().find(type.get<std::string>());
        if (!t) reader.fail("unknown asset type " + quoteText(type.get<std::string>()));
        if (t->kind != TypeKind::Asset)
            reader.fail(quoteText(type.get<std::string>()) + " is not a data asset type");
        if (!t->create)
            reader.fail(quoteText(type.get<std::string>()) + " is an abstract asset type");
        // The kind check above is what makes this downcast valid.
        made.reset(static_cast<Asset*>(t->create().release()));
    });
    if (!made) {
        s.failedFiles.insert(path.logical);
        return nullptr;
    }
    Asset* asset = made.get();
    asset->setPath(path.logical);
    asset->setName(stemOf(path.logical));
    Entry& e = entries_[path.logical];
    e.kind = Kind::Asset;
    e.asset = std::move(made);
    s.newEntries.push_back(path.logical);
    // Registered before its fields are read, so assets that refer to each other resolve.
    reader.readAssetFields(doc, *asset);
    reader.finish();
    e.building = false;
    if (s.faults != before) {
        s.failedFiles.insert(path.logical);
        return nullptr;
    }
    // onLoaded is left to commit, because a later fault in the same session can still undo this
    // asset.
    s.loadedAssets.emplace_back(asset);
    return asset;
}

SceneObject* AssetDatabase::prefabIn(LoadSession& s, const ContentPath& path, const Json& doc) {
    if (auto it = entries_.find(path.logical); it != entries_.end()) {
        if (it->second.kind != Kind::Prefab) return nullptr;
        if (SceneObject* root = it->second.prefab.get()) return root;
        // Someone destroyed the template: build it again.
        entries_.erase(it);
    }
    if (s.failedFiles.count(path.logical)) return nullptr;
    size_t before = s.faults;
    std::string name = stemOf(path.logical);
    // Created as assembling in the prefab scene, so components added to the template do not start
    // their lifecycle.
    SceneObject& root = runtime_.prefabScene().createObject(name, true);
    Entry& e = entries_[path.logical];
    e.kind = Kind::Prefab;
    e.prefab = Ref<SceneObject>(&root);
    prefabPaths_[handleKey(root)] = path.logical;
    s.newEntries.push_back(path.logical);
    // The root exists before the prefab is read, so prefabs nested in it may refer to it.
    s.prefabStack.push_back(path.logical);
    FileReader reader(s, path.display());
    reader.setPrefabPath(path.logical);
    reader.attempt([&] { reader.readObjects(doc, runtime_.prefabScene(), true, &root, name); });
    reader.finish();
    s.prefabStack.pop_back();
    entries_[path.logical].building = false;
    if (s.faults != before) {
        s.failedFiles.insert(path.logical);
        return nullptr;
    }
    return &root;
}

// Runs in the order assets were completed, so one read while another was still in progress comes
// first. An exception is logged and the remaining assets still get their call; the load itself
// stands.
void AssetDatabase::commit(LoadSession& s) {
    for (const Ref<Asset>& a : s.loadedAssets)
        if (Asset* asset = a.get()) {
            try {
                asset->onLoaded();
            } catch (const std::exception& e) {
                Log::error("Asset '" + asset->path() + "' failed to finish loading: " + e.what());
            }
        }
}

void AssetDatabase::rollback(LoadSession& s) {
    // Newest first, and through Refs, so an object that is already gone is skipped. The immediate
    // destroy is needed so that nothing of the load is left when close returns.
    for (auto it = s.newObjects.rbegin(); it != s.newObjects.rend(); ++it)
        if (SceneObject* o = it->get()) runtime_.destroyImmediate(o);
    for (auto it = s.newEntries.rbegin(); it != s.newEntries.rend(); ++it) {
        auto e = entries_.find(*it);
        if (e == entries_.end()) continue;
        if (SceneObject* root = e->second.prefab.get()) {
            prefabPaths_.erase(handleKey(*root));
            runtime_.destroyImmediate(root);
        }
        entries_.erase(e);
    }
    // Read again next time: the fault may be fixed by then.
    for (const std::string& d : s.newDocs) docs_.erase(d);
}

// ---- sessions ---------------------------------------------------------------------------

namespace scenefile {

// The session may count more faults than it stores: with 25 counted and 20 stored, a last line
// says "and 5 more faults", placed in the file of the last stored error.
std::vector<SceneFileError> LoadSession::allErrors() const {
    std::vector<SceneFileError> out = errors;
    if (faults > errors.size())
        out.emplace_back(errors.empty() ? std::string() : errors.back().file(), "",
                         "and " + std::to_string(faults - errors.size()) + " more faults");
    return out;
}

// The first scope creates and owns the session and publishes it in active_; scopes opened before
// it closes find it there and own nothing.
SessionScope::SessionScope(AssetDatabase& assets) : assets_(assets), session_(assets.active_) {
    if (!session_) {
        owned_ = std::make_unique<LoadSession>(assets.runtime_, assets);
        session_ = owned_.get();
        assets.active_ = session_;
    }
}

// A scope that merely joined does nothing here and leaves the cleanup to the owner.
SessionScope::~SessionScope() {
    if (owned_ && !closed_) {
        // Left by an exception: nothing of this load may stay.
        assets_.active_ = nullptr;
        assets_.rollback(*owned_);
    }
}

// For a joined scope this just tells whether the session is free of faults so far; the owner
// decides the outcome later. A second call by the owner does not commit or roll back again.
bool SessionScope::close() {
    bool ok = session_->faults == 0;
    if (!owned_ || closed_) return ok;
    closed_ = true;
    // Cleared before commit, so a load started from an onLoaded call opens its own session instead
    // of joining this finished one.
    assets_.active_ = nullptr;
    if (ok)
        assets_.commit(*owned_);
    else
        assets_.rollback(*owned_);
    return ok;
}

}  // namespace scenefile
}  // namespace rim
