/*
 * Tests the counter blocks and the boolean switch, which change a value and then call events. A
 * counter keeps its own total or works on the variable directly, depending on its mode, and calls
 * back inside the trigger, so its tests need no world step. A switch flips its state and schedules
 * the positive or negative events for the new state. It also does this when enabled: it first
 * takes the opposite of the initial value and then switches, so an ordinary switch has one answer
 * pending before a test triggers it.
 */
#include <climits>

#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/getset/counters.h"
#include "toolkit/core/getset/switch_boolean.h"

namespace quorvel {
namespace {

using CT = G_AddSetCounterFloat::CounterType;
using VT = G_AddSetCounterFloat::VariableType;

// One row of the counter table: the mode to run, the variable's value before it, and the results
// expected with a step of 2.
struct CounterCase {
    const char* name;
    CT type;
    VT mode;
    float before;
    std::vector<float> after;  // the variable after each of three counts
};

class FloatCounter : public ::testing::TestWithParam<CounterCase> {};

TEST_P(FloatCounter, CountsAndCallsBackAtOnce) {
    const CounterCase& c = GetParam();
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    Var_Float v;
    v.Value = c.before;
    auto& counter = w.make<G_AddSetCounterFloat>("counter");
    counter.selectCounterType = c.type;
    counter.selectUseVariable = c.mode;
    counter.targetVariable = &v;
    counter.targetValue.setConstant(2);
    testing::bind(counter.targetEvents, p);
    for (size_t i = 0; i < c.after.size(); ++i) {
        counter.OnTriggerSetCounter();
        // Exact float comparison is fine here because the totals are small whole numbers.
        EXPECT_EQ(v.Value, c.after[i]) << i;
        // No frame is stepped in this loop, so a scheduled callback would leave the hit count at
        // 0.
        EXPECT_EQ(p.hits(), static_cast<int>(i) + 1);  // in the same call
    }
}

// Local mode counts from the block's own 0 and overwrites the variable, so 100 becomes 2, 4, 6.
// Reference mode starts from the variable, so 100 becomes 102, 104, 106. The names become part of
// the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, FloatCounter,
    ::testing::Values(
        CounterCase{"LocalUp", CT::Increment, VT::UseLocal, 100, {2, 4, 6}},
        CounterCase{"ReferenceUp", CT::Increment, VT::UseReference, 100, {102, 104, 106}},
        CounterCase{"LocalDown", CT::Decrement, VT::UseLocal, 100, {-2, -4, -6}},
        CounterCase{"ReferenceDown", CT::Decrement, VT::UseReference, 1, {-1, -3, -5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Counter, InertWithoutModeOrVariable) {
    const struct {
        CT type;
        VT mode;
        bool variable;
    } cases[] = {{CT::Increment, VT::Nothing, true},
                 {CT::Nothing, VT::UseLocal, true},
                 {CT::Increment, VT::UseLocal, false},
                 {CT::Decrement, VT::UseReference, false}};
    for (const auto& c : cases) {
        rim::testing::TestWorld w;
        testing::Probe& p = testing::makeProbe(w);
        Var_Integer v;
        v.Value = 7;
        auto& counter = w.make<G_AddSetCounterInteger>("counter");
        counter.selectCounterType = c.type;
        counter.selectUseVariable = c.mode;
        // The last two cases leave the variable unset. The trigger is called directly, so it has
        // to return quietly: an exception would fail the test.
        if (c.variable) counter.targetVariable = &v;
        counter.targetValue.setConstant(1);
        testing::bind(counter.targetEvents, p);
        counter.OnTriggerSetCounter();
        EXPECT_EQ(v.Value, 7);
        // The block's own total must stay untouched as well, or a later valid count in local mode
        // would start from the wrong number.
        EXPECT_EQ(counter.counter, 0);
        EXPECT_EQ(p.hits(), 0);
    }
}

// INT_MAX plus 1 gives INT_MIN, and taking 1 away leads back. Overflow of a signed int is
// undefined in C++, so a plain int addition in the counter would not guarantee this result.
TEST(Counter, IntegerWrapsAround) {
    rim::testing::TestWorld w;
    Var_Integer v;
    v.Value = INT_MAX;
    auto& counter = w.make<G_AddSetCounterInteger>("counter");
    counter.selectCounterType = CT::Increment;
    counter.selectUseVariable = VT::UseReference;
    counter.targetVariable = &v;
    counter.targetValue.setConstant(1);
    counter.OnTriggerSetCounter();
    EXPECT_EQ(v.Value, INT_MIN);
    counter.selectCounterType = CT::Decrement;
    counter.OnTriggerSetCounter();
    EXPECT_EQ(v.Value, INT_MAX);
}

// The step is read before the total changes. If it cannot be read, the operation ends with the
// total at 0 and without a callback, so no half-done count remains.
TEST(Counter, MissingStepVariableLeavesTheTotal) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    Var_Integer v;
    auto& counter = w.make<G_AddSetCounterInteger>("counter");
    counter.selectCounterType = CT::Increment;
    counter.selectUseVariable = VT::UseLocal;
    counter.targetVariable = &v;
    counter.targetValue.useConstant = false;  // no variable
    testing::bind(counter.targetEvents, p);
    rim::invokeOperation(counter, "OnTriggerSetCounter", {});
    EXPECT_EQ(counter.counter, 0);
    EXPECT_EQ(p.hits(), 0);
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log()));
}

// A switch whose positive and negative answers go into one order list.
class SwitchTest : public ::testing::Test {
protected:
    rim::testing::TestWorld w;
    std::vector<std::string> order;
    testing::Probe* positive = nullptr;
    testing::Probe* negative = nullptr;

    // Everything is set inside the makeWith callback because the block acts as soon as it is
    // enabled, and later changes would miss that first switch. The probes are bound to the
    // scheduled events and also, by the name "Hit", to the group events, so either route adds "+"
    // or "-" to order. Without a variable the reference keeps its own constant.
    G_AddSetSwitchBoolean& make(G_AddSetSwitchBoolean::TimerEvent trigger,
                                G_AddSetSwitchBoolean::VariableType mode, bool initial,
                                Var_Boolean* variable = nullptr) {
        positive = &testing::makeProbe(w, "+");
        negative = &testing::makeProbe(w, "-");
        positive->order = negative->order = &order;
        return testing::makeWith<G_AddSetSwitchBoolean>(w, "switch", [&](G_AddSetSwitchBoolean& s) {
            s.selectTriggerEvent = trigger;
            s.selectVariableType = mode;
            s.initialValue = initial;
            if (variable) s.targetVariable.useVariable(variable);
            s.delayTime.setConstant(0.1f);
            testing::bind(s.targetPositiveEvents, *positive);
            testing::bind(s.targetNegativeEvents, *negative);
            s.targetPositiveGroupEvents.add(positive, "Hit");
            s.targetNegativeGroupEvents.add(negative, "Hit");
        });
    }
};

using TE = G_AddSetSwitchBoolean::TimerEvent;
using SV = G_AddSetSwitchBoolean::VariableType;

TEST_F(SwitchTest, LocalModeStartsAtInitialValueAndAlternates) {
    auto& s = make(TE::OnTrigger, SV::UseLocal, true);
    EXPECT_TRUE(s.isActive);
    EXPECT_TRUE(s.targetVariable.Value() == false);  // left at not initialValue
    // Longer than the 0.1 s delay, so the answer to the enable is in before the next switch. The
    // four entries are that answer, for true, and those of three switches to false, true and
    // false.
    w.stepSeconds(0.2f);
    s.OnTriggerSwitchValue();
    w.stepSeconds(0.2f);
    s.OnTriggerSwitchValue();
    w.stepSeconds(0.2f);
    s.OnTriggerSwitchValue();
    w.stepSeconds(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"+", "-", "+", "-"}));
}

TEST_F(SwitchTest, ReferenceModeFlipsTheVariable) {
    Var_Boolean flag;
    flag.Value = true;
    auto& s = make(TE::OnTrigger, SV::UseReference, false, &flag);
    EXPECT_FALSE(flag.Value);  // enable: set to true, then switched back to initialValue
    w.stepSeconds(0.2f);
    // Were the block to flip a remembered state, it would now go from false to true and answer
    // "+". It flips the variable's present value instead, which gives a second "-".
    flag.Value = true;  // someone else flips it
    s.OnTriggerSwitchValue();
    EXPECT_FALSE(flag.Value);
    w.stepSeconds(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"-", "-"}));
}

TEST_F(SwitchTest, NothingChosenStaysAtTheOpposite) {
    Var_Boolean flag;
    // Enabling sets the opposite of the initial false, and without a chosen trigger the switch
    // back does not happen. The later manual switch is ignored for the same reason.
    auto& s = make(TE::Nothing, SV::UseReference, false, &flag);
    EXPECT_TRUE(flag.Value);
    EXPECT_TRUE(s.isActive);
    s.OnTriggerSwitchValue();
    w.stepSeconds(0.5f);
    EXPECT_TRUE(order.empty());
}

TEST_F(SwitchTest, EachSwitchSchedulesItsOwnCall) {
    auto& s = make(TE::OnTrigger, SV::UseLocal, false);
    w.stepSeconds(0.2f);
    // Drops the "-" that came from enabling, so that only the three manual switches are compared.
    order.clear();
    s.OnTriggerSwitchValue();
    s.OnTriggerSwitchValue();
    s.OnTriggerSwitchValue();
    w.stepSeconds(0.2f);
    // The states are true, false, true, and each pending call keeps the side chosen at its own
    // switch. Reading the state when the calls run would give three "+".
    EXPECT_EQ(order, (std::vector<std::string>{"+", "-", "+"}));
}

TEST_F(SwitchTest, GroupEventsRunAtOnceFromTheCurrentState) {
    auto& s = make(TE::Nothing, SV::UseLocal, false);  // stays at true
    s.OnTriggerGroupOffEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"+"}));
    s.selectVariableType = SV::Nothing;
    s.OnTriggerGroupOffEvents();
    EXPECT_EQ(order.size(), 1u);
    s.selectVariableType = SV::UseReference;  // the constant reads true as well
    // Only the referenced value turns false here; isActive still holds true. The "-" therefore
    // proves that reference mode reads targetVariable.
    s.targetVariable.setConstant(false);
    s.OnTriggerGroupOffEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"+", "-"}));
    EXPECT_FALSE(s.isInvoking());
}

TEST_F(SwitchTest, ResetAtEveryEnable) {
    // Enabling ends at true and the manual switch moves it to false, so a state merely kept across
    // the disable would still be false at the end.
    auto& s = make(TE::OnTrigger, SV::UseLocal, true);
    s.OnTriggerSwitchValue();
    EXPECT_FALSE(s.isActive);
    s.setEnabled(false);
    s.setEnabled(true);
    EXPECT_TRUE(s.isActive);
}

}  // namespace
}  // namespace quorvel
