/*
 * Declares two components that push a group of rigid bodies and differ in how many bodies one
 * trigger reaches. Both take scene objects as input, derive the bodies from them on start, and
 * consult an on/off switch before adding force. Start has to run before a trigger can find a body
 * to push.
 */
#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "toolkit/core/variables/references.h"
#include "toolkit/physics/forces/force_axes.h"

namespace quorvel {

// Pushes every listed body at once, each along its own object's axis. The bodies are
// collected once, on start.
class G_AddForceTargets : public rim::Component {
    RIM_OBJECT(G_AddForceTargets)
public:
    using ApplyForceMode = ApplyForceMode3D;
    using ForceDirectionType = ForceDirection;

    std::vector<rim::Ref<rim::SceneObject>> targetList;
    ForceDirectionType selectForceDirection = ForceDirectionType::Nothing;
    ApplyForceMode selectForceMode = ApplyForceMode::Nothing;
    Reference_Float forceSmooth;
    // Filled by start in the order of targetList, but without the objects that have no body, so
    // indices can differ: A, B, C with no body on B becomes A, C.
    std::vector<rim::Ref<rim::Rigidbody>> rigidBodyList;
    bool isEnableAddingForce = true;

    void start() override;
    void OnTriggerAddingForce();
    void OnTriggerEnableAddingForce() { isEnableAddingForce = true; }
    void OnTriggerDisableAddingForce() { isEnableAddingForce = false; }
};

// Pushes the listed bodies one per call, in turn: 0, 1, ..., n-1, 0, ...
class G_AddForceCycle : public rim::Component {
    RIM_OBJECT(G_AddForceCycle)
public:
    using ApplyForceMode = ApplyForceMode3D;
    using ForceDirectionType = ForceDirection;

    std::vector<rim::Ref<rim::SceneObject>> targetList;
    ForceDirectionType selectForceDirection = ForceDirectionType::Nothing;
    ApplyForceMode selectForceMode = ApplyForceMode::Nothing;
    Reference_Float forceSmooth;
    std::vector<rim::Ref<rim::Rigidbody>> rigidBodyList;
    // Index in rigidBodyList, not in targetList, of the body the next successful call pushes.
    int counter = 0;
    bool isEnableAddingForce = true;

    void start() override;
    void OnTriggerAddingForce();
    void OnTriggerEnableAddingForce() { isEnableAddingForce = true; }
    void OnTriggerDisableAddingForce() { isEnableAddingForce = false; }
};

}  // namespace quorvel
