#pragma once

#include "platform/core/engine.h"

namespace quorvel {

// Shared body of the lifecycle triggers: at its moment a trigger schedules "TriggerEvents"
// unless a call is pending, so the tick triggers fire about once per delayTime.
class LifecycleTrigger : public rim::Component {
public:
    float delayTime = 0.1f;
    rim::ActionList targetEvents;

    void OnTriggerEvents();
    void TriggerEvents();
};

class G_AddOnAwake : public LifecycleTrigger {
    RIM_OBJECT(G_AddOnAwake)
public:
    void awake() override { OnTriggerEvents(); }
};

class G_AddOnStart : public LifecycleTrigger {
    RIM_OBJECT(G_AddOnStart)
public:
    void start() override { OnTriggerEvents(); }
};

class G_AddOnEnable : public LifecycleTrigger {
    RIM_OBJECT(G_AddOnEnable)
public:
    void onEnable() override { OnTriggerEvents(); }
    void OnTriggerDisableListner();
};

class G_AddOnDisable : public LifecycleTrigger {
    RIM_OBJECT(G_AddOnDisable)
public:
    // The call outlives the disable: pending calls belong to the component.
    void onDisable() override { OnTriggerEvents(); }
};

class G_AddOnUpdate : public LifecycleTrigger {
    RIM_OBJECT(G_AddOnUpdate)
public:
    void update() override { OnTriggerEvents(); }
};

class G_AddOnFixedUpdate : public LifecycleTrigger {
    RIM_OBJECT(G_AddOnFixedUpdate)
public:
    void fixedUpdate() override { OnTriggerEvents(); }
};

class G_AddOnLateUpdate : public LifecycleTrigger {
    RIM_OBJECT(G_AddOnLateUpdate)
public:
    void lateUpdate() override { OnTriggerEvents(); }
};

}  // namespace quorvel
