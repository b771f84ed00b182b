#pragma once

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Writes a uniformly drawn integer in [min, max) at once, then schedules its ActionList.
class G_AddSetRandomInteger : public rim::Component {
    RIM_OBJECT(G_AddSetRandomInteger)
public:
    Reference_Integer minValue;
    Reference_Integer maxValue;
    Reference_Integer targetInteger;
    float delayTime = 0;
    rim::ActionList targetEvents;

    void OnTriggerSetRandomInteger();
    void TriggerEvents();
};

// calculatedValue := currentValue * 100 / maximumValue / devidedValue, unchecked.
class G_AddSetNumberToPercent : public rim::Component {
    RIM_OBJECT(G_AddSetNumberToPercent)
public:
    enum class TriggerEvent { Nothing = 0, OnTrigger = 1 };

    TriggerEvent selectTriggerEvent = TriggerEvent::Nothing;  // not consulted
    Reference_Float currentValue;
    Reference_Float maximumValue;
    Reference_Float devidedValue;
    Reference_Float calculatedValue;

    void OnTriggerCalculatePercentage();
};

// Moves a float from currentValue to targetValue in the frame tick, the ratio growing by
// 0.5 per second of game time, and invokes its ActionList once when it arrives.
class G_AddSetMathLerpFloat : public rim::Component {
    RIM_OBJECT(G_AddSetMathLerpFloat)
public:
    enum class TriggerEvent { Nothing = 0, OnTrigger = 1 };

    TriggerEvent selectTriggerEvent = TriggerEvent::Nothing;
    Reference_Float targetVariable;
    Reference_Float currentValue;
    Reference_Float targetValue;
    Reference_Float lerpTime;
    rim::ActionList targetEvents;
    bool isEnableLerp = false;
    float targetTime = 0;

    void update() override;
    void OnTriggerLerpValue();
};

// No fields and no behaviour.
class G_AddSetMathLerpInteger : public rim::Component {
    RIM_OBJECT(G_AddSetMathLerpInteger)
};

// Passes a trigger on after a delay when its condition reads true.
class G_AddSetTriggerEvents : public rim::Component {
    RIM_OBJECT(G_AddSetTriggerEvents)
public:
    Reference_Float delayTime;
    Reference_Boolean triggerCondition;
    rim::ActionList triggerEvents;

    void OnTriggerTargetEvents();
    void OnTriggerDisableListner();
    void TriggerEvents();
};

}  // namespace quorvel
