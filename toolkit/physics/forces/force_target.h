#pragma once

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics2d/rigidbody2d.h"
#include "toolkit/core/variables/references.h"
#include "toolkit/physics/forces/force_axes.h"

namespace quorvel {

// Pushes the body of `target` along one of its axes on each call, one tick's worth of
// force, unless the body is already faster than the limit; then invokes its ActionList
// after a delay (calls within the delay share one invocation).
class G_AddForceTarget : public rim::Component {
    RIM_OBJECT(G_AddForceTarget)
public:
    using ForceType = ForceCall;
    using ApplyForceMode = ApplyForceMode3D;
    using ForceDirectionType = ForceDirection;

    rim::Ref<rim::SceneObject> target;
    ForceType selectForceType = ForceType::Nothing;
    ApplyForceMode selectForceMode = ApplyForceMode::Nothing;
    ForceDirectionType selectForceDirection = ForceDirectionType::Nothing;
    Reference_Float forceSmooth;
    Reference_Float maxVelocity;
    Reference_Vector3 targetPosition;
    float delayTime = 0;
    rim::ActionList targetEvents;
    rim::Ref<rim::Rigidbody> rigidBody;
    bool isEnableAddingForce = true;

    void onEnable() override;
    void OnTriggerAddingForce();
    void OnTriggerEnableAddingForce() { isEnableAddingForce = true; }
    void OnTriggerDisableAddingForce() { isEnableAddingForce = false; }
    void OnTriggerSetVelocityToZero();
    void OnTriggerEvents();
    void TriggerEvents();
};

// The 2D twin: four plane directions, the two 2D force modes, and a call that picks a
// random direction.
class G_AddForceTarget_2D : public rim::Component {
    RIM_OBJECT(G_AddForceTarget_2D)
public:
    using ForceType = ForceCall;
    using ApplyForceMode = ApplyForceMode2D;
    using ForceDirectionType = ForceDirection2D;

    rim::Ref<rim::SceneObject> target;
    ForceType selectForceType = ForceType::Nothing;
    ApplyForceMode selectForceMode = ApplyForceMode::Nothing;
    ForceDirectionType selectForceDirection = ForceDirectionType::Nothing;
    Reference_Float forceSmooth;
    Reference_Float maxVelocity;
    Reference_Vector3 targetPosition;
    float delayTime = 0;
    rim::ActionList targetEvents;
    rim::Ref<rim::Rigidbody2D> rigidBody;
    bool isEnableAddingForce = true;

    void onEnable() override;
    void OnTriggerAddingForce();
    void OnTriggerEnableAddingForce() { isEnableAddingForce = true; }
    void OnTriggerDisableAddingForce() { isEnableAddingForce = false; }
    void OnTriggerSetVelocityToZero();
    void OnTriggerEvents();
    void TriggerEvents();
    void OnTriggerChangeForceDirection();
};

}  // namespace quorvel
