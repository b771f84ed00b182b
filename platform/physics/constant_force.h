#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rim {

class Rigidbody;

// Pushes a body with a steady world-space force every physics tick while it is active and
// enabled. The body is the one its object belongs to: a Rigidbody on the object itself or
// on the nearest parent, as with colliders, so a child object switched on and off can
// switch one push of a body on and off.
class ConstantForce : public Component {
    RIM_OBJECT(ConstantForce)
public:
    Vec3 force;

    Rigidbody* attachedRigidbody() const;
    void fixedUpdate() override;
};

}  // namespace rim
