#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Activates designer-listed objects after a delay: all, one by one in a cycle, or one by
// index; then invokes its ActionList.
class G_AddSetActive : public rim::Component {
    RIM_OBJECT(G_AddSetActive)
public:
    enum class ActivateType {
        Nothing = 0,
        ActivateAll = 1,
        ActivateOneByOne = 2,
        ActivateByIndex = 3
    };

    ActivateType selectActivateType = ActivateType::Nothing;
    Reference_Integer targetIndex;
    float delayTime = 0.1f;
    std::vector<rim::Ref<rim::SceneObject>> targetObjectList;
    rim::ActionList targetEvents;
    int activateIndex = 0;

    void OnTriggerActivateTargets();
    void OnTriggerResetTargets();
    void TriggerActivateAllTargets();
};

// Deactivates designer-listed objects after a delay, invoking its ActionList first.
class G_AddSetDeactive : public rim::Component {
    RIM_OBJECT(G_AddSetDeactive)
public:
    enum class TimerEvent { Nothing = 0, OnTrigger = 1 };

    TimerEvent selectTriggerEvent = TimerEvent::Nothing;
    Reference_Float delayTime;
    std::vector<rim::Ref<rim::SceneObject>> targetObjectList;
    rim::ActionList targetEvents;

    void OnTriggerDeactivateTargets();
    void OnTriggerResetTargets();
    void OnTriggerCancelInvoke();
    void TriggerDeactivateAllTargets();
};

}  // namespace quorvel
