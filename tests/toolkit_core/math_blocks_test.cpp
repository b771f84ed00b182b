/*
 * Drives the math and trigger blocks by calling their operations directly and stepping a simulated
 * world by hand. Results are read from a bound variable, from the reference's own constant, or
 * from a probe that counts how often the block's events fired. A block that has a delay or a lerp
 * makes progress only while the world is stepped, so the order of triggering, stepping and
 * checking is part of what is tested. The lerp cases share a fixture; the others build their world
 * in the test body.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/getset/math_blocks.h"

namespace quorvel {
namespace {

TEST(RandomInteger, DrawsFromMinUpToMax) {
    rim::testing::TestWorld w;
    auto& r = w.make<G_AddSetRandomInteger>("random");
    Var_Integer out;
    r.targetInteger.useVariable(&out);
    // With both bounds at 1 the range is empty, and the draw is expected to return the minimum
    // instead of failing.
    r.minValue.setConstant(1);
    r.maxValue.setConstant(1);
    for (int i = 0; i < 20; ++i) {
        r.OnTriggerSetRandomInteger();
        EXPECT_EQ(out.Value, 1);
    }
    r.minValue.setConstant(0);
    r.maxValue.setConstant(3);
    std::set<int> seen;
    // The maximum is exclusive, so 3 must not turn up. With 200 draws over three values, the
    // chance of missing one of them is below 1e-34, so the full set can be demanded.
    for (int i = 0; i < 200; ++i) {
        r.OnTriggerSetRandomInteger();
        seen.insert(out.Value);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(RandomInteger, WritesAtOnceAndCallsBackOncePerDelay) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& r = w.make<G_AddSetRandomInteger>("random");
    r.minValue.setConstant(5);
    r.maxValue.setConstant(6);
    r.delayTime = 0.5f;
    testing::bind(r.targetEvents, p);
    r.OnTriggerSetRandomInteger();
    // No variable is bound, so the result lands in the reference's own constant. It is there
    // before any step, while the event still waits out its 0.5 s.
    EXPECT_EQ(r.targetInteger.Value(), 5);
    r.OnTriggerSetRandomInteger();  // pending: no second call
    w.stepSeconds(1);
    EXPECT_EQ(p.hits(), 1);
}

TEST(NumberToPercent, DividesInOrder) {
    const struct {
        float current, maximum, divisor, expected;
    } cases[] = {{30, 60, 1, 50}, {30, 60, 2, 25}, {1, 3, 1, 1 * 100.0f / 3.0f}};
    // 30 of 60 gives 50, and a divisor of 2 halves that to 25. The comparison is exact, so the 1
    // of 3 case also fixes the order: multiply by 100 first, then divide, because another order
    // may round differently.
    for (const auto& c : cases) {
        rim::testing::TestWorld w;
        auto& n = w.make<G_AddSetNumberToPercent>("percent");
        n.currentValue.setConstant(c.current);
        n.maximumValue.setConstant(c.maximum);
        n.devidedValue.setConstant(c.divisor);
        n.OnTriggerCalculatePercentage();
        EXPECT_EQ(n.calculatedValue.Value(), c.expected);
    }
}

TEST(NumberToPercent, ZeroDivisorWritesTheUncheckedResult) {
    rim::testing::TestWorld w;
    auto& n = w.make<G_AddSetNumberToPercent>("percent");
    Var_Float out;
    n.calculatedValue.useVariable(&out);
    n.currentValue.setConstant(30);
    n.maximumValue.setConstant(0);
    n.devidedValue.setConstant(1);
    n.OnTriggerCalculatePercentage();
    // 30 * 100 / 0 is infinite and 0 * 100 / 0 is NaN. Both reach the variable, and no error is
    // logged.
    EXPECT_TRUE(std::isinf(out.Value));
    n.currentValue.setConstant(0);
    n.OnTriggerCalculatePercentage();
    EXPECT_TRUE(std::isnan(out.Value));
    EXPECT_EQ(w.log().errorCount(), 0u);
}

class LerpTest : public ::testing::Test {
protected:
    rim::testing::TestWorld w;
    Var_Float value;
    testing::Probe* p = nullptr;
    G_AddSetMathLerpFloat* lerp = nullptr;

    void SetUp() override {
        p = &testing::makeProbe(w);
        lerp = &w.make<G_AddSetMathLerpFloat>("lerp");
        lerp->selectTriggerEvent = G_AddSetMathLerpFloat::TriggerEvent::OnTrigger;
        lerp->targetVariable.useVariable(&value);
        lerp->currentValue.setConstant(0);
        lerp->targetValue.setConstant(10);
        lerp->lerpTime.setConstant(-1);  // never met exactly
        testing::bind(lerp->targetEvents, *p);
        w.step(1);
    }
};

TEST_F(LerpTest, ReachesTheTargetAfterTwoSecondsOfGameTime) {
    // 99 is neither end of the lerp, so reading 0 afterwards proves that the first tick wrote to
    // the variable.
    value.Value = 99;
    lerp->OnTriggerLerpValue();
    w.step(1, 0.1f);
    EXPECT_EQ(value.Value, 0.0f);  // the first tick writes the start value
    // Progress runs at half of game time, 0.05 per 0.1 s tick. Ten ticks after the start value the
    // fraction is 0.5, so the value is 5; ten more bring it to 1 and the event fires.
    w.step(10, 0.1f);
    EXPECT_NEAR(value.Value, 5.0f, 0.01f);
    EXPECT_EQ(p->hits(), 0);
    w.step(10, 0.1f);
    EXPECT_EQ(value.Value, 10.0f);
    EXPECT_EQ(p->hits(), 1);
    EXPECT_FALSE(lerp->isEnableLerp);
    w.step(20, 0.1f);
    EXPECT_EQ(p->hits(), 1);
}

TEST_F(LerpTest, FollowsGameTime) {
    w.time().setTimeScale(0.5f);
    lerp->OnTriggerLerpValue();
    // At half scale each tick is 0.05 s of game time and adds 0.025. The first tick writes the
    // start value and the other 20 add 0.5, giving 5.
    w.step(21, 0.1f);  // 1 s of game time
    EXPECT_NEAR(value.Value, 5.0f, 0.01f);
}

TEST_F(LerpTest, EndsEvenWhenTheSumMissesTheTarget) {
    // 0.7 + (0.1 - 0.7) * 1 is not 0.1 in single precision.
    volatile float a = 0.7f, b = 0.1f;
    // Checks the premise first: if the sum did land on the target here, the rest of the test would
    // prove nothing.
    ASSERT_NE(a + (b - a) * 1.0f, b);
    lerp->currentValue.setConstant(float(a));
    lerp->targetValue.setConstant(float(b));
    lerp->OnTriggerLerpValue();
    w.step(40, 0.1f);
    EXPECT_EQ(value.Value, float(b));
    EXPECT_EQ(p->hits(), 1);
}

TEST_F(LerpTest, RestartsPausesAndNeedsOnTrigger) {
    lerp->OnTriggerLerpValue();
    w.step(11, 0.1f);
    lerp->OnTriggerLerpValue();  // restart from the start value
    w.step(1, 0.1f);
    EXPECT_EQ(value.Value, 0.0f);
    // A disabled block makes no progress, so 30 frames bring no event. Once it is enabled again,
    // 21 ticks are enough to finish whether it resumes or begins anew.
    lerp->setEnabled(false);
    w.step(30, 0.1f);
    EXPECT_EQ(p->hits(), 0);
    lerp->setEnabled(true);
    w.step(21, 0.1f);
    EXPECT_EQ(p->hits(), 1);

    lerp->selectTriggerEvent = G_AddSetMathLerpFloat::TriggerEvent::Nothing;
    lerp->OnTriggerLerpValue();
    EXPECT_FALSE(lerp->isEnableLerp);
}

TEST_F(LerpTest, StopsWhenTheTimeMeetsLerpTimeExactly) {
    lerp->lerpTime.setConstant(0.25f);
    lerp->OnTriggerLerpValue();
    w.step(5, 0.1f);  // targetTime 0.05 per tick: 0.25 after five ticks
    // Meeting lerpTime ends the lerp and fires the event with the value still short of the target.
    EXPECT_EQ(p->hits(), 1);
    EXPECT_LT(value.Value, 10.0f);
}

TEST(TriggerEvents, PassesOnOnlyWhenTheConditionHolds) {
    rim::testing::TestWorld w;
    testing::Probe& p = testing::makeProbe(w);
    auto& t = w.make<G_AddSetTriggerEvents>("gate");
    testing::bind(t.triggerEvents, p);
    t.OnTriggerTargetEvents();  // default: constant false
    w.stepSeconds(1);
    EXPECT_EQ(p.hits(), 0);

    t.triggerCondition.setConstant(true);
    t.delayTime.setConstant(0.5f);
    t.OnTriggerTargetEvents();
    t.OnTriggerTargetEvents();  // pending
    w.stepSeconds(1);
    EXPECT_EQ(p.hits(), 1);

    t.OnTriggerTargetEvents();
    w.stepSeconds(0.2f);
    // Only 0.2 s of the 0.5 s delay has passed, so disabling drops the pending call and the count
    // stays at 1.
    t.OnTriggerDisableListner();
    w.stepSeconds(1);
    EXPECT_EQ(p.hits(), 1);
}

TEST(LerpInteger, IsInert) {
    rim::testing::TestWorld w;
    auto& c = w.make<G_AddSetMathLerpInteger>("lerp");
    w.step(5);
    // The type is registered but offers nothing to configure or call. Its registered name has no
    // namespace prefix, although the class lives in one.
    EXPECT_TRUE(c.typeInfo().fields.empty());
    EXPECT_TRUE(c.typeInfo().ops.empty());
    EXPECT_EQ(c.typeInfo().fullName, "G_AddSetMathLerpInteger");
}

}  // namespace
}  // namespace quorvel
