#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rim {

class SceneObject;
class Runtime;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: owns its scene objects. A scene that does not simulate (the holder of
// prefab templates) keeps its objects inert: no lifecycle, not found by queries.
class Scene {
public:
    Scene(Runtime& runtime, std::string name, int buildIndex, bool simulates = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool simulates() const { return simulates_; }
    Runtime& runtime() const { return runtime_; }
    // How the scene was loaded (scenes made in code count as additive).
    LoadSceneMode loadMode() const { return loadMode_; }

    // A new object at the root of this scene. Components added to it run their lifecycle
    // at once unless `assembling` is set (loaders then activate it with Runtime::activate).
    SceneObject& createObject(std::string name = "GameObject", bool assembling = false);
    std::vector<SceneObject*> rootObjects() const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }

private:
    friend class Runtime;
    friend class SceneObject;
    friend class Transform;

    std::unique_ptr<SceneObject> take(SceneObject& object);
    void put(std::unique_ptr<SceneObject> object);

    Runtime& runtime_;
    std::string name_;
    int buildIndex_;
    bool simulates_;
    LoadSceneMode loadMode_ = LoadSceneMode::Additive;
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace rim
