#pragma once

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics2d/rigidbody2d.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Changes the physical settings of the body of `target` on demand.
class G_AddRigidbody : public rim::Component {
    RIM_OBJECT(G_AddRigidbody)
public:
    rim::Ref<rim::SceneObject> target;
    Reference_Float massValue;
    Reference_Float dragValue;
    Reference_Float angularDragValue;
    rim::Ref<rim::Rigidbody> targetRigidbody;

    void awake() override;
    void OnTriggerSetTargetMass();
    void OnTriggerSetTargetDrag();
    void OnTriggerSetTargetAngularDrag();
    void OnTriggerSetTargetGravity(bool value);
    void OnTriggerSetTargetIsKinematic(bool value);
};

// Registered outside the toolkit's namespaces, as scene files name it: locks a 2D body's
// rotation on wake, clearing any position lock.
class G_AddFreezeRotation_2D : public rim::Component {
    RIM_OBJECT(G_AddFreezeRotation_2D)
public:
    rim::Ref<rim::SceneObject> target;

    void awake() override;
};

}  // namespace quorvel
