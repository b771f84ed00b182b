/*
 * Follows touches from the injector to getTouch(). A finger shows one phase per snapshot, from
 * Began through Stationary or Moved to Ended or Canceled, and is gone from the list one snapshot
 * later. The first finger also drives mouse button 0 and the mouse position, unless
 * simulateMouseWithTouches is off.
 */
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/input/input.h"

namespace rim {
namespace {

TEST(Touch, PhasesFollowTheFinger) {
    Input in;
    in.injector().touchBegin(7, {100, 200});
    in.snapshot(0.02f);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    // getTouch() takes a place in the list, not a finger id: finger 7 is at place 0.
    EXPECT_EQ(in.getTouch(0).fingerId, 7);

    in.snapshot(0.02f);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);

    // Two moves in one frame merge into one: (112, 195) - (100, 200) = (12, -5).
    in.injector().touchMove(7, {110, 200});
    in.injector().touchMove(7, {112, 195});
    in.snapshot(0.02f);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.getTouch(0).deltaPosition, Vec2(12, -5));
    EXPECT_EQ(in.getTouch(0).position, Vec2(112, 195));

    in.snapshot(0.02f);
    EXPECT_EQ(in.getTouch(0).deltaPosition, Vec2(0, 0));

    in.injector().touchEnd(7, {120, 195});
    in.snapshot(0.02f);
    // The ended touch stays listed for this one frame, so that its last phase can be read. The
    // lift brings its own position, hence the delta of 120 - 112 = 8.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.getTouch(0).deltaPosition, Vec2(8, 0));

    in.snapshot(0.02f);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Touch, ABriefTouchStillShowsBeganThenEnded) {
    Input in;
    in.injector().touchBegin(1, {5, 5});
    // The end waits for the second snapshot, as otherwise Began would never be seen.
    in.injector().touchEnd(1, {5, 5});
    in.snapshot(0.02f);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    in.snapshot(0.02f);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    in.snapshot(0.02f);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Touch, TheFirstFingerDrivesThePointerAndLaterFingersDoNot) {
    Input in;
    in.injector().touchBegin(3, {50, 60});
    in.snapshot(0.02f);
    EXPECT_TRUE(in.getMouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), Vec2(50, 60));

    // If finger 4 drove the pointer too, the position would jump to (500, 600) and the delta would
    // not be (5, 0).
    in.injector().touchBegin(4, {500, 600});
    in.injector().touchMove(3, {55, 60});
    in.snapshot(0.02f);
    EXPECT_EQ(in.touchCount(), 2);
    EXPECT_FALSE(in.getMouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), Vec2(55, 60));
    EXPECT_EQ(in.mouseDelta(), Vec2(5, 0));

    in.injector().touchEnd(4, {500, 600});  // the second finger lifts: pointer still held
    in.snapshot(0.02f);
    EXPECT_TRUE(in.getMouseButton(0));
    EXPECT_FALSE(in.getMouseButtonUp(0));

    // A cancel releases the button just as a lift does; only the touch's phase tells them apart.
    in.injector().touchCancel(3);
    in.snapshot(0.02f);
    EXPECT_TRUE(in.getMouseButtonUp(0));
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Canceled);
}

TEST(Touch, SimulationOffLeavesThePointerAlone) {
    Input in;
    in.simulateMouseWithTouches = false;
    in.injector().touchBegin(0, {5, 5});
    in.snapshot(0.02f);
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_FALSE(in.getMouseButton(0));
}

TEST(Touch, StrayEventsAndReadingPastTheEnd) {
    Input in;
    // Finger 9 never began, so neither event may create a touch.
    in.injector().touchMove(9, {1, 1});
    in.injector().touchEnd(9, {1, 1});
    in.snapshot(0.02f);
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_THROW(in.getTouch(0), IndexError);
    // Two fingers more than the limit begin, and the count must stop at kMaxTouches.
    for (int f = 0; f < Input::kMaxTouches + 2; ++f) in.injector().touchBegin(f, {1, 1});
    in.snapshot(0.02f);
    EXPECT_EQ(in.touchCount(), Input::kMaxTouches);
}

}  // namespace
}  // namespace rim
