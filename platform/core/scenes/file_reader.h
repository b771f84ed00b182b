#pragma once

// Internal to the scene-file loader: reads one scene, prefab or asset file.

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/reflect/read_context.h"
#include "platform/core/scenes/load_session.h"

namespace rim {

class Asset;
class Component;
class Scene;
class SceneObject;
class Transform;
struct ContentPath;

namespace scenefile {

// Reads the objects of one file (its own ids) or the fields of one asset. Faults are
// reported to the session and reading goes on where it can, so that one pass finds
// them all. References by id wait until the whole file is read, so they may point
// forward.
class FileReader final : public ReadContext {
public:
    FileReader(LoadSession& session, std::string file);

    const std::string& file() const override { return file_; }
    void resolve(const Json& json, const TypeInfo* expected,
                 std::function<void(Object*)> assign) override;

    // A scene or prefab document into `scene`. In a prefab, the root entry fills `adopt`
    // when given (so that the root exists before the prefab is read) and is named
    // `rootName` unless it names itself. Returns the prefab's root; null for a scene.
    SceneObject* readObjects(const Json& doc, Scene& scene, bool prefab, SceneObject* adopt,
                             const std::string& rootName);
    // The "fields" of an asset document into `asset`.
    void readAssetFields(const Json& doc, Asset& asset);
    // Resolves the references that waited for the end of the file.
    void finish();
    // The prefab this reader reads, if any: inside it, a reference to that same prefab
    // means its own root, so that every copy refers to itself as a copy would.
    void setPrefabPath(std::string logical) { prefabPath_ = std::move(logical); }

    // Runs f; a fault it raises is reported and false returned.
    template <class F>
    bool attempt(F&& f) {
        try {
            f();
            return true;
        } catch (SceneFileError& e) {
            session_.report(std::move(e));
            return false;
        }
    }

private:
    struct Pending {
        std::string ref;        // "id" or "id/child/path"
        std::string component;  // type named by the reference, if any
        int index = 0;
        Ref<SceneObject> prefab;  // a reference to a prefab template instead
        bool isPrefab = false;
        bool self = false;  // this file's own prefab root
        const TypeInfo* expected = nullptr;
        std::function<void(Object*)> assign;
        std::string location;
    };
    // An id's object; null when the entry failed (its faults are already reported).
    struct Lookup {
        bool known = false;
        SceneObject* object = nullptr;
        std::string why;
    };

    SceneObject* readEntry(const Json& entry, Scene& scene, SceneObject* adopt,
                           const std::string& defaultName);
    SceneObject* readPlain(const Json& entry, Scene& scene, SceneObject* adopt,
                           const std::string& defaultName);
    SceneObject* readInstance(const Json& entry, Scene& scene, SceneObject* adopt);
    void readHeader(const Json& entry, SceneObject& object);
    void readTransform(const Json& json, Transform& t);
    void readComponent(const Json& json, SceneObject& object);
    void readFields(const Json& fields, Object& object, const TypeInfo& type);
    void applyOverride(const Json& patch, SceneObject& target,
                       std::unordered_set<const Component*>& seen);
    void registerId(const Json& entry, SceneObject* object);
    void setParent(const Json& parent, SceneObject& child);
    void resolveContent(const ContentPath& path, const TypeInfo* expected,
                        std::function<void(Object*)> assign);
    void resolvePending(Pending& p);
    Lookup lookup(const std::string& ref) const;
    const TypeInfo& componentType(const Json& name, bool allowTransform);
    void checkKeys(const Json& object, std::initializer_list<const char*> allowed,
                   const char* what);

    LoadSession& session_;
    std::string file_;
    bool hasIds_ = false;  // asset files have none
    std::unordered_map<std::string, SceneObject*> ids_;
    std::vector<Pending> pending_;
    std::string prefabPath_;
    SceneObject* root_ = nullptr;
};

}  // namespace scenefile
}  // namespace rim
