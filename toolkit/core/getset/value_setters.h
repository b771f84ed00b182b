/*
 * Component declarations for writing a boolean, integer, string, vector or float variable without
 * code. Except in the float setter, awake stores the chosen moments from GetSelectedEnums in
 * selectedEnums, next to the flag mask they come from. An OnTrigger method or an enable or disable
 * hook is the way in, and TriggerSetValue is the step that writes.
 */
#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "toolkit/core/variables/enum_flags.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// One-value setters: at the chosen moments they schedule "TriggerSetValue" unless it is
// pending; the call copies the new value, read when it runs, into the target.

class G_AddSetBoolean : public rim::Component {
    RIM_OBJECT(G_AddSetBoolean)
public:
    // Numbered from 0 without gaps, so the count below is one more than the last value; a new
    // enumerator has to raise it too.
    enum class TimerEvent { Nothing = 0, OnEnable = 1, OnTrigger = 2 };
    static constexpr int kTimerEventCount = 3;

    EnumFlags<TimerEvent> selectTriggerEvent;
    float delayTime = 0.1f;
    rim::Ref<Var_Boolean> targetVariable;
    Reference_Boolean newValue;
    std::vector<int> selectedEnums;

    void awake() override { selectedEnums = GetSelectedEnums(); }
    void onEnable() override;
    std::vector<int> GetSelectedEnums() const;
    void OnTriggerSetBoolean();
    void TriggerSetValue();
};

class G_AddSetInteger : public rim::Component {
    RIM_OBJECT(G_AddSetInteger)
public:
    // OnDisable takes 2 here and pushes OnTrigger to 3, whereas in the boolean setter 2 means
    // OnTrigger. Stored selections therefore cannot be carried over between the two types.
    enum class TimerEvent { Nothing = 0, OnEnable = 1, OnDisable = 2, OnTrigger = 3 };
    static constexpr int kTimerEventCount = 4;

    EnumFlags<TimerEvent> selectTriggerEvent;
    float delayTime = 0.1f;
    rim::Ref<Var_Integer> targetVariable;
    Reference_Integer newValue;
    std::vector<int> selectedEnums;

    void awake() override { selectedEnums = GetSelectedEnums(); }
    void onEnable() override;
    void onDisable() override;
    std::vector<int> GetSelectedEnums() const;
    void OnTriggerSetInteger();
    void TriggerSetValue();
};

class G_AddSetString : public rim::Component {
    RIM_OBJECT(G_AddSetString)
public:
    enum class TimerEvent { Nothing = 0, OnEnable = 1, OnDisable = 2, OnTrigger = 3 };
    static constexpr int kTimerEventCount = 4;

    EnumFlags<TimerEvent> selectTriggerEvent;
    // The target is itself a Reference_String, while the other setters hold a rim::Ref to a
    // variable object.
    Reference_String targetVariable;
    Reference_String newValue;
    float triggerTime = 0.1f;
    std::vector<int> selectedEnums;

    void awake() override { selectedEnums = GetSelectedEnums(); }
    void onEnable() override;
    void onDisable() override;
    std::vector<int> GetSelectedEnums() const;
    void OnTriggerSetString();
    void TriggerSetValue();
};

class G_AddSetVector3 : public rim::Component {
    RIM_OBJECT(G_AddSetVector3)
public:
    enum class TimerEvent { Nothing = 0, OnEnable = 1, OnDisable = 2, OnTrigger = 3 };
    static constexpr int kTimerEventCount = 4;

    EnumFlags<TimerEvent> selectTriggerEvent;
    rim::Ref<Var_Vector3> targetVariable;
    Reference_Vector3 newValue;
    float triggerTime = 0.1f;
    std::vector<int> selectedEnums;

    void awake() override { selectedEnums = GetSelectedEnums(); }
    void onEnable() override;
    void onDisable() override;
    std::vector<int> GetSelectedEnums() const;
    void OnTriggerSetValue();
    void TriggerSetValue();
};

// Trigger only; selectTriggerEvent is not consulted.
class G_AddSetFloat : public rim::Component {
    RIM_OBJECT(G_AddSetFloat)
public:
    // A plain enum rather than flags, so there is no mask to unpack and no awake or selectedEnums.
    enum class TriggerEvent { Nothing = 0, OnTrigger = 1 };

    TriggerEvent selectTriggerEvent = TriggerEvent::Nothing;
    rim::Ref<Var_Float> targetVariable;
    Reference_Float newValue;
    // Starts at 0, while the delays of the other setters start at 0.1.
    float triggerTime = 0;

    void OnTriggerSetValue();
    void TriggerSetValue();
};

}  // namespace quorvel
