/*
 * Tests dragging from an anchor object over a ground plane onto a goal, with ray hits sorted by
 * layer. A press on the anchor starts the drag, moves over the ground store a position and
 * schedule drag events, and touching the goal ends the drag and marks it complete, unless it began
 * off the anchor or crossed a cancel object. Releasing fires its own events. Tests call build()
 * before any pointer input, then press, glide and release, and read the results from the fixture's
 * variables and the shared call order.
 */
#include "toolkit/input/touch_and_drag_pointer.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/toolkit_input/input_world.h"

namespace quorvel {
namespace {

using testing::InputWorld;
using testing::Probe;
using Pointer = G_AddTouchAndDragPointer;

// Layer numbers, not masks; build() shifts them, so kAnchor selects bit 8, value 256.
constexpr int kAnchor = 8, kGround = 9, kGoal = 10, kCancel = 11;

// An anchor on the left and a goal on the right, ten units in front of the camera, over a
// large ground plane behind them; optionally a cancel strip between.
class PointerDrag : public ::testing::Test {
protected:
    // Must run before pointer and drag are used. The tweak comes last, so it can override any
    // field set above it, and it still runs before the component wakes.
    void build(bool cancelStrip, std::function<void(Pointer&)> tweak = nullptr) {
        world.box("Ground", {0, 0, 12}, {40, 40, 1}, kGround);
        world.box("Anchor", {-3, 0, 10}, {1, 1, 1}, kAnchor);
        world.box("Goal", {3, 0, 10}, {1, 1, 1}, kGoal);
        if (cancelStrip) world.box("Strip", {0, 0, 10}, {0.5f, 6, 1}, kCancel);
        pointer = &world.make<Pointer>("Pointer", [&](Pointer& p) {
            p.isEnableTouchInput.setConstant(true);
            p.selectStartleLayers = 1 << kAnchor;
            p.selectDragleLayers = 1 << kGround;
            p.selectEndleLayers = 1 << kGoal;
            p.selectCancleLayers = 1 << kCancel;
            p.maxRayShootingDistance.setConstant(100);
            p.selectPositionType = Pointer::PositionType::hitPosition;
            p.positionOffset.setConstant({0, 0.5f, 0});
            p.touchWorldPosition.useVariable(&position);
            p.isDragComplete.useVariable(&complete);
            p.isDragLimitExit.useVariable(&limit);
            p.dragDelayTime.setConstant(0.1f);
            world.bind(p.touchStartEvents, world.probe("start"));
            world.bind(p.dragEvents, *(drag = &world.probe("drag")));
            world.bind(p.touchReleasedEvents, world.probe("reached"));
            world.bind(p.mouseReleasedEvents, world.probe("released"));
            if (tweak) tweak(p);
        });
    }
    rim::Vec2 at(rim::Vec3 p) const { return world.screenOf(p); }
    // The call order with consecutive repeats folded ("drag" once per run of drags).
    std::vector<std::string> folded() const {
        std::vector<std::string> out;
        for (const auto& s : world.order)
            if (out.empty() || out.back() != s) out.push_back(s);
        return out;
    }

    InputWorld world;
    Var_Vector3 position;
    Var_Boolean complete;
    Var_Boolean limit;
    Pointer* pointer = nullptr;
    Probe* drag = nullptr;
};

TEST_F(PointerDrag, FromAnchorOverGroundOntoGoalCompletesOnArrival) {
    build(false);
    complete.Value = true;  // a press on the anchor clears the last result
    world.press(at({-3, 0, 10}));
    EXPECT_FALSE(complete.Value);
    EXPECT_TRUE(pointer->isStartedFromAnchor);
    world.glideTo(at({0, 2.5f, 10}), 20);
    world.glideTo(at({3, 0, 10}), 20);
    EXPECT_TRUE(complete.Value);
    EXPECT_FALSE(pointer->isTaped);
    EXPECT_EQ(folded(), (std::vector<std::string>{"start", "drag", "reached"}));
    const double reached = world.w.time().timeAsDouble();
    // The ground is centred at z = 12 and 1 thick, so its near face is at 11.5; the offset changes
    // only y.
    EXPECT_NEAR(position.Value.z, 11.5f, 1e-3f);  // on the ground
    EXPECT_GT(position.Value.x, 2.0f);            // close to the goal

    world.frames(20);
    world.release();
    world.seconds(0.3f);
    // One drag call scheduled before the goal may still come; none is scheduled after.
    auto at = std::find(world.order.begin(), world.order.end(), "reached");
    // From here `at` is the iterator and hides the fixture's at(). It must not be end(), or at + 1
    // below would be undefined.
    ASSERT_NE(at, world.order.end());
    std::vector<std::string> rest(at + 1, world.order.end());
    if (!rest.empty() && rest.front() == "drag") rest.erase(rest.begin());
    EXPECT_EQ(rest, (std::vector<std::string>{"released"}));
    ASSERT_GE(drag->hits(), 4);
    EXPECT_LE(drag->times.back(), reached + 0.1 + 1e-6);
    // Drag events at most once per dragDelayTime.
    for (size_t i = 1; i < drag->times.size(); ++i)
        EXPECT_GE(drag->times[i] - drag->times[i - 1], 0.1 - 1e-6) << i;
    EXPECT_TRUE(complete.Value);  // kept until the next anchored press
}

TEST_F(PointerDrag, CrossingACancelObjectSpoilsTheDrag) {
    build(true);
    world.press(at({-3, 0, 10}));
    // Steps of 0.2 units put the pointer at x = -0.2, 0 and 0.2, all on the strip, which is 0.5
    // wide. Far fewer steps could jump over it without a hit.
    world.glideTo(at({3, 0, 10}), 30);
    EXPECT_TRUE(pointer->isCancelLayerInput);
    EXPECT_FALSE(complete.Value);
    // Arriving still fires the goal's events; only the completion flag is withheld.
    EXPECT_NE(std::find(world.order.begin(), world.order.end(), "reached"), world.order.end());
    world.seconds(0.2f);
    world.release();
    EXPECT_FALSE(pointer->isCancelLayerInput);
    EXPECT_EQ(world.order.back(), "released");
}

TEST_F(PointerDrag, PressAndReleaseOverNothingOnlyReportsTheRelease) {
    build(false);
    world.box("Backdrop", {0, 30, 12}, {40, 10, 1}, 0);  // on no layer of the pointer's
    // The ground ends at y = 20, so a ray towards y = 30 passes over it and can only meet the
    // backdrop.
    world.press(at({0, 30, 12}));
    world.release();
    world.seconds(0.3f);
    EXPECT_EQ(world.order, (std::vector<std::string>{"released"}));
}

TEST_F(PointerDrag, PressOffTheAnchorFollowsButNeverCompletes) {
    build(false);
    world.press(at({-5, 0, 12}));
    EXPECT_TRUE(pointer->isTaped);
    EXPECT_FALSE(pointer->isStartedFromAnchor);
    world.glideTo(at({3, 0, 10}), 20);
    EXPECT_FALSE(complete.Value);
    EXPECT_EQ(folded(), (std::vector<std::string>{"drag", "reached"}));
}

// The ray through {-3, 0, 10} goes on to the ground's near face at z = 11.5, where x = -3 * 11.5 /
// 10 = -3.45; the offset then adds 0.5 to y.
TEST_F(PointerDrag, FirstFollowComesTheFrameAfterThePress) {
    build(false, [](Pointer& p) { p.dragDelayTime.setConstant(0); });
    world.press(at({-3, 0, 10}));
    world.frames();  // the press frame follows nothing; this frame's call runs at once
    EXPECT_EQ(world.order, (std::vector<std::string>{"start", "drag"}));
    // The ground under the anchor's screen point, lifted by the offset.
    EXPECT_TRUE(rim::approximately(position.Value, rim::Vec3{-3.45f, 0.5f, 11.5f}, 1e-3f));
}

TEST_F(PointerDrag, LimitHoldsBackStoredPositionAndEvents) {
    build(false);
    world.press(at({-3, 0, 10}));
    world.glideTo(at({-2, 1, 10}), 10);
    limit.Value = true;
    world.seconds(0.2f);  // a drag call already scheduled still comes
    // Taken after the wait of 0.2 s, twice the drag delay; earlier, the pending call would look
    // like a breach of the limit.
    const rim::Vec3 held = position.Value;
    const int drags = drag->hits();
    world.glideTo(at({0, 3, 10}), 20);
    world.seconds(0.3f);
    EXPECT_EQ(position.Value, held);
    EXPECT_EQ(drag->hits(), drags);
    limit.Value = false;
    world.moveTo(at({0, 4, 10}));
    world.seconds(0.2f);
    EXPECT_NE(position.Value, held);
    EXPECT_GT(drag->hits(), drags);
}

TEST_F(PointerDrag, LimitIsNotConsultedForAConstantPosition) {
    // The limit is on from the start, yet drag events keep coming, and the constant keeps its {7,
    // 7, 7}: nothing is stored into it.
    build(false, [this](Pointer& p) {
        p.touchWorldPosition.setConstant({7, 7, 7});
        limit.Value = true;
    });
    world.press(at({-3, 0, 10}));
    world.glideTo(at({0, 3, 10}), 20);
    world.seconds(0.2f);
    EXPECT_GE(drag->hits(), 2);
    EXPECT_EQ(pointer->touchWorldPosition.Value(), (rim::Vec3{7, 7, 7}));
}

TEST_F(PointerDrag, ObjectPositionStoresThePlanesOwnPosition) {
    build(false, [](Pointer& p) { p.selectPositionType = Pointer::PositionType::ObjectPosition; });
    world.press(at({-3, 0, 10}));
    world.glideTo(at({-1, 2, 10}), 10);
    // The ground's centre {0, 0, 12} plus the offset, whichever part of the ground the pointer is
    // over.
    EXPECT_EQ(position.Value, (rim::Vec3{0, 0.5f, 12}));
}

// Even the release events, which need no hit, stay silent.
TEST_F(PointerDrag, DisabledDoesNothingAtAll) {
    build(false, [](Pointer& p) { p.isEnableTouchInput.setConstant(false); });
    world.press(at({-3, 0, 10}));
    world.glideTo(at({3, 0, 10}), 20);
    world.release();
    world.seconds(0.3f);
    EXPECT_TRUE(world.order.empty());
    EXPECT_FALSE(pointer->isTaped);
}

TEST_F(PointerDrag, WithoutRayLengthOnlyPressesAndReleasesCount) {
    build(false, [](Pointer& p) { p.maxRayShootingDistance.setConstant(0); });
    world.press(at({-3, 0, 10}));
    // The press itself is registered without a ray; only the hits are missing.
    EXPECT_TRUE(pointer->isTaped);
    world.glideTo(at({3, 0, 10}), 20);
    world.release();
    world.seconds(0.3f);
    EXPECT_EQ(world.order, (std::vector<std::string>{"released"}));
}

TEST_F(PointerDrag, WithoutMainCameraNothingIsHit) {
    // Retagged before build(), so no camera carries the main tag at any time the pointer runs. The
    // missing camera must not even log an error.
    world.camera.sceneObject().setTag("Untagged");
    build(false);
    world.press(at({-3, 0, 10}));
    world.glideTo(at({3, 0, 10}), 20);
    world.release();
    EXPECT_EQ(world.order, (std::vector<std::string>{"released"}));
    EXPECT_EQ(world.w.log().errorCount(), 0u) << world.w.log().joined();
}

TEST_F(PointerDrag, ResetsClearWhatTheyName) {
    // Starting disabled makes it visible that OnTriggerReset() switches the input back on while
    // Reset() leaves it alone.
    build(false, [](Pointer& p) { p.isEnableTouchInput.setConstant(false); });
    complete.Value = true;
    pointer->isStartedFromAnchor = pointer->isCancelLayerInput = pointer->isTaped = true;
    pointer->Reset();
    EXPECT_FALSE(pointer->isStartedFromAnchor);
    EXPECT_FALSE(pointer->isCancelLayerInput);
    EXPECT_TRUE(pointer->isTaped);
    EXPECT_TRUE(complete.Value);
    EXPECT_FALSE(pointer->isEnableTouchInput.Value());

    pointer->isStartedFromAnchor = pointer->isCancelLayerInput = true;
    pointer->OnTriggerReset();
    EXPECT_FALSE(pointer->isStartedFromAnchor);
    EXPECT_FALSE(pointer->isCancelLayerInput);
    EXPECT_FALSE(complete.Value);
    EXPECT_TRUE(pointer->isEnableTouchInput.Value());
}

// On a touch screen the first finger is the pointer.
TEST_F(PointerDrag, FirstTouchDrivesTheDrag) {
    build(false);
    world.inject().touchBegin(3, at({-3, 0, 10}));
    world.frames();
    for (int i = 1; i <= 20; ++i) {
        // 20 frames of 0.3 units take the finger from x = -3 to x = 3, the middle of the goal.
        world.inject().touchMove(3, at({-3.0f + 0.3f * i, 0, 10}));
        world.frames();
    }
    EXPECT_TRUE(complete.Value);
    world.seconds(0.2f);
    world.inject().touchEnd(3, at({3, 0, 10}));
    world.frames();
    EXPECT_EQ(world.order.back(), "released");
}

}  // namespace
}  // namespace quorvel
