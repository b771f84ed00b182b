/*
 * Compares two referenced values and, when the comparison holds, runs a list of actions after a
 * delay. Each check reads its references at the moment it is called, then schedules
 * "TriggerEvents" by name, which invokes the actions. The registrations expose fields and
 * operations under string names, and the scheduled name must stay equal to the registered one. The
 * float blocks share one implementation and one registration helper.
 */
#include "toolkit/core/conditions/conditions.h"

#include <string>

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

namespace {

// 0 a < b, 1 a > b, 2 a = b (exact), 3 a <= b, 4 a >= b; any other number never holds.
template <class V>
bool compare(int condition, V a, V b) {
    // With a NaN operand every case is false, equality included, so such a check never fires.
    switch (condition) {
        case 0:
            return a < b;
        case 1:
            return a > b;
        case 2:
            return a == b;
        case 3:
            return a <= b;
        case 4:
            return a >= b;
        default:
            return false;
    }
}

// Registers the shared members once for each concrete float block, so both expose the same names.
template <class T>
void describeFloatCondition(rim::TypeBuilder<T>& t) {
    t.field("target_1", &T::target_1);
    t.field("selectCondition", &T::selectCondition);
    t.field("target_2", &T::target_2);
    t.field("delayTime", &T::delayTime);
    t.field("targetEvents", &T::targetEvents);
    t.hidden("selectedEnum", &T::selectedEnum);
    // A pointer to an inherited method has the base class's type, so the cast turns it into one of
    // T's.
    t.op("OnTriggerCheckFloat", static_cast<void (T::*)()>(&T::OnTriggerCheckFloat));
    t.op("TriggerEvents", static_cast<void (T::*)()>(&T::TriggerEvents));
}

}  // namespace

// The names differ from the integer block's in their underscores, but the numbers match, and the
// comparison works on the numbers.
RIM_ENUM_NAMES(FloatCondition::ConditionType, "ConditionType",
               ({{"Less_Than_Target_2", 0},
                 {"Greater_Than_Target_2", 1},
                 {"Equals_Target_2", 2},
                 {"Less_Or_Equals_Target_2", 3},
                 {"Greater_Or_Equals_Target_2", 4}}));
RIM_ENUM_NAMES(G_AddConditionInteger::ConditionType, "ConditionType",
               ({{"LessThan_Target_2", 0},
                 {"GreaterThan_Target_2", 1},
                 {"Equals_Target_2", 2},
                 {"LessOrEquals_Target_2", 3},
                 {"GreaterOrEquals_Target_2", 4}}));

RIM_REGISTER(G_AddConditionBoolean, rim::Component, "Quorvel.Conditions.G_AddConditionBoolean") {
    t.field("target_1", &G_AddConditionBoolean::target_1);
    t.field("target_2", &G_AddConditionBoolean::target_2);
    t.field("delayTime", &G_AddConditionBoolean::delayTime);
    t.field("targetEvents", &G_AddConditionBoolean::targetEvents);
    t.op("OnTriggerCheckBoolean", &G_AddConditionBoolean::OnTriggerCheckBoolean);
    t.op("TriggerEvents", &G_AddConditionBoolean::TriggerEvents);
}
RIM_REGISTER(G_AddConditionFloat, rim::Component, "Quorvel.Conditions.G_AddConditionFloat") {
    describeFloatCondition(t);
}
RIM_REGISTER(G_AddConditionIF, rim::Component, "Quorvel.Conditions.G_AddConditionIF") {
    describeFloatCondition(t);
}
RIM_REGISTER(G_AddConditionInteger, rim::Component, "Quorvel.Conditions.G_AddConditionInteger") {
    t.field("target_1", &G_AddConditionInteger::target_1);
    t.field("selectCondition", &G_AddConditionInteger::selectCondition);
    t.field("target_2", &G_AddConditionInteger::target_2);
    t.field("delayTime", &G_AddConditionInteger::delayTime);
    t.field("targetEvents", &G_AddConditionInteger::targetEvents);
    t.op("OnTriggerCheckInteger", &G_AddConditionInteger::OnTriggerCheckInteger);
    t.op("TriggerEvents", &G_AddConditionInteger::TriggerEvents);
}
RIM_REGISTER(G_AddConditionString, rim::Component, "G_AddConditionString") {}

void G_AddConditionBoolean::OnTriggerCheckBoolean() {
    bool a = target_1.Value();
    bool b = target_2.Value();
    // Two false values are equal too, so they fire just as two true ones do. The delay is read
    // now, and later changes to it do not move this call.
    if (a == b) invoke("TriggerEvents", delayTime.Value());
}

// The values are not compared again here, so a change during the delay does not cancel the
// actions.
void G_AddConditionBoolean::TriggerEvents() {
    targetEvents.invoke();
}

void FloatCondition::GetSelectedEnum(ConditionType) {
    // Seven bit positions, although the enum has five enumerators.
    const auto bits = static_cast<uint32_t>(selectCondition);
    // Lists the set bits of the number, not the chosen comparison: 3 (less or equal) gives 0 and
    // 1, 4 gives 2, and 0 gives nothing. The check itself does not use this list.
    for (int i = 0; i <= 6; ++i)
        if (bits & (1u << i)) {
            selectedEnum.push_back(i);
            rim::Log::info("Selected: " + std::to_string(i));
        }
}

void FloatCondition::OnTriggerCheckFloat() {
    float a = target_1.Value();
    float b = target_2.Value();
    // The stored number picks the operator, with the first target on the left: 1 with targets 5
    // and 3 asks 5 > 3 and fires.
    if (compare(static_cast<int>(selectCondition), a, b))
        invoke("TriggerEvents", delayTime.Value());
}

void FloatCondition::TriggerEvents() {
    targetEvents.invoke();
}

void G_AddConditionInteger::OnTriggerCheckInteger() {
    int a = target_1.Value();
    int b = target_2.Value();
    // Both values stay integers, so large ones are compared exactly, with no rounding through
    // float.
    if (compare(static_cast<int>(selectCondition), a, b))
        invoke("TriggerEvents", delayTime.Value());
}

void G_AddConditionInteger::TriggerEvents() {
    targetEvents.invoke();
}

}  // namespace quorvel
