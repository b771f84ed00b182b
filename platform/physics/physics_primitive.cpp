/*
 * Creates the primitive's scene object, then adds a collider chosen by type; box, sphere and
 * capsule keep their default dimensions.
 */
#include "platform/physics/physics_primitive.h"

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh.h"

namespace rim {

SceneObject& createPrimitiveWithCollider(Scene& scene, PrimitiveType type) {
    SceneObject& o = createPrimitive(scene, type);
    switch (type) {
        case PrimitiveType::Cube:
            o.addComponent<BoxCollider>();
            break;
        case PrimitiveType::Sphere:
            o.addComponent<SphereCollider>();
            break;
        case PrimitiveType::Capsule:
            o.addComponent<CapsuleCollider>();
            break;
        default:
            // Any type without a case of its own gets a convex hull of its render mesh's points.
            // The collider holds its own copy, and an empty list would make it a unit cube.
            o.addComponent<MeshCollider>()->setVertices(primitiveMesh(type)->vertices());
            break;
    }
    return o;
}

}  // namespace rim
