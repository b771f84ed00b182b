#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflect/read_context.h"

namespace rim {

class AssetDatabase;
class Runtime;
class Scene;
class SceneObject;

// Reads scene files (content/scenes/*.json) into scenes. The objects are made assembling:
// no lifecycle runs until Runtime::activate (the runtime's scene loads do that).
// All or nothing: when any fault is found the scene is left as it was, assets and prefab
// templates first loaded for it are dropped again, and errors() lists every fault found.
class SceneFileLoader {
public:
    // Uses the runtime's asset database (AssetDatabase::of).
    explicit SceneFileLoader(Runtime& runtime);
    SceneFileLoader(Runtime& runtime, AssetDatabase& assets);

    // A scene file by content path ("scenes/level01").
    bool loadFile(Scene& scene, std::string_view path);
    // Scene-file text; `file` names it in messages.
    bool loadText(Scene& scene, std::string_view text, std::string file = "<text>");

    const std::vector<SceneFileError>& errors() const { return errors_; }
    // The objects the last successful load made, in file order.
    const std::vector<SceneObject*>& objects() const { return objects_; }

private:
    bool loadDocument(Scene& scene, std::string_view text, const std::string& file);

    Runtime& runtime_;
    AssetDatabase& assets_;
    std::vector<SceneFileError> errors_;
    std::vector<SceneObject*> objects_;
};

// Builds scene-file text into `scene` and runs the lifecycle of what it made; for tests
// and tools. Throws the first fault as a SceneFileError.
std::vector<SceneObject*> spawnSceneText(Runtime& runtime, Scene& scene, std::string_view text);

}  // namespace rim
