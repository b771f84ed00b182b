#pragma once

#include "platform/core/reflect/type_info.h"

namespace rim {

class AssetDatabase;
class Scene;

// The scene-file form of a scene's objects: what SceneFileLoader reads back into the same
// objects, fields and references. Prefab instances come out expanded into plain objects.
// Ids are made from the object names. References to objects outside the scene (other
// scenes, prefab children) come out as null.
Json writeSceneJson(const Scene& scene, const AssetDatabase* assets = nullptr);

}  // namespace rim
