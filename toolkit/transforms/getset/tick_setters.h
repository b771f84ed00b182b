#pragma once

#include <cstdint>

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Setters that act on every frame tick (look-at, eased angles, swinging, parallax), and
// the layer setter that acts once on wake.

class G_AddSetLookAtTarget : public rim::Component {
    RIM_OBJECT(G_AddSetLookAtTarget)
public:
    enum class targetType { Nothing = 0, UseTag = 1, UseObject = 2 };

    rim::Ref<rim::SceneObject> target;  // the object that turns
    targetType selectTargetType = targetType::Nothing;
    rim::Ref<rim::SceneObject> targetObject;
    Reference_String targetTag;
    rim::Ref<rim::Transform> targetToLookAt;  // resolved when enabled

    void onEnable() override;
    void update() override;
};

class G_AddSetLerpAngle : public rim::Component {
    RIM_OBJECT(G_AddSetLerpAngle)
public:
    enum class TriggerEvent { Nothing = 0, OnUpdate = 1 };
    enum class VariableType { Nothing = 0, SingleVariable = 1, SeperateVariable = 2 };

    TriggerEvent selectTriggerEvent = TriggerEvent::Nothing;
    float transitionTime = 0;  // per second
    rim::Ref<rim::SceneObject> target;
    VariableType selectInputVariable = VariableType::Nothing;
    Reference_Vector3 targetAngle;
    Reference_Float targetAngleX;
    Reference_Float targetAngleY;
    Reference_Float targetAngleZ;
    rim::Vec3 currentAngle;  // degrees, not wrapped

    void onEnable() override;
    void update() override;
};

class G_AddSetRotationRepeat : public rim::Component {
    RIM_OBJECT(G_AddSetRotationRepeat)
public:
    enum class RotatoinDirection { Nothing = 0, DirectionX = 1, DirectionY = 2, DirectionZ = 3 };

    rim::Ref<rim::SceneObject> target;
    Reference_Float rotationSmooth;
    RotatoinDirection selectRotatoinDirection = RotatoinDirection::Nothing;

    void update() override;
};

// Moves its target with a share of the camera's x and jumps the start by twice the width of
// the sprite on its own object once the camera has gone past, so strips tile endlessly.
class G_AddSetParallax_2D : public rim::Component {
    RIM_OBJECT(G_AddSetParallax_2D)
public:
    rim::Ref<rim::SceneObject> target;
    rim::Ref<rim::SceneObject> mainCam;
    Reference_Float parallaxEffect;
    float startPosition = 0;
    float targetLength = 0;

    void awake() override;
    void update() override;
};

class G_AddSetLayaring : public rim::Component {
    RIM_OBJECT(G_AddSetLayaring)
public:
    int32_t selectLayer = 0;  // layer mask

    // The highest layer of the mask; 0 or negative masks give 31.
    static int GetSelectedLayerIndex(int bitmask);
    void awake() override;
};

}  // namespace quorvel
