/*
 * Checks the blocks that measure between objects or points and those that read positions and
 * rotations into a variable. The tests fill a block's fields, call its operation directly or let
 * frames pass, and compare the output it wrote. Much of the coverage is about when nothing is
 * written: a value input at the origin, an absent object or an unknown tag must leave the old
 * output in place. Outputs are therefore often preset to a value that a real result could not
 * produce.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/transforms/getset/measure_queries.h"
#include "toolkit/transforms/getset/position_queries.h"

namespace quorvel {
namespace {

using rim::Vec3;

// Compares axis by axis, so a failure names the component that is off. The tolerance is absolute,
// not relative to the size of the vectors.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(GetDistance, OriginCountsAsMissingAndObjectsOrValuesMeasure) {
    struct Case {
        Vec3 from, to;
        float expected;  // -1: nothing written
    };
    // The third row spans (3, 4, 0), hence 5. The last row starts a mere 1e-4 from the origin and
    // must still count as a real input; its 1.9999 differs from 2 by more than the 1e-5 tolerance
    // used below.
    const Case cases[] = {
        {{0, 0, 0}, {3, 4, 0}, -1},
        {{3, 4, 0}, {0, 0, 0}, -1},
        {{1, 0, 0}, {4, 4, 0}, 5},
        {{0, 0, 1e-4f}, {0, 0, 2}, 2 - 1e-4f},
    };
    rim::testing::TestWorld w;
    for (const Case& c : cases) {
        auto& q = w.make<G_AddGetDistance>("distance");
        q.selectInputType = G_AddGetDistance::InputType::InputValues;
        q.fromPosition.setConstant(c.from);
        q.toPosition.setConstant(c.to);
        // No distance is negative, so a surviving -1 proves that the operation wrote nothing.
        q.currentDistance.setConstant(-1);
        q.OnTriggerGetCurrentDistance();
        EXPECT_NEAR(q.currentDistance.Value(), c.expected, 1e-5f);
    }
    // Objects at the origin are inputs like any other.
    auto& q = w.make<G_AddGetDistance>("objects");
    Var_Float out;
    q.currentDistance.useVariable(&out);
    q.selectInputType = G_AddGetDistance::InputType::InputObjects;
    q.fromObject = &w.create("a");
    q.OnTriggerGetCurrentDistance();  // one object missing
    // Still the variable's initial value, since only one end of the measurement was set.
    EXPECT_EQ(out.Value, 0);
    // From the origin to (0, 6, 8) is the root of 36 + 64, so 10. Object "a" sits at the origin
    // and is measured all the same, unlike a value input there.
    q.toObject = &w.create("b", {0, 6, 8});
    q.OnTriggerGetCurrentDistance();
    EXPECT_FLOAT_EQ(out.Value, 10);
}

TEST(GetAngle, HowFarTheFromObjectLiesOffTheFacing) {
    rim::testing::TestWorld w;
    auto& q = w.make<G_AddGetAngle>("angle");
    q.selectInputType = G_AddGetAngle::InputType::InputObjects;
    // In the object form toObject supplies both the viewpoint and the facing. Unrotated it faces
    // +z, so a ball at (1, 0, 1) lies 45 degrees off and one at (0, 0, -3) lies directly behind,
    // at 180.
    q.toObject = &w.create("watcher");
    q.fromObject = &w.create("ball", {1, 0, 1});
    q.OnTriggerGetAngle();
    EXPECT_NEAR(q.angle.Value(), 45, 1e-3f);
    q.fromObject->transform().setPosition({0, 0, -3});
    q.OnTriggerGetAngle();
    EXPECT_NEAR(q.angle.Value(), 180, 1e-3f);

    // The vector form measures against fromTarget's facing; the origin counts as missing.
    q.selectInputType = G_AddGetAngle::InputType::InputVector3;
    rim::SceneObject& facing = w.create("facing");
    facing.transform().setEulerAngles({0, 90, 0});  // facing +x
    q.fromTarget = &facing;
    // The direction is fromPosition minus toPosition, here (1, 0, 0), which matches the facing and
    // gives 0.
    q.fromPosition.setConstant({2, 0, 0});
    q.toPosition.setConstant({1, 0, 0});
    q.OnTriggerGetAngle();
    EXPECT_NEAR(q.angle.Value(), 0, 1e-2f);
    q.toPosition.setConstant({0, 0, 0});
    // Had this been measured, +z against a +x facing would give 90. The angle staying at 0 shows
    // that the call stopped at the missing input, and it did so without logging an error.
    q.fromPosition.setConstant({0, 0, 5});
    q.OnTriggerGetAngle();
    EXPECT_NEAR(q.angle.Value(), 0, 1e-2f);
    EXPECT_EQ(w.log().errorCount(), 0u);

    // fromTarget is required by the vector form.
    q.fromTarget = nullptr;
    // A toPosition away from the origin is needed here, or the call would stop at the missing
    // input and never get as far as fromTarget.
    q.toPosition.setConstant({0, 0, 1});
    // Going through invokeOperation lets the failure end up in the log, where the next two checks
    // look for it.
    rim::invokeOperation(q, "OnTriggerGetAngle", {});
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log()));
}

TEST(GetDirection, PointsFromTheFromInputToTheToInput) {
    rim::testing::TestWorld w;
    auto& q = w.make<G_AddGetDirection>("direction");
    q.selectInputType = G_AddGetDirection::InputType::InputObjects;
    q.fromObject = &w.create("from");
    q.toObject = &w.create("to", {0, 0, 5});
    // Despite its name, this operation of the direction block writes a unit vector: (0, 0, 5)
    // becomes (0, 0, 1).
    q.OnTriggerGetDistance();
    expectNear(q.direction.Value(), {0, 0, 1});
    // Opposite to the angle block's own direction.
    G_AddGetAngle& a = w.make<G_AddGetAngle>("angle");
    // The angle block subtracts the other way round, from minus to, so the same pair gives (0, 0,
    // -5) before normalising.
    expectNear(a.GetDirection(*q.fromObject, *q.toObject), {0, 0, -1});

    q.selectInputType = G_AddGetDirection::InputType::InputVector3;
    // Equal points away from the origin, so neither counts as missing and the zero-length case
    // itself is reached.
    q.fromPosition.setConstant({1, 1, 1});
    q.toPosition.setConstant({1, 1, 1});
    q.OnTriggerGetDistance();  // equal points: the zero vector
    expectNear(q.direction.Value(), {0, 0, 0});
    // A marker value that no unit vector can equal, so an unwanted write would show.
    q.direction.setConstant({9, 9, 9});
    q.toPosition.setConstant({0, 0, 0});
    q.OnTriggerGetDistance();  // origin: missing
    expectNear(q.direction.Value(), {9, 9, 9});
}

TEST(GetNearestTarget, NearestActiveEntryAndEarliestOfEquals) {
    rim::testing::TestWorld w;
    rim::SceneObject& origin = w.create("origin");
    rim::SceneObject& hidden = w.create("hidden", {1, 0, 0});
    rim::SceneObject& far = w.create("far", {9, 0, 0});
    rim::SceneObject& near = w.create("near", {3, 0, 0});
    rim::SceneObject& twin = w.create("twin", {0, 3, 0});
    hidden.setActive(false);
    // Distances from the origin are 1 for hidden, 9 for far and 3 for both near and twin. Hidden
    // would win if inactive objects counted, and the tie goes to whichever comes first in the
    // list.
    std::vector<rim::Ref<rim::SceneObject>> list = {&hidden, &far, &near, &twin};
    EXPECT_EQ(G_AddGetNearestTarget::GetNearestTarget(origin.transform(), list), &near);
    // Same tie with the order reversed, now through the form that takes plain pointers: twin comes
    // first and wins.
    std::vector<rim::SceneObject*> array = {&hidden, &twin, &near};
    EXPECT_EQ(G_AddGetNearestTarget::GetNearestTarget(origin.transform(), array), &twin);
    // An inactive parent hides its children too.
    rim::SceneObject& child = w.create("child", {0, 0, 0.5f}, &hidden);
    // The child was never deactivated itself and is closer than near, so it would be chosen if
    // only an object's own flag were looked at.
    list.insert(list.begin(), &child);
    EXPECT_EQ(G_AddGetNearestTarget::GetNearestTarget(origin.transform(), list), &near);
    std::vector<rim::SceneObject*> none = {&hidden};
    EXPECT_EQ(G_AddGetNearestTarget::GetNearestTarget(origin.transform(), none), nullptr);
    EXPECT_EQ(G_AddGetNearestTarget::GetNearestTarget(origin.transform(),
                                                      std::vector<rim::SceneObject*>{}),
              nullptr);
}

TEST(GetPositionFromList, LinearStepsAndRandomPicksAMarker) {
    rim::testing::TestWorld w;
    // Marker i stands at x = i + 1, so the x that comes out tells which entry was read.
    std::vector<rim::Ref<rim::SceneObject>> markers = {
        &w.create("m0", {1, 0, 0}), &w.create("m1", {2, 0, 0}), &w.create("m2", {3, 0, 0})};
    Var_Vector3 out;
    auto& q =
        testing::makeWith<G_AddGetPositionFromList>(w, "list", [&](G_AddGetPositionFromList& c) {
            c.selectEventType = G_AddGetPositionFromList::CreateEventType::OnTrigger;
            c.selectPositionType = G_AddGetPositionFromList::PositionIndex::LinearPosition;
            c.newPosition.useVariable(&out);
            c.targetPositionList = markers;
        });
    for (float x : {1.0f, 2.0f, 3.0f}) {
        q.OnTriggerGetNewPosition();
        EXPECT_FLOAT_EQ(out.Value.x, x);
    }
    // The counter moves on after each read and now stands one past the last index.
    EXPECT_EQ(q.indexCounter, 3);
    // Past the end it neither wraps nor stops: the checked access fails and is logged.
    rim::invokeOperation(q, "OnTriggerGetNewPosition", {});
    EXPECT_FLOAT_EQ(out.Value.x, 3);
    EXPECT_EQ(w.log().errorCount(), 1u);

    // Random picks do not depend on indexCounter, which is already beyond the list at this point.
    q.selectPositionType = G_AddGetPositionFromList::PositionIndex::RandomPosition;
    bool seen[3] = {};
    // With uniform picks, the chance that 60 draws miss a given marker is (2/3)^60, about 3 in
    // 10^11.
    for (int i = 0; i < 60; ++i) {
        q.TriggerSetNewPosition();
        int k = static_cast<int>(out.Value.x) - 1;
        // Must be an assertion, because k indexes seen on the next line.
        ASSERT_TRUE(k >= 0 && k < 3);
        seen[k] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(GetPositionFromList, RunsAtTheChosenLifecycleMoment) {
    using Event = G_AddGetPositionFromList::CreateEventType;
    // Each moment gets a fresh world, so the counter starts from zero every time.
    for (Event e : {Event::OnAwake, Event::OnEnable, Event::OnStart}) {
        rim::testing::TestWorld w;
        rim::SceneObject& m = w.create("m", {4, 5, 6});
        auto& q = testing::makeWith<G_AddGetPositionFromList>(
            w, "list", [&](G_AddGetPositionFromList& c) {
                c.selectEventType = e;
                c.selectPositionType = G_AddGetPositionFromList::PositionIndex::LinearPosition;
                c.targetPositionList = {&m};
            });
        q.OnTriggerGetNewPosition();  // not the trigger mode: nothing
        // One frame is enough for the start moment to arrive as well.
        w.step(1);
        expectNear(q.newPosition.Value(), {4, 5, 6});
        // Exactly one read took place. Had the trigger call above counted too, the index would
        // have moved on or run off this one-entry list.
        EXPECT_EQ(q.indexCounter, 1);
    }
}

TEST(GetPositionAndRotation, ReadIntoTheVariableOnTheDelayedTrigger) {
    rim::testing::TestWorld w;
    rim::SceneObject& parent = w.create("parent", {1, 0, 0});
    rim::SceneObject& ball = w.create("ball", {3, 0, 0}, &parent);
    ball.setTag("Ball");
    ball.transform().setLocalEulerAngles({0, 30, 0});
    // Both turns are about y, so the ball's world angle is 30 + 10 = 40 while its local angle
    // stays 30. In the same way its local position stays (3, 0, 0) although the parent is moved
    // and turned.
    parent.transform().setEulerAngles({0, 10, 0});
    Var_Vector3 pos, rot;
    auto& p = w.make<G_AddGetPosition>("position");
    p.selectTriggerEvent = G_AddGetPosition::TimerEvent::OnTrigger;
    p.selectGetPositionType = G_AddGetPosition::SetPositionType::LocalPosition;
    p.targetVariable = &pos;
    p.selectPositionInputType = G_AddGetPosition::PositionInputType::UseTag;
    p.targetTag.setConstant("Ball");
    p.OnTriggerGetPosition();
    p.OnTriggerGetPosition();
    // Both calls only schedule the read, so it is still pending here and pos has not been filled.
    EXPECT_TRUE(p.isInvoking("TriggerGetValue"));
    w.stepSeconds(0.15f);
    expectNear(pos.Value, {3, 0, 0});

    auto& r = w.make<G_AddGetRotation>("rotation");
    r.selectTriggerEvent = G_AddGetRotation::TimerEvent::OnTrigger;
    r.selectGetRotationType = G_AddGetRotation::SetPositionType::WorldRotation;
    r.targetVariable = &rot;
    r.selectPositionInputType = G_AddGetRotation::PositionInputType::UseTarget;
    r.targetObject = &ball;
    r.OnTriggerGetRotation();
    // Longer than the block's default delay of 0.1 s.
    w.stepSeconds(0.15f);
    EXPECT_NEAR(rot.Value.y, 40, 1e-3f);

    // No object of the tag, or no variable: nothing is written.
    p.targetTag.setConstant("Nobody");
    // Cleared because it still holds (3, 0, 0) from the earlier read, which would hide whether a
    // new write happened.
    pos.Value = {};
    // Calling TriggerGetValue directly skips the delay, so the result can be checked at once.
    p.TriggerGetValue();
    expectNear(pos.Value, {0, 0, 0});
    r.targetVariable = nullptr;
    r.TriggerGetValue();
    EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
}  // namespace quorvel
