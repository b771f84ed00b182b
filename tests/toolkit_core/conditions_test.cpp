/*
 * Checks that the condition blocks call their events when the chosen comparison holds and stay
 * silent otherwise. A check compares its operands at once and, if they match, schedules the call
 * after the block's delay, so the tests step the world before they count probe hits. Table cases
 * build a fresh world each time, which keeps hits and log lines of one case out of the next. The
 * two float blocks share one typed suite and so must behave alike.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/conditions/conditions.h"

namespace quorvel {
namespace {

TEST(ConditionBoolean, FiresWhenBothAreEqual) {
    const struct {
        bool a, b, fires;
    } cases[] = {
        {false, false, true}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        rim::testing::TestWorld w;
        testing::Probe& p = testing::makeProbe(w);
        auto& cond = w.make<G_AddConditionBoolean>("cond");
        cond.target_1.setConstant(c.a);
        cond.target_2.setConstant(c.b);
        testing::bind(cond.targetEvents, p);
        cond.OnTriggerCheckBoolean();
        w.step(2);
        EXPECT_EQ(p.hits(), c.fires ? 1 : 0) << c.a << " " << c.b;
    }
}

TEST(ConditionInteger, ComparesByTheChosenNumber) {
    using CT = G_AddConditionInteger::ConditionType;
    // The numbers mean 0 less, 1 greater, 2 equal, 3 less or equal and 4 greater or equal. The
    // pairs sit on the borders: 5 against 5 fails for 0 and 1 but holds for 3 and 4.
    const struct {
        int condition, a, b;
        bool fires;
    } cases[] = {{0, 4, 5, true},  {0, 5, 5, false}, {1, 6, 5, true},  {1, 5, 5, false},
                 {2, 5, 5, true},  {2, 4, 5, false}, {3, 5, 5, true},  {3, 6, 5, false},
                 {4, 4, 5, false}, {4, 5, 5, true},  {7, 5, 5, false}, {-1, 5, 5, false}};
    for (const auto& c : cases) {
        rim::testing::TestWorld w;
        testing::Probe& p = testing::makeProbe(w);
        auto& cond = w.make<G_AddConditionInteger>("cond");
        cond.target_1.setConstant(c.a);
        // The cast lets the table store 7 and -1 too, which fire nothing although 5 equals 5.
        cond.selectCondition = static_cast<CT>(c.condition);
        cond.target_2.setConstant(c.b);
        testing::bind(cond.targetEvents, p);
        cond.OnTriggerCheckInteger();
        w.step(2);
        EXPECT_EQ(p.hits(), c.fires ? 1 : 0) << c.condition << ": " << c.a << " vs " << c.b;
    }
}

template <class T>
class ConditionFloat : public ::testing::Test {};
using FloatConditions = ::testing::Types<G_AddConditionFloat, G_AddConditionIF>;
TYPED_TEST_SUITE(ConditionFloat, FloatConditions);

// Runs one check in a world of its own and returns the number of hits, 0 or 1 in these cases. The
// operands used with it, such as 1.5 and 1.75, are exact in binary, so the equality cases do not
// depend on rounding.
template <class T>
int firesFor(int condition, float a, float b) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& cond = testing::makeWith<T>(w, "cond", [&](T& c) {
        c.target_1.setConstant(a);
        c.selectCondition = static_cast<typename T::ConditionType>(condition);
        c.target_2.setConstant(b);
        testing::bind(c.targetEvents, p);
    });
    cond.OnTriggerCheckFloat();
    w.step(2);
    return p.hits();
}

// The stored value is the comparison's number, not a bit of it.
TYPED_TEST(ConditionFloat, ComparesByTheStoredNumber) {
    // Read as a bit, 2 would be bit 1 and pick comparison 1, greater, which fails for equal
    // values. Read as a number it is equality and fires.
    EXPECT_EQ(firesFor<TypeParam>(2, 1.5f, 1.5f), 1);
    EXPECT_EQ(firesFor<TypeParam>(2, 1.5f, 1.75f), 0);
    EXPECT_EQ(firesFor<TypeParam>(0, 1.5f, 1.75f), 1);
    EXPECT_EQ(firesFor<TypeParam>(1, 1.5f, 1.75f), 0);
    EXPECT_EQ(firesFor<TypeParam>(1, 2.0f, 1.75f), 1);
    EXPECT_EQ(firesFor<TypeParam>(3, 1.75f, 1.75f), 1);
    EXPECT_EQ(firesFor<TypeParam>(4, 1.5f, 1.75f), 0);
    // Neither 8 nor 5 is a comparison's number. Read as bits, 8 would give comparison 3 and 5
    // would give 0 and 2, and equal values would then fire.
    EXPECT_EQ(firesFor<TypeParam>(8, 1.5f, 1.5f), 0);
    EXPECT_EQ(firesFor<TypeParam>(5, 1.5f, 1.5f), 0);
}

// Waking treats the stored number as bits, unlike the check itself: 5 is 1 + 4 and lists 0 and 2.
// With -1 every bit is set, yet the list ends at 6, so just seven bits are looked at.
TYPED_TEST(ConditionFloat, WakeListsAndLogsTheSetBits) {
    const struct {
        int stored;
        std::vector<int> listed;
    } cases[] = {{2, {1}}, {5, {0, 2}}, {0, {}}, {-1, {0, 1, 2, 3, 4, 5, 6}}};
    for (const auto& c : cases) {
        rim::testing::TestWorld w;
        // The value has to be set inside this callback, because the list is built when the block
        // wakes and nothing here triggers it later.
        auto& cond = testing::makeWith<TypeParam>(w, "cond", [&](TypeParam& x) {
            x.selectCondition = static_cast<typename TypeParam::ConditionType>(c.stored);
        });
        EXPECT_EQ(cond.selectedEnum, c.listed);
        std::vector<std::string> lines;
        for (const auto& l : w.log().lines())
            if (l.text.rfind("Selected: ", 0) == 0) lines.push_back(l.text);
        // Must stop the test on a mismatch, as the loop below uses positions in lines to index
        // c.listed.
        ASSERT_EQ(lines.size(), c.listed.size()) << c.stored;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], "Selected: " + std::to_string(c.listed[i]));
    }
}

TYPED_TEST(ConditionFloat, EveryHoldingCheckFiresAndReadsAtTheCheck) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    Var_Float a;
    a.Value = 1;
    auto& cond = testing::makeWith<TypeParam>(w, "cond", [&](TypeParam& c) {
        c.target_1.useVariable(&a);
        c.selectCondition = TypeParam::ConditionType::Equals_Target_2;
        c.target_2.setConstant(1);
        c.delayTime.setConstant(0.5f);
        testing::bind(c.targetEvents, p);
    });
    // Three checks hold, 1 against 1, and each schedules its own call; a pending one does not
    // absorb the next. The fourth compares 2 with 1 and adds none, so three hits arrive once the
    // 0.5 s have passed.
    cond.OnTriggerCheckFloat();
    cond.OnTriggerCheckFloat();
    cond.OnTriggerCheckFloat();
    a.Value = 2;                 // does not withdraw the pending calls
    cond.OnTriggerCheckFloat();  // does not hold
    w.stepSeconds(0.4f);
    EXPECT_EQ(p.hits(), 0);
    w.stepSeconds(0.2f);
    EXPECT_EQ(p.hits(), 3);
}

TEST(Conditions, MissingVariableSchedulesNothing) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& ci = w.make<G_AddConditionInteger>("int");
    ci.selectCondition = G_AddConditionInteger::ConditionType::Equals_Target_2;
    ci.target_2.useConstant = false;
    testing::bind(ci.targetEvents, p);
    auto& cb = w.make<G_AddConditionBoolean>("bool");
    // Here the delay is what cannot be read, while the integer block above fails on an operand.
    // Both must fail before anything is scheduled.
    cb.delayTime.useConstant = false;
    testing::bind(cb.targetEvents, p);
    // Calling by name turns the failure into a log entry, so the test goes on and can count both
    // errors.
    rim::invokeOperation(ci, "OnTriggerCheckInteger", {});
    rim::invokeOperation(cb, "OnTriggerCheckBoolean", {});
    w.step(5);
    EXPECT_EQ(p.hits(), 0);
    EXPECT_FALSE(ci.isInvoking() || cb.isInvoking());
    EXPECT_EQ(w.log().errorCount(), 2u);
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log())) << w.log().joined();
}

// The block exposes no fields, operations or ticks, so ten frames must leave the log empty.
TEST(Conditions, StringConditionIsInert) {
    rim::testing::TestWorld w;
    auto& c = w.make<G_AddConditionString>("string");
    w.step(10);
    EXPECT_TRUE(c.typeInfo().fields.empty());
    EXPECT_TRUE(c.typeInfo().ops.empty());
    EXPECT_EQ(c.typeInfo().ticks, rim::kTickNone);
    EXPECT_TRUE(w.log().lines().empty());
}

}  // namespace
}  // namespace quorvel
