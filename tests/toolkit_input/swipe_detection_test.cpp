/*
 * Tests the swipe detector and the drag meter through injected pointer input. In the swipe tests a
 * press sets a start point, a move far enough from it fires one direction's events and sets that
 * direction's flag, and release fires the release events and clears the state. A press held past
 * half a second takes a new start point, which allows another swipe. The meter tests read the drag
 * as a world-space offset in two variables and check when it is cleared.
 */
#include "toolkit/input/swipe_detection.h"

#include <gtest/gtest.h>

#include "tests/toolkit_input/input_world.h"

namespace quorvel {
namespace {

using testing::InputWorld;
using testing::Probe;

class Swipes : public ::testing::Test {
protected:
    // The component is configured inside make(), before it wakes. The bool variables are fixture
    // members so that tests can read what the component stored and switch its condition.
    Swipes() {
        condition.Value = true;
        swipe = &world.make<UI_AddSwipeDetection>("Swipe", [&](UI_AddSwipeDetection& s) {
            s.swipeCondition.useVariable(&condition);
            s.swipeMagnitude.setConstant(50);
            s.storeLeftSwipe.useVariable(&left);
            s.storeRightSwipe.useVariable(&right);
            s.storeUPSwipe.useVariable(&up);
            s.storeDownSwipe.useVariable(&down);
            world.bind(s.leftSwipeEvents, world.probe("left"));
            world.bind(s.rightSwipeEvents, world.probe("right"));
            world.bind(s.upSwipeEvents, world.probe("up"));
            world.bind(s.downSwipeEvents, world.probe("down"));
            world.bind(s.releaseSwipeEvents, world.probe("release"));
        });
    }

    InputWorld world;
    Var_Boolean condition, left, right, up, down;
    UI_AddSwipeDetection* swipe = nullptr;
    const rim::Vec2 start{400, 300};
};

TEST_F(Swipes, LeftSwipeStoresFlagClearsConditionAndReleases) {
    world.press(start);
    world.moveTo(start + rim::Vec2{-100, 20});
    world.moveTo(start + rim::Vec2{-120, 25});
    EXPECT_EQ(world.order, (std::vector<std::string>{"left"}));
    EXPECT_TRUE(left.Value);
    EXPECT_FALSE(right.Value || up.Value || down.Value);
    EXPECT_FALSE(condition.Value);
    EXPECT_TRUE(swipe->swipeLeft);
    // The release events come only because a swipe was recognised in this press;
    // ReleaseWithoutSwipeFiresNothing shows the other case.
    world.release();
    EXPECT_EQ(world.order, (std::vector<std::string>{"left", "release"}));
    EXPECT_FALSE(left.Value);
    EXPECT_FALSE(swipe->isDraging);
}

struct MoveCase {
    rim::Vec2 delta;
    const char* expected;  // "" for no swipe
};

class SwipeMoves : public Swipes, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SwipeMoves, RecogniseByDirection) {
    world.press(start);
    world.moveTo(start + GetParam().delta);
    std::vector<std::string> expected;
    if (*GetParam().expected) expected.push_back(GetParam().expected);
    EXPECT_EQ(world.order, expected);
    // A recognised swipe sets the condition to false; a move that is too short leaves it true.
    EXPECT_EQ(condition.Value, expected.empty());
}

// Distance must exceed 50, then the larger component picks the axis and its sign the direction:
// {80, -10} is right since 80 outweighs 10. Screen y grows upward, so {0, 51} is up.
INSTANTIATE_TEST_SUITE_P(
    Table, SwipeMoves,
    ::testing::Values(MoveCase{{-50, 0}, ""},      // exactly the threshold
                      MoveCase{{-51, 0}, "left"},  // one pixel more
                      MoveCase{{0, 50}, ""}, MoveCase{{0, 51}, "up"}, MoveCase{{80, -10}, "right"},
                      MoveCase{{10, -80}, "down"},
                      MoveCase{{60, 60}, "up"},  // equal components are vertical
                      MoveCase{{-60, -60}, "down"}, MoveCase{{60, -60}, "down"}));

TEST_F(Swipes, OneSwipePerStartPoint) {
    world.press(start);
    world.moveTo(start + rim::Vec2{-80, 0});
    // 120 pixels straight up from the start would be a swipe of its own, but the first one has
    // used up this start point.
    world.moveTo(start + rim::Vec2{0, 120});
    EXPECT_EQ(world.order, (std::vector<std::string>{"left"}));
}

TEST_F(Swipes, HeldPressReAnchorsAndMeasuresFromTheNewPoint) {
    world.press(start);
    world.moveTo(start + rim::Vec2{-40, 0});
    world.seconds(0.6f);  // re-anchored at x = 360, still held
    EXPECT_TRUE(swipe->isDraging);
    EXPECT_FLOAT_EQ(swipe->startTouch.x, 360);
    world.moveTo(start + rim::Vec2{-80, 0});  // 80 from the press, 40 from the anchor
    EXPECT_TRUE(world.order.empty());
    // x = 300 is 60 from the anchor at 360, so the threshold of 50 is passed at last.
    world.moveTo(start + rim::Vec2{-100, 0});
    EXPECT_EQ(world.order, (std::vector<std::string>{"left"}));
}

TEST_F(Swipes, HeldStillReAnchorsEveryHalfSecondAndRecognisesNothing) {
    world.press(start);
    std::vector<float> anchors;
    float last = swipe->dragStartTime;
    for (int i = 0; i < 120; ++i) {
        world.frames();
        if (swipe->dragStartTime != last) anchors.push_back(last = swipe->dragStartTime);
    }
    // 120 frames are 2 s. Each wait is longer than 0.5 s, so a fourth re-anchor would need more
    // than 2 s.
    ASSERT_EQ(anchors.size(), 3u);
    for (size_t i = 1; i < anchors.size(); ++i) {
        EXPECT_GT(anchors[i] - anchors[i - 1], 0.5f);
        EXPECT_LT(anchors[i] - anchors[i - 1], 0.5f + 2 * InputWorld::kFrame);
    }
    EXPECT_TRUE(world.order.empty());
}

TEST_F(Swipes, SecondSwipeInOnePressAfterTheWindow) {
    world.press(start);
    world.moveTo(start + rim::Vec2{-80, 0});
    EXPECT_FALSE(condition.Value);
    world.seconds(0.6f);
    EXPECT_FALSE(left.Value);  // the re-anchor cleared the stored flags
    // The anchor is now (320, 300), so this point is {0, 90} from it and reads as up.
    world.moveTo(start + rim::Vec2{-80, 90});
    EXPECT_EQ(world.order, (std::vector<std::string>{"left", "up"}));
    EXPECT_TRUE(up.Value);
}

// The release events stay silent too, yet the release still zeroes the drag state.
TEST_F(Swipes, FalseConditionIgnoresPressesButReleaseResets) {
    condition.Value = false;
    world.press(start);
    world.moveTo(start + rim::Vec2{-120, 0});
    world.release();
    EXPECT_TRUE(world.order.empty());
    EXPECT_FALSE(swipe->isDraging);
    EXPECT_EQ(swipe->dragStartTime, 0);
}

TEST_F(Swipes, ReleaseWithoutSwipeFiresNothing) {
    world.press(start);
    world.moveTo(start + rim::Vec2{-20, 0});
    world.release();
    EXPECT_TRUE(world.order.empty());
    EXPECT_TRUE(condition.Value);
}

TEST_F(Swipes, TouchSwipeUsesTheFirstFinger) {
    world.inject().touchBegin(1, start);
    world.frames();
    EXPECT_TRUE(swipe->isMobileTouch);
    world.inject().touchMove(1, start + rim::Vec2{0, 90});
    world.frames();
    EXPECT_EQ(world.order, (std::vector<std::string>{"up"}));
    // Lifting the finger does what releasing the mouse does: it fires the release events and
    // clears the flag.
    world.inject().touchEnd(1, start + rim::Vec2{0, 90});
    world.frames();
    EXPECT_EQ(world.order, (std::vector<std::string>{"up", "release"}));
    EXPECT_FALSE(up.Value);
}

TEST_F(Swipes, ZeroThresholdMakesAnyMoveASwipe) {
    // Set after the component woke, so the threshold has to be read while running and not only at
    // the start.
    swipe->swipeMagnitude.setConstant(0);
    world.press(start);
    world.moveTo(start + rim::Vec2{1, 0});
    EXPECT_EQ(world.order, (std::vector<std::string>{"right"}));
}

// The drag meter: start minus current, in world units of an orthographic camera.
class DragMeter : public ::testing::Test {
protected:
    DragMeter() {
        world.camera.setOrthographic(true);
        world.camera.setOrthographicSize(3);  // 600 px show 6 units: 100 px a unit
        meter = &world.make<UI_AddDragMagnitude>("Meter", [&](UI_AddDragMagnitude& m) {
            m.isEnableDrag.setConstant(true);
            m.horizontal_Value.useVariable(&h);
            m.vertial_Value.useVariable(&v);
            m.isPressedScreen.useVariable(&pressed);
            world.bind(m.startSwipeEvents, world.probe("start"));
            world.bind(m.releaseSwipeEvents, world.probe("release"));
        });
    }
    InputWorld world;
    Var_Float h, v;
    Var_Boolean pressed;
    UI_AddDragMagnitude* meter = nullptr;
};

TEST_F(DragMeter, ReportsTheDragInWorldUnitsWhilePressed) {
    pressed.Value = true;
    // Switching the object off and on runs its enabling step, which has to wipe the stale true set
    // above.
    meter->sceneObject().setActive(false);
    meter->sceneObject().setActive(true);
    EXPECT_FALSE(pressed.Value);  // cleared when enabled

    world.press({400, 300});
    EXPECT_TRUE(pressed.Value);
    EXPECT_EQ(h.Value, 0);
    EXPECT_EQ(v.Value, 0);
    // 150 pixels right and 50 down; start minus current is {-150, 50}, at 100 pixels a unit {-1.5,
    // 0.5}.
    world.moveTo({550, 250});
    EXPECT_NEAR(h.Value, -1.5f, 1e-4f);
    EXPECT_NEAR(v.Value, 0.5f, 1e-4f);
    world.release();
    EXPECT_FALSE(pressed.Value);
    EXPECT_EQ(h.Value, 0);
    EXPECT_EQ(v.Value, 0);
    EXPECT_EQ(world.order, (std::vector<std::string>{"start", "release"}));
}

// Depth -1 puts the perspective point behind the camera: the direction comes out mirrored.
TEST_F(DragMeter, PerspectiveCameraMirrorsTheDirection) {
    world.camera.setOrthographic(false);
    world.press({400, 300});
    world.moveTo({500, 300});
    // Under the orthographic camera the same move to the right gives a negative value.
    EXPECT_GT(h.Value, 0);
}

TEST_F(DragMeter, DisabledReportsNothing) {
    meter->isEnableDrag.setConstant(false);
    world.press({400, 300});
    world.moveTo({500, 300});
    EXPECT_FALSE(pressed.Value);
    EXPECT_EQ(h.Value, 0);
    EXPECT_TRUE(world.order.empty());
}

}  // namespace
}  // namespace quorvel
