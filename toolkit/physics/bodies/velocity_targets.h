/*
 * Declares two blocks that overwrite a body's velocity on request, one for 3D and one for 2D. Both
 * hold the same selections under the same member names, which lets one set of templates register
 * them and work out the velocity. The body is found when the block is enabled, so that must happen
 * before a request can have an effect.
 */
#pragma once

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics2d/rigidbody2d.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

enum class VelocitySpace { Nothing = 0, Local = 1, World = 2 };
enum class VelocityDirection {
    Nothing = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    Forward = 5,
    Backward = 6
};
// The first four numbers match VelocityDirection, which lets both blocks use the same table of
// unit vectors.
enum class VelocityDirection2D { Nothing = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// Replaces the body's velocity by a fixed unit direction times a speed, in world space or
// turned by this component's own object. Not scaled by the tick.
class G_AddVelocityTarget : public rim::Component {
    RIM_OBJECT(G_AddVelocityTarget)
public:
    using SimulationSpace = VelocitySpace;
    using ForceDirectionType = VelocityDirection;

    rim::Ref<rim::SceneObject> target;
    // While this or selectDirection is Nothing, OnTriggerAddingVelocity leaves the body's velocity
    // as it is.
    SimulationSpace selectSimulationSpace = SimulationSpace::Nothing;
    ForceDirectionType selectDirection = ForceDirectionType::Nothing;
    Reference_Float velocitySmooth;
    rim::Ref<rim::Rigidbody> rigidbody;
    // This switch gates OnTriggerAddingVelocity but not OnTriggerSetVelocityToZero, so a block can
    // still stop the body while adding is disabled.
    bool isEnableAddingVelocity = true;

    void onEnable() override;
    void OnTriggerAddingVelocity();
    void OnTriggerEnableAddingVelocity() { isEnableAddingVelocity = true; }
    void OnTriggerDisableAddingVelocity() { isEnableAddingVelocity = false; }
    void OnTriggerSetVelocityToZero();
};

// The 2D twin: the velocity in the plane, four directions.
class G_AddVelocityTarget_2D : public rim::Component {
    RIM_OBJECT(G_AddVelocityTarget_2D)
public:
    using SimulationSpace = VelocitySpace;
    using ForceDirectionType = VelocityDirection2D;

    rim::Ref<rim::SceneObject> target;
    SimulationSpace selectSimulationSpace = SimulationSpace::Nothing;
    ForceDirectionType selectDirection = ForceDirectionType::Nothing;
    Reference_Float velocitySmooth;
    rim::Ref<rim::Rigidbody2D> rigidbody;
    bool isEnableAddingVelocity = true;

    void onEnable() override;
    void OnTriggerAddingVelocity();
    void OnTriggerEnableAddingVelocity() { isEnableAddingVelocity = true; }
    void OnTriggerDisableAddingVelocity() { isEnableAddingVelocity = false; }
    void OnTriggerSetVelocityToZero();
};

}  // namespace quorvel
