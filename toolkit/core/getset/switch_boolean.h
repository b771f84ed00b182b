#pragma once

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// A two-way switch: each switch flips it and schedules the positive or the negative
// ActionList. Reset from initialValue at every enable.
class G_AddSetSwitchBoolean : public rim::Component {
    RIM_OBJECT(G_AddSetSwitchBoolean)
public:
    enum class TimerEvent { Nothing = 0, OnTrigger = 1 };
    // Numbered the other way round from the counters' VariableType.
    enum class VariableType { Nothing = 0, UseReference = 1, UseLocal = 2 };

    TimerEvent selectTriggerEvent = TimerEvent::Nothing;
    VariableType selectVariableType = VariableType::Nothing;
    Reference_Boolean targetVariable;
    bool initialValue = false;
    Reference_Float delayTime;
    rim::ActionList targetPositiveEvents;
    rim::ActionList targetNegativeEvents;
    rim::ActionList targetPositiveGroupEvents;
    rim::ActionList targetNegativeGroupEvents;
    bool isActive = false;

    void onEnable() override;
    void OnTriggerSwitchValue();
    void OnTriggerGroupOffEvents();
    void TriggerPositiveEvents();
    void TriggerNegativeEvents();

private:
    void scheduleFor(bool on);
};

}  // namespace quorvel
