#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/reflect/read_context.h"
#include "platform/core/scenes/content_root.h"

namespace rim {

class Runtime;
class SceneObject;
struct ContentPath;

namespace scenefile {
class FileReader;
class LoadSession;
class SessionScope;
}  // namespace scenefile

// The project's data assets and prefab templates, loaded from content/ by path on first
// use and shared by reference from then on, across every scene of the runtime. Loaded
// assets stay for the life of the runtime, so a value written into a variable asset
// survives scene loads. A load that fails leaves the database as it was.
class AssetDatabase {
public:
    AssetDatabase(Runtime& runtime, std::optional<ContentRoot> root);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The runtime's database; installed on first use with ContentRoot::find().
    static AssetDatabase& of(Runtime& runtime);
    // Installs a database for `root` on the runtime, replacing any earlier one.
    static AssetDatabase& install(Runtime& runtime, std::optional<ContentRoot> root);

    const ContentRoot* root() const { return root_ ? &*root_ : nullptr; }
    Runtime& runtime() const { return runtime_; }

    // A data asset by content path ("vars/score" reads content/vars/score.json). Null
    // when it cannot be loaded; the faults go to `errors`, or to the log when null.
    Asset* load(std::string_view path, std::vector<SceneFileError>* errors = nullptr);
    template <class T>
    T* load(std::string_view path, std::vector<SceneFileError>* errors = nullptr) {
        return static_cast<T*>(loadTyped(path, T::staticType(), errors));
    }

    // A prefab's template: an inert copy in the runtime's prefab scene that
    // Runtime::instantiate copies from. Null when it cannot be loaded.
    SceneObject* loadPrefab(std::string_view path, std::vector<SceneFileError>* errors = nullptr);

    // Already loaded, else null.
    Asset* find(std::string_view path) const;
    SceneObject* findPrefab(std::string_view path) const;
    // The content path of a loaded asset or prefab template; empty for anything else.
    std::string pathOf(const Object& object) const;
    // Reads a changed file again, keeping the objects others hold: a loaded data asset gets
    // the file's fields (its run-time state stays), a prefab template is dropped so that the
    // next use builds it anew, a cached parse is forgotten. False, with the faults, when
    // the file does not read; the asset then keeps the fields it had.
    bool reload(std::string_view path, std::vector<SceneFileError>* errors = nullptr);
    // Every loaded data asset, by path (the inspector's list of variables).
    std::vector<Asset*> loadedAssets() const;
    size_t assetCount() const;
    size_t prefabCount() const;

private:
    friend class scenefile::FileReader;
    friend class scenefile::SessionScope;

    enum class Kind { Asset, Prefab };
    struct Entry {
        Kind kind = Kind::Asset;
        std::unique_ptr<Asset> asset;
        Ref<SceneObject> prefab;
        bool building = true;
    };
    // A parsed file, or why there is none. `reported` when its faults are in the session.
    struct Doc {
        std::shared_ptr<const Json> json;
        std::string why;
        bool reported = false;
    };

    Asset* loadTyped(std::string_view path, const TypeInfo& type,
                     std::vector<SceneFileError>* errors);
    // One top-level load: the file read in a session of its own, its faults collected or
    // logged, all or nothing. `build` makes the object from the parsed file.
    template <class T, class Build>
    T* loadTop(std::string_view path, std::vector<SceneFileError>* errors, const char* things,
               Build&& build);
    Doc docIn(scenefile::LoadSession& s, const ContentPath& path);
    Asset* assetIn(scenefile::LoadSession& s, const ContentPath& path, const Json& doc);
    SceneObject* prefabIn(scenefile::LoadSession& s, const ContentPath& path, const Json& doc);
    void commit(scenefile::LoadSession& s);
    void rollback(scenefile::LoadSession& s);

    Runtime& runtime_;
    std::optional<ContentRoot> root_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, std::shared_ptr<const Json>> docs_;
    // By handle rather than address, so that a freed template's address means nothing.
    std::unordered_map<uint64_t, std::string> prefabPaths_;
    scenefile::LoadSession* active_ = nullptr;
};

}  // namespace rim
