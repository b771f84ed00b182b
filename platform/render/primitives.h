#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/mesh.h"

namespace rim {

class Scene;
class SceneObject;

// The built-in shapes: a unit cube, a sphere of diameter 1, a cylinder and a capsule of
// height 2 and diameter 1 (along y), a 10 x 10 plane facing up and a 1 x 1 quad facing -z,
// all centred on the origin, with normals and texture coordinates.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

const char* primitiveName(PrimitiveType type);
// "Cube", "Sphere", ... (case-insensitive); false for other names.
bool primitiveFromName(std::string_view name, PrimitiveType& out);

// The shared, read-only mesh of a primitive (built once).
std::shared_ptr<const Mesh> primitiveMesh(PrimitiveType type);
// A new, editable copy.
std::unique_ptr<Mesh> makePrimitiveMesh(PrimitiveType type);

// A new object in `scene` with a mesh filter and renderer showing the primitive. Colliders
// belong to the physics layer, which adds them where a primitive needs one.
SceneObject& createPrimitive(Scene& scene, PrimitiveType type);

}  // namespace rim
