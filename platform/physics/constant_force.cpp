/*
 * Looks the body up afresh on each fixed tick, so reparenting the object redirects the push
 * without any cached pointer to refresh.
 */
#include "platform/physics/constant_force.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/rigidbody.h"

namespace rim {

RIM_REGISTER(ConstantForce, Component, "ConstantForce") {
    t.field("force", &ConstantForce::force);
}

Rigidbody* ConstantForce::attachedRigidbody() const {
    return sceneObject().getComponentInParent<Rigidbody>();
}

void ConstantForce::fixedUpdate() {
    Rigidbody* body = attachedRigidbody();
    // No body above, or a disabled one, means no push.
    if (body && body->isActiveAndEnabled()) body->addForce(force, ForceMode::Force);
}

}  // namespace rim
