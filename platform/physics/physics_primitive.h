#pragma once

#include "platform/render/primitives.h"

namespace rim {

class Scene;
class SceneObject;

// A primitive as a designer's "create cube" gives it: the mesh and its renderer with the
// collider of the same shape (a box, a sphere, a capsule; a convex hull for a cylinder,
// plane or quad). Created active, at the origin, unparented.
SceneObject& createPrimitiveWithCollider(Scene& scene, PrimitiveType type);

}  // namespace rim
