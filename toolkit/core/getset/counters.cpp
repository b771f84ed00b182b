/*
 * Adds a step to a variable or subtracts it, then runs an ActionList. Both component types forward
 * to the count template, which checks the settings, picks the base value and writes the result;
 * the step overloads supply the arithmetic for float and int.
 */
#include "toolkit/core/getset/counters.h"

#include <cstdint>

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

namespace {

float step(float a, float b, bool up) {
    return up ? a + b : a - b;
}

int step(int a, int b, bool up) {
    // Signed overflow is undefined in C++, so the sum is done unsigned: 2147483647 + 1 gives
    // 2147483648, which converts back to -2147483648.
    auto ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    return static_cast<int>(up ? ua + ub : ua - ub);
}

template <class C>
void count(C& c) {
    using CT = typename C::CounterType;
    using VT = typename C::VariableType;
    if (c.selectCounterType == CT::Nothing || c.selectUseVariable == VT::Nothing) return;
    if (c.selectCounterType != CT::Increment && c.selectCounterType != CT::Decrement) return;
    auto* variable = c.targetVariable.get();
    if (!variable) return;
    const bool up = c.selectCounterType == CT::Increment;
    if (c.selectUseVariable == VT::UseReference) {
        // The base is the variable's present value, so changes made elsewhere count; counter stays
        // untouched.
        variable->Value = step(variable->Value, c.targetValue.Value(), up);
    } else if (c.selectUseVariable == VT::UseLocal) {
        // The base is the private total and the variable is overwritten. With counter 0, a
        // variable at 10 and a step of 2, the first increment writes 2, not 12.
        c.counter = step(c.counter, c.targetValue.Value(), up);
        variable->Value = c.counter;
    } else {
        return;
    }
    // Reached only after a write; every refused setting has returned before this.
    c.targetEvents.invoke();
}

template <class T>
void describeCounter(rim::TypeBuilder<T>& t) {
    t.field("selectCounterType", &T::selectCounterType);
    t.field("selectUseVariable", &T::selectUseVariable);
    t.field("targetVariable", &T::targetVariable);
    t.field("targetValue", &T::targetValue);
    t.field("targetEvents", &T::targetEvents);
    t.hidden("counter", &T::counter);
    t.op("OnTriggerSetCounter", &T::OnTriggerSetCounter);
}

}  // namespace

RIM_ENUM_NAMES(G_AddSetCounterFloat::CounterType, "CounterType",
               ({{"Nothing", 0}, {"Increment", 1}, {"Decrement", 2}}));
RIM_ENUM_NAMES(G_AddSetCounterFloat::VariableType, "VariableType",
               ({{"Nothing", 0}, {"UseLocal", 1}, {"UseReference", 2}}));

RIM_REGISTER(G_AddSetCounterFloat, rim::Component, "Quorvel.GetSet.G_AddSetCounterFloat") {
    describeCounter(t);
}
RIM_REGISTER(G_AddSetCounterInteger, rim::Component, "Quorvel.GetSet.G_AddSetCounterInteger") {
    describeCounter(t);
}

void G_AddSetCounterFloat::OnTriggerSetCounter() {
    count(*this);
}
void G_AddSetCounterInteger::OnTriggerSetCounter() {
    count(*this);
}

}  // namespace quorvel
