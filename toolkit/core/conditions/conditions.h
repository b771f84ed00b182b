#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Branch blocks: a check compares two references and, when it holds, schedules
// "TriggerEvents" after the delay. No is-scheduled guard: every holding check fires.

class G_AddConditionBoolean : public rim::Component {
    RIM_OBJECT(G_AddConditionBoolean)
public:
    Reference_Boolean target_1;
    Reference_Boolean target_2;
    Reference_Float delayTime;
    rim::ActionList targetEvents;

    void OnTriggerCheckBoolean();
    void TriggerEvents();
};

// The float blocks store the comparison as its number 0..4, as the integer block does; the
// bits of that number are only listed and logged on wake.
class FloatCondition : public rim::Component {
public:
    enum class ConditionType {
        Less_Than_Target_2 = 0,
        Greater_Than_Target_2 = 1,
        Equals_Target_2 = 2,
        Less_Or_Equals_Target_2 = 3,
        Greater_Or_Equals_Target_2 = 4,
    };

    Reference_Float target_1;
    ConditionType selectCondition = ConditionType::Less_Than_Target_2;
    Reference_Float target_2;
    Reference_Float delayTime;
    rim::ActionList targetEvents;
    std::vector<int> selectedEnum;

    void awake() override { GetSelectedEnum(selectCondition); }
    // Reads the component's own selectCondition; the argument is not used.
    void GetSelectedEnum(ConditionType selectedConditions);
    void OnTriggerCheckFloat();
    void TriggerEvents();
};

class G_AddConditionFloat : public FloatCondition {
    RIM_OBJECT(G_AddConditionFloat)
};

class G_AddConditionIF : public FloatCondition {
    RIM_OBJECT(G_AddConditionIF)
};

class G_AddConditionInteger : public rim::Component {
    RIM_OBJECT(G_AddConditionInteger)
public:
    enum class ConditionType {
        LessThan_Target_2 = 0,
        GreaterThan_Target_2 = 1,
        Equals_Target_2 = 2,
        LessOrEquals_Target_2 = 3,
        GreaterOrEquals_Target_2 = 4,
    };

    Reference_Integer target_1;
    ConditionType selectCondition = ConditionType::LessThan_Target_2;
    Reference_Integer target_2;
    Reference_Float delayTime;
    rim::ActionList targetEvents;

    void OnTriggerCheckInteger();
    void TriggerEvents();
};

// No fields and no behaviour.
class G_AddConditionString : public rim::Component {
    RIM_OBJECT(G_AddConditionString)
};

}  // namespace quorvel
