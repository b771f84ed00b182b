#pragma once

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// One-shot transform setters: a designer-bound call schedules "TriggerSetValue" after the
// delay unless one is pending; the set reads its inputs when it runs.

class G_AddSetPosition : public rim::Component {
    RIM_OBJECT(G_AddSetPosition)
public:
    enum class TimerEvent { Nothing = 0, OnTrigger = 1 };
    enum class SetPositionType { Nothing = 0, WorldPosition = 1, LocalPosition = 2 };
    enum class PositionInputType { Nothing = 0, UseValue = 1, UseTarget = 2 };

    TimerEvent selectTriggerEvent = TimerEvent::Nothing;
    float delayTime = 0.1f;
    rim::Ref<rim::SceneObject> target;
    SetPositionType selectSetPositionType = SetPositionType::Nothing;
    PositionInputType selectPositionInputType = PositionInputType::Nothing;
    Reference_Vector3 newValue;
    rim::Ref<rim::SceneObject> targetObject;
    Reference_Vector3 offset;

    void OnTriggerSetPosition();
    void TriggerSetValue();
};

// Like G_AddSetPosition without an offset; a value input lands on z = 0.
class G_AddSetPosition2D : public rim::Component {
    RIM_OBJECT(G_AddSetPosition2D)
public:
    using TimerEvent = G_AddSetPosition::TimerEvent;
    using SetPositionType = G_AddSetPosition::SetPositionType;
    using PositionInputType = G_AddSetPosition::PositionInputType;

    TimerEvent selectTriggerEvent = TimerEvent::Nothing;
    float delayTime = 0.1f;
    rim::Ref<rim::SceneObject> target;
    SetPositionType selectSetPositionType = SetPositionType::Nothing;
    PositionInputType selectPositionInputType = PositionInputType::Nothing;
    Reference_Vector2 newValue;
    rim::Ref<rim::SceneObject> targetObject;

    void OnTriggerSetPosition();
    void TriggerSetValue();
};

class G_AddSetRotation : public rim::Component {
    RIM_OBJECT(G_AddSetRotation)
public:
    enum class TriggerEvent { Nothing = 0, OnTrigger = 1 };
    enum class SetRotationType { Nothing = 0, WorldRotation = 1, LocalRotation = 2 };
    enum class RotationInputType { Nothing = 0, UseValue = 1, UseTarget = 2 };

    TriggerEvent selectTriggerEvent = TriggerEvent::Nothing;
    float delayTime = 0.1f;
    rim::Ref<rim::SceneObject> target;
    SetRotationType selectSetRotationType = SetRotationType::Nothing;
    RotationInputType selectRotationInputType = RotationInputType::Nothing;
    Reference_Vector3 newValue;  // Euler angles in degrees
    rim::Ref<rim::SceneObject> targetObject;

    void OnTriggerSetRotation();
    void TriggerSetValue();
};

class G_AddSetScale : public rim::Component {
    RIM_OBJECT(G_AddSetScale)
public:
    using TimerEvent = G_AddSetPosition::TimerEvent;

    TimerEvent selectTriggerEvent = TimerEvent::Nothing;
    float delayTime = 0.1f;
    rim::Ref<rim::SceneObject> target;
    Reference_Vector3 newValue;

    void OnTriggerSetScale();
    void TriggerSetValue();
};

// Placeholders of the family: no fields, nothing happens at start or on ticks.
class G_AddSetAngle : public rim::Component {
    RIM_OBJECT(G_AddSetAngle)
};
class G_AddSetTransfrom : public rim::Component {
    RIM_OBJECT(G_AddSetTransfrom)
};

// Its fields are kept for scenes that set them; nothing reads them.
class G_AddSetPointToPercentage : public rim::Component {
    RIM_OBJECT(G_AddSetPointToPercentage)
public:
    enum class TriggerEvent { Nothing = 0, OnUpdate = 1 };

    TriggerEvent selectTriggerEvent = TriggerEvent::Nothing;
    Reference_Float lerpTime;
    Reference_Float minValue;
    Reference_Float maxValue;
};

}  // namespace quorvel
