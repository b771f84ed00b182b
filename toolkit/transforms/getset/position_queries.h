#pragma once

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Read a scene object's position or rotation into a Var_Vector3 on a delayed trigger
// ("TriggerGetValue", not while one is pending).

class G_AddGetPosition : public rim::Component {
    RIM_OBJECT(G_AddGetPosition)
public:
    enum class TimerEvent { Nothing = 0, OnTrigger = 1 };
    enum class SetPositionType { Nothing = 0, WorldPosition = 1, LocalPosition = 2 };
    enum class PositionInputType { Nothing = 0, UseTag = 1, UseTarget = 2 };

    TimerEvent selectTriggerEvent = TimerEvent::Nothing;
    SetPositionType selectGetPositionType = SetPositionType::Nothing;
    float delayTime = 0.1f;
    rim::Ref<Var_Vector3> targetVariable;
    PositionInputType selectPositionInputType = PositionInputType::Nothing;
    Reference_String targetTag;
    rim::Ref<rim::SceneObject> targetObject;

    void OnTriggerGetPosition();
    void TriggerGetValue();
};

class G_AddGetRotation : public rim::Component {
    RIM_OBJECT(G_AddGetRotation)
public:
    using TimerEvent = G_AddGetPosition::TimerEvent;
    enum class SetPositionType { Nothing = 0, WorldRotation = 1, LocalRotation = 2 };
    using PositionInputType = G_AddGetPosition::PositionInputType;

    TimerEvent selectTriggerEvent = TimerEvent::Nothing;
    SetPositionType selectGetRotationType = SetPositionType::Nothing;
    float delayTime = 0.1f;
    rim::Ref<Var_Vector3> targetVariable;  // Euler angles in degrees
    PositionInputType selectPositionInputType = PositionInputType::Nothing;
    Reference_String targetTag;
    rim::Ref<rim::SceneObject> targetObject;

    void OnTriggerGetRotation();
    void TriggerGetValue();
};

// A placeholder of the family: no fields, nothing happens at start or on ticks.
class G_AddGetPositionTarget : public rim::Component {
    RIM_OBJECT(G_AddGetPositionTarget)
};

// The next position from a list of markers, in order or at random.
class G_AddGetPositionFromList : public rim::Component {
    RIM_OBJECT(G_AddGetPositionFromList)
public:
    enum class CreateEventType {
        Nothing = 0,
        OnEnable = 1,
        OnAwake = 2,
        OnStart = 3,
        OnTrigger = 4
    };
    enum class PositionIndex { Nothing = 0, LinearPosition = 1, RandomPosition = 2 };

    CreateEventType selectEventType = CreateEventType::Nothing;
    PositionIndex selectPositionType = PositionIndex::Nothing;
    Reference_Vector3 newPosition;
    std::vector<rim::Ref<rim::SceneObject>> targetPositionList;
    int indexCounter = 0;  // never reset or wrapped

    void awake() override;
    void onEnable() override;
    void start() override;
    void OnTriggerGetNewPosition();
    void TriggerSetNewPosition();
};

}  // namespace quorvel
