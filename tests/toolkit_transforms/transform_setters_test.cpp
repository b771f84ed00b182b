/*
 * Tests the blocks that write a position, rotation or scale to a target object. An OnTrigger
 * operation schedules the write after a delay, and TriggerSetValue performs it at once, so the
 * tests use the first to check timing and the second to check results alone. Parents are moved or
 * turned so that world and local writes end in different places. Incomplete settings must leave
 * the object as it was.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/transforms/getset/transform_setters.h"

namespace quorvel {
namespace {

using Type = G_AddSetPosition::SetPositionType;
using Input = G_AddSetPosition::PositionInputType;
using rim::Vec3;

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A mover under a parent at (10, 0, 0), so world and local positions differ, and a marker.
struct PositionRig {
    // Must stay the first member: initialisers run in declaration order, and the three objects
    // below are created in this world.
    rim::testing::TestWorld w;
    rim::SceneObject& parent = w.create("parent", {10, 0, 0});
    // Its world position is therefore (10, 1, 5), the result expected below wherever nothing is
    // written.
    rim::SceneObject& mover = w.create("mover", {0, 1, 5}, &parent);  // local
    rim::SceneObject& marker = w.create("marker", {2, 3, 4});
};

TEST(SetPosition, ValuesAndTargetsAsWorldOrLocal) {
    struct Case {
        Type type;
        Input input;
        bool withTarget;
        Vec3 world;  // where the mover ends
    };
    // Value and offset are both (1, 1, 1), so the value rows write (2, 2, 2). Taken as a local
    // position under the parent at x = 10, that ends at (12, 2, 2). The marker at (2, 3, 4) plus
    // the offset gives (3, 4, 5).
    const Case cases[] = {
        {Type::WorldPosition, Input::UseValue, true, {2, 2, 2}},
        {Type::LocalPosition, Input::UseValue, true, {12, 2, 2}},
        {Type::WorldPosition, Input::UseTarget, true, {3, 4, 5}},
        // The marker's world position plus the offset, taken as the local position.
        {Type::LocalPosition, Input::UseTarget, true, {13, 4, 5}},
        // Nothing selected or no target object: nothing is written.
        {Type::WorldPosition, Input::UseTarget, false, {10, 1, 5}},
        {Type::Nothing, Input::UseValue, true, {10, 1, 5}},
        {Type::WorldPosition, Input::Nothing, true, {10, 1, 5}},
    };
    for (const Case& c : cases) {
        // A new rig for each row, so that a write from one case cannot pass for the result of the
        // next.
        PositionRig r;
        auto& s = r.w.make<G_AddSetPosition>("setter");
        s.selectTriggerEvent = G_AddSetPosition::TimerEvent::OnTrigger;
        s.target = &r.mover;
        s.selectSetPositionType = c.type;
        s.selectPositionInputType = c.input;
        s.newValue.setConstant({1, 1, 1});
        s.offset.setConstant({1, 1, 1});
        if (c.withTarget) s.targetObject = &r.marker;
        s.OnTriggerSetPosition();
        // Twice the default delay of 0.1 s, so a scheduled write has certainly run.
        r.w.stepSeconds(0.2f);
        expectNear(r.mover.transform().position(), c.world);
    }
}

TEST(SetPosition, NoTargetWritesNothingAndInertUntilTriggerChosen) {
    PositionRig r;
    auto& s = r.w.make<G_AddSetPosition>("setter");
    s.selectSetPositionType = Type::WorldPosition;
    s.selectPositionInputType = Input::UseValue;
    s.newValue.setConstant({7, 7, 7});
    s.OnTriggerSetPosition();  // selectTriggerEvent Nothing
    r.w.stepSeconds(0.3f);
    // With no trigger event chosen, the call does not even schedule a write.
    EXPECT_FALSE(s.isInvoking("TriggerSetValue"));
    // Called directly, this gets past the trigger setting and reaches the check for a target,
    // which returns without logging an error.
    s.TriggerSetValue();  // no target
    expectNear(r.mover.transform().position(), {10, 1, 5});
    EXPECT_EQ(r.w.log().errorCount(), 0u);
}

TEST(SetPosition, TwoCallsWithinTheDelayGiveOneWrite) {
    PositionRig r;
    Var_Vector3 value;
    auto& s = r.w.make<G_AddSetPosition>("setter");
    s.selectTriggerEvent = G_AddSetPosition::TimerEvent::OnTrigger;
    s.target = &r.mover;
    s.selectSetPositionType = Type::WorldPosition;
    s.selectPositionInputType = Input::UseValue;
    s.newValue.useVariable(&value);
    value.Value = {1, 0, 0};
    s.OnTriggerSetPosition();
    r.w.step(3);  // 0.05 s
    s.OnTriggerSetPosition();
    // Five frames in all, about 0.083 s, still inside the delay that began with the first call.
    r.w.step(2);
    expectNear(r.mover.transform().position(), {10, 1, 5});
    r.w.step(2);  // past 0.1 s after the first call: written once, with the value then
    expectNear(r.mover.transform().position(), {1, 0, 0});
    // A write scheduled separately by the second call would fall due at about 0.15 s and carry
    // this new value. The position staying at (1, 0, 0) rules that out.
    value.Value = {2, 0, 0};
    r.w.stepSeconds(0.3f);
    expectNear(r.mover.transform().position(), {1, 0, 0});
}

TEST(SetPosition2D, ValueDropsZAndTargetKeepsIt) {
    PositionRig r;
    auto& s = r.w.make<G_AddSetPosition2D>("setter");
    s.selectTriggerEvent = G_AddSetPosition2D::TimerEvent::OnTrigger;
    s.target = &r.mover;
    // The 2D block takes the same enum types as G_AddSetPosition, so the aliases above serve both.
    s.selectSetPositionType = Type::WorldPosition;
    s.selectPositionInputType = Input::UseValue;
    s.newValue.setConstant({3, 4});
    s.OnTriggerSetPosition();
    r.w.stepSeconds(0.2f);
    // The mover's z was 5. The two-part value sets it to 0 instead of leaving it alone.
    expectNear(r.mover.transform().position(), {3, 4, 0});

    s.selectPositionInputType = Input::UseTarget;
    s.targetObject = &r.marker;
    s.OnTriggerSetPosition();
    r.w.stepSeconds(0.2f);
    // Copying from an object takes the marker's z of 4 along with x and y.
    expectNear(r.mover.transform().position(), {2, 3, 4});
}

TEST(SetRotation, ValuesAndCopiesOfTheTarget) {
    using RType = G_AddSetRotation::SetRotationType;
    using RInput = G_AddSetRotation::RotationInputType;
    rim::testing::TestWorld w;
    rim::SceneObject& parent = w.create("parent");
    // The parent's turn separates the two spaces: 45 degrees written as world stays 45, and
    // written as local it becomes 90 + 45 = 135.
    parent.transform().setEulerAngles({0, 90, 0});
    rim::SceneObject& turner = w.create("turner", {}, &parent);
    rim::SceneObject& model = w.create("model");
    model.transform().setEulerAngles({0, 0, 30});
    auto& s = w.make<G_AddSetRotation>("setter");
    s.selectTriggerEvent = G_AddSetRotation::TriggerEvent::OnTrigger;
    s.delayTime = 0;
    s.target = &turner;
    s.newValue.setConstant({0, 45, 0});

    s.selectSetRotationType = RType::WorldRotation;
    s.selectRotationInputType = RInput::UseValue;
    // Called directly, so the result is there at once without stepping the world.
    s.TriggerSetValue();
    EXPECT_NEAR(turner.transform().eulerAngles().y, 45, 1e-3f);
    s.selectSetRotationType = RType::LocalRotation;
    s.TriggerSetValue();
    EXPECT_NEAR(turner.transform().eulerAngles().y, 135, 1e-3f);
    s.selectRotationInputType = RInput::UseTarget;
    s.TriggerSetValue();  // no target object: unchanged
    EXPECT_NEAR(turner.transform().eulerAngles().y, 135, 1e-3f);
    s.targetObject = &model;
    s.selectSetRotationType = RType::WorldRotation;
    s.TriggerSetValue();
    // The model's world rotation is taken over unchanged, and the parent's 90 degrees do not show
    // in the result.
    expectNear(turner.transform().eulerAngles(), {0, 0, 30}, 1e-3f);
}

TEST(SetScale, WritesTheLocalScaleOnTrigger) {
    rim::testing::TestWorld w;
    rim::SceneObject& box = w.create("box");
    auto& s = w.make<G_AddSetScale>("setter");
    s.selectTriggerEvent = G_AddSetScale::TimerEvent::OnTrigger;
    s.target = &box;
    s.newValue.setConstant({2, 3, 4});
    s.OnTriggerSetScale();
    // Three frames are 0.05 s, within the default delay, so the scale is still untouched. Four
    // more make about 0.117 s and carry it past.
    w.step(3);
    expectNear(box.transform().localScale(), {1, 1, 1});
    w.step(4);
    expectNear(box.transform().localScale(), {2, 3, 4});
}

}  // namespace
}  // namespace quorvel
