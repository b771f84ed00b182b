#pragma once

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Steps a variable up or down, from its own value or from a private running total, and
// invokes the ActionList at once after each change.

class G_AddSetCounterFloat : public rim::Component {
    RIM_OBJECT(G_AddSetCounterFloat)
public:
    enum class CounterType { Nothing = 0, Increment = 1, Decrement = 2 };
    enum class VariableType { Nothing = 0, UseLocal = 1, UseReference = 2 };

    CounterType selectCounterType = CounterType::Nothing;
    VariableType selectUseVariable = VariableType::Nothing;
    rim::Ref<Var_Float> targetVariable;
    Reference_Float targetValue;
    rim::ActionList targetEvents;
    float counter = 0;

    void OnTriggerSetCounter();
};

class G_AddSetCounterInteger : public rim::Component {
    RIM_OBJECT(G_AddSetCounterInteger)
public:
    using CounterType = G_AddSetCounterFloat::CounterType;
    using VariableType = G_AddSetCounterFloat::VariableType;

    CounterType selectCounterType = CounterType::Nothing;
    VariableType selectUseVariable = VariableType::Nothing;
    rim::Ref<Var_Integer> targetVariable;
    Reference_Integer targetValue;
    rim::ActionList targetEvents;
    int counter = 0;  // wraps around as 32-bit two's complement

    void OnTriggerSetCounter();
};

}  // namespace quorvel
