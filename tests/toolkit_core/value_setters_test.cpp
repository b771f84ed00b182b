/*
 * Checks components that write a new value into a variable a short delay after being enabled,
 * disabled or triggered. A bit mask selects the moments, and its layout differs between types,
 * because not every setter offers a disable moment. The tests fill in the fields before the object
 * wakes, step to just before and just after the delay, and read the target. The new value comes
 * from a constant or from another variable, which is read when the delayed write runs.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/getset/value_setters.h"

namespace quorvel {
namespace {

// With this step, 0.05 s and then 0.06 s give about 5 and 11 frames, which lie on either side of
// the 0.1 s delay.
constexpr float kDt = 0.01f;

TEST(SetInteger, SetsAfterEachEnableAndDisableWhenBothAreChosen) {
    rim::testing::TestWorld w;
    Var_Integer target;
    Var_Integer source;
    source.Value = 5;
    auto& s = testing::makeWith<G_AddSetInteger>(w, "setter", [&](G_AddSetInteger& x) {
        // 6 is 2 + 4, the bits 1 << 1 for enable and 1 << 2 for disable; the trigger bit 1 << 3
        // stays clear.
        x.selectTriggerEvent = 6;  // OnEnable and OnDisable
        x.targetVariable = &target;
        x.newValue.useVariable(&source);
    });
    w.stepSeconds(0.05f, kDt);
    EXPECT_EQ(target.Value, 0);
    w.stepSeconds(0.06f, kDt);
    EXPECT_EQ(target.Value, 5);  // 0.1 s after the enable

    // Changed before the disable, so the target can tell the second write from the first. That
    // write arrives while the setter is disabled: disabling does not cancel it.
    source.Value = 9;
    s.setEnabled(false);
    w.stepSeconds(0.05f, kDt);
    EXPECT_EQ(target.Value, 5);
    w.stepSeconds(0.06f, kDt);
    EXPECT_EQ(target.Value, 9);  // 0.1 s after the disable

    source.Value = 11;
    s.OnTriggerSetInteger();  // OnTrigger is not chosen
    w.stepSeconds(0.5f, kDt);
    EXPECT_EQ(target.Value, 9);
}

TEST(SetInteger, TriggerWorksWhenChosen) {
    rim::testing::TestWorld w;
    Var_Integer target;
    auto& s = testing::makeWith<G_AddSetInteger>(w, "setter", [&](G_AddSetInteger& x) {
        // The trigger is bit 3 here, as bit 2 is the disable moment. G_AddSetBoolean has no
        // disable moment and keeps its trigger at bit 2, so masks cannot be copied between the
        // two.
        x.selectTriggerEvent = 1 << 3;
        x.targetVariable = &target;
        x.newValue.setConstant(3);
    });
    w.stepSeconds(0.5f);
    EXPECT_EQ(target.Value, 0);  // no enable moment chosen
    s.OnTriggerSetInteger();
    w.stepSeconds(0.2f);
    EXPECT_EQ(target.Value, 3);
}

TEST(SetBoolean, TwoTriggersWithinTheDelaySetOnce) {
    rim::testing::TestWorld w;
    Var_Boolean target;
    auto& s = testing::makeWith<G_AddSetBoolean>(w, "setter", [&](G_AddSetBoolean& x) {
        x.selectTriggerEvent = 1 << 2;  // OnTrigger
        x.targetVariable = &target;
        x.newValue.setConstant(true);
    });
    s.OnTriggerSetBoolean();
    w.stepSeconds(0.05f, kDt);
    // Falls at 0.05 s. Had it been accepted, it would write again at 0.15 s.
    s.OnTriggerSetBoolean();  // pending: refused
    w.stepSeconds(0.06f, kDt);
    ASSERT_TRUE(target.Value);
    // Cleared by hand so that a second write would show up as true in the next half second.
    target.Value = false;
    w.stepSeconds(0.5f, kDt);
    EXPECT_FALSE(target.Value);  // no second write
}

TEST(SetBoolean, HasNoDisableMoment) {
    rim::testing::TestWorld w;
    Var_Boolean target;
    auto& s = testing::makeWith<G_AddSetBoolean>(w, "setter", [&](G_AddSetBoolean& x) {
        // -1 sets all bits, yet selectedEnums lists just 0, 1 and 2, so bits beyond the enum are
        // dropped.
        x.selectTriggerEvent = -1;  // everything its enum offers
        x.targetVariable = &target;
        x.newValue.setConstant(true);
    });
    EXPECT_EQ(s.selectedEnums, (std::vector<int>{0, 1, 2}));
    w.stepSeconds(0.2f);
    ASSERT_TRUE(target.Value);  // enable
    target.Value = false;
    // The target was reset to false first; if a disable moment existed, it would turn true again.
    s.setEnabled(false);
    w.stepSeconds(0.5f);
    EXPECT_FALSE(target.Value);
}

TEST(SetFloat, SetsOnTriggerWhateverItsSelector) {
    rim::testing::TestWorld w;
    Var_Float target;
    // Made without any setup, so the selector keeps its default. This setter's trigger method
    // writes even though the selector says Nothing.
    auto& s = w.make<G_AddSetFloat>("setter");
    EXPECT_EQ(s.selectTriggerEvent, G_AddSetFloat::TriggerEvent::Nothing);
    s.targetVariable = &target;
    s.newValue.setConstant(2.5f);
    s.OnTriggerSetValue();
    w.step(1);  // triggerTime 0: the next scheduled-call pass
    EXPECT_EQ(target.Value, 2.5f);
}

TEST(Setters, NewValueIsReadWhenTheCallRuns) {
    rim::testing::TestWorld w;
    Var_Vector3 target;
    Var_Vector3 source;
    auto& s = testing::makeWith<G_AddSetVector3>(w, "setter", [&](G_AddSetVector3& x) {
        x.selectTriggerEvent = 1 << 3;
        x.targetVariable = &target;
        x.newValue.useVariable(&source);
    });
    // This is the value at the trigger. Had it been captured there, the target would end as 1, 1,
    // 1.
    source.Value = {1, 1, 1};
    s.OnTriggerSetValue();
    source.Value = {1, 2, 3};  // changes during the delay
    w.stepSeconds(0.2f);
    EXPECT_EQ(target.Value, rim::Vec3(1, 2, 3));
}

TEST(SetString, WritesThroughItsTargetReference) {
    rim::testing::TestWorld w;
    Var_String shared;
    auto& toVariable = testing::makeWith<G_AddSetString>(w, "a", [&](G_AddSetString& x) {
        x.selectTriggerEvent = 1 << 1;  // OnEnable
        // The target here is a reference, not a plain variable pointer, so it can lead to a shared
        // variable or hold a constant of its own.
        x.targetVariable.useVariable(&shared);
        x.newValue.setConstant("shared");
    });
    auto& toConstant = testing::makeWith<G_AddSetString>(w, "b", [&](G_AddSetString& x) {
        x.selectTriggerEvent = 1 << 1;
        // No variable is given for the target, so the write goes into the reference's own
        // constant.
        x.newValue.setConstant("own");
    });
    w.stepSeconds(0.2f);
    EXPECT_EQ(shared.Value, "shared");
    EXPECT_EQ(toConstant.targetVariable.Value(), "own");
    EXPECT_EQ(toVariable.targetVariable.constantValue, "");
}

TEST(Setters, MissingTargetAssetIsANoOp) {
    rim::testing::TestWorld w;
    auto& i = testing::makeWith<G_AddSetInteger>(
        w, "i", [](G_AddSetInteger& x) { x.selectTriggerEvent = -1; });
    auto& v = testing::makeWith<G_AddSetVector3>(
        w, "v", [](G_AddSetVector3& x) { x.selectTriggerEvent = -1; });
    auto& f = w.make<G_AddSetFloat>("f");
    i.OnTriggerSetInteger();
    v.OnTriggerSetValue();
    f.OnTriggerSetValue();
    w.stepSeconds(0.5f);
    // The earlier calls have run out by now, so the disable starts a delay of its own instead of
    // meeting a pending one.
    i.setEnabled(false);
    w.stepSeconds(0.5f);
    // Checks for an empty log, not just for no errors: a warning would fail here as well.
    EXPECT_TRUE(w.log().lines().empty()) << w.log().joined();
}

}  // namespace
}  // namespace quorvel
