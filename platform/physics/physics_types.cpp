/*
 * Finds the object or transform behind a collision or query hit, preferring the body to the
 * collider, so that a hit on a child collider leads to the body that carries it.
 */
#include "platform/physics/physics_types.h"

#include "platform/core/errors.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace rim {

// Without a body the collider is dereferenced, so one of the two must be set.
SceneObject& Collision::gameObject() const {
    return rigidbody ? rigidbody->sceneObject() : collider->sceneObject();
}

Transform& Collision::transform() const {
    return gameObject().transform();
}

const ContactPoint& Collision::getContact(int index) const {
    // The limit is the filled count, not the array size: with two contacts, index 2 throws.
    if (index < 0 || index >= contactCount)
        throwIndexError(index, static_cast<size_t>(contactCount));
    return contacts[index];
}

Transform* RaycastHit::transform() const {
    if (rigidbody) return &rigidbody->transform();
    return collider ? &collider->transform() : nullptr;
}

}  // namespace rim
