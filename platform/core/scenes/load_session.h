#pragma once

// Internal to the scene-file loader: the state of one load, from the first file read to
// the commit (all went well) or the rollback (anything failed).

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/reflect/read_context.h"

namespace rim {

class Asset;
class AssetDatabase;
class Runtime;
class SceneObject;

namespace scenefile {

class LoadSession {
public:
    static constexpr size_t kMaxKeptErrors = 100;
    static constexpr size_t kMaxPrefabDepth = 16;

    LoadSession(Runtime& runtime, AssetDatabase& assets) : runtime(runtime), assets(assets) {}

    void report(SceneFileError error) {
        ++faults;
        if (errors.size() < kMaxKeptErrors) errors.push_back(std::move(error));
    }
    // Every fault, with a last line for those beyond the kept number.
    std::vector<SceneFileError> allErrors() const;

    Runtime& runtime;
    AssetDatabase& assets;
    std::vector<SceneFileError> errors;
    size_t faults = 0;

    // Undone on rollback.
    std::vector<std::string> newEntries;       // asset database paths
    std::vector<std::string> newDocs;          // parsed files kept by the database
    std::vector<Ref<SceneObject>> newObjects;  // made in the target scenes, in order
    // Run on commit.
    std::vector<Ref<Asset>> loadedAssets;
    // Files whose faults are already reported: not read again in this load.
    std::unordered_set<std::string> failedFiles;
    // Prefabs being read, outermost first, to catch a prefab that contains itself.
    std::vector<std::string> prefabStack;
};

// Joins the load in progress on the database, or opens one that this scope then closes.
class SessionScope {
public:
    explicit SessionScope(AssetDatabase& assets);
    ~SessionScope();
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

    LoadSession& session() { return *session_; }
    bool outermost() const { return owned_ != nullptr; }
    // The outermost scope commits when no fault was reported and rolls back otherwise.
    // True when the load holds no fault.
    bool close();

private:
    AssetDatabase& assets_;
    LoadSession* session_;
    std::unique_ptr<LoadSession> owned_;
    bool closed_ = false;
};

}  // namespace scenefile
}  // namespace rim
