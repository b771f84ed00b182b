/*
 * Checks a block that reads the positions of a path object's children and moves a car along a
 * spline through them. The markers have to be created before the block, because it fills its list
 * of points while it is being made or enabled again. The tests start the move by enabling, by the
 * first frame or by a call, then step time and compare the car's position with the markers. Log
 * lines and the count of active tweens show how often the markers were read and how many moves are
 * running.
 */
#include <algorithm>
#include <vector>

#include "tests/toolkit_animation/anim_world.h"
#include "toolkit/animation/move_path.h"

namespace quorvel::testing {
namespace {

using palvern::G_OnAnimMovePath;
using Event = G_OnAnimMovePath::eventType;

// The first and last points only shape the curve: the car starts at index 1, (0, 0, 0), and stops
// at index 4, (12, 0, 3).
const std::vector<rim::Vec3> kMarkers = {{-2, 0, 0}, {0, 0, 0},  {4, 0, 3},
                                         {8, 0, 0},  {12, 0, 3}, {14, 0, 9}};

class MovePathTest : public AnimTest {
protected:
    rim::SceneObject& car = w.create("Car");
    rim::SceneObject& path = w.create("Path");

    // The order of creation is the order of the children, and so the index each marker gets in the
    // block's paths. The names matter as well, because markerLines() looks for them in the log.
    void markers(const std::vector<rim::Vec3>& at) {
        for (size_t i = 0; i < at.size(); ++i) {
            rim::SceneObject& m = w.create("Marker " + std::to_string(i), at[i], &path);
            if (i == 2) m.setActive(false);  // inactive markers count too
        }
    }
    G_OnAnimMovePath& mover(Event when, TweenCurveType curve, int loops, float time = 1.0f) {
        return makeWith<G_OnAnimMovePath>(w, "Path mover", [&](G_OnAnimMovePath& m) {
            m.selectAnimType = curve;
            m.selectTriggerEvent = when;
            m.target = &car;
            m.pathObject = &path;
            m.loopCount = loops;
            m.animTransitionTime = time;
        });
    }
    // The block logs one line for each marker it reads, so six markers read twice give 12.
    size_t markerLines() {
        size_t n = 0;
        for (const auto& l : w.log().lines())
            n += l.level == rim::LogLevel::Info && l.text.rfind("Marker ", 0) == 0;
        return n;
    }
    rim::Vec3 at() const { return car.transform().localPosition(); }
    // The closest the car comes to each marker over `frames` frames of dt.
    std::vector<float> closest(int frames, float dt) {
        // The start value is larger than any distance here, so the first frame replaces it.
        // Results are indexed like kMarkers and mean something only for a path made from it.
        std::vector<float> best(kMarkers.size(), 1e9f);
        for (int i = 0; i < frames; ++i) {
            step(1, dt);
            for (size_t k = 0; k < kMarkers.size(); ++k)
                best[k] = std::min(best[k], rim::Vec3::distance(at(), kMarkers[k]));
        }
        return best;
    }
};

TEST_F(MovePathTest, SixMarkersThePathRunsThroughMarkersOneToFour) {
    markers(kMarkers);
    G_OnAnimMovePath& m = mover(Event::OnTrigger, 1, 1);
    // Six, not five: the inactive marker was read as well, and the next line finds it at its own
    // index.
    ASSERT_EQ(m.paths.size(), 6u);
    EXPECT_TRUE(rim::approximately(m.paths[2], kMarkers[2]));
    m.OnTriggerTargetAnim();
    // The stretches between markers 1 and 4 are each 5 long, so the car covers a little over 15
    // units in 1000 frames, about 0.015 a frame. Longer frames could step over a marker by more
    // than the 0.02 allowed below.
    std::vector<float> best = closest(1000, 0.001f);
    for (int k = 1; k <= 4; ++k) EXPECT_LT(best[k], 0.02f) << k;
    EXPECT_GT(best[0], 1.0f);  // the end markers only bend the curve
    EXPECT_GT(best[5], 1.0f);
    EXPECT_TRUE(rim::approximately(at(), kMarkers[4], 1e-4f));
    EXPECT_FALSE(tweens.isTweening(&car));
}

TEST_F(MovePathTest, ThreeLoopsEachStartAgainAtMarkerOne) {
    markers(kMarkers);
    G_OnAnimMovePath& m = mover(Event::OnTrigger, 1, 3);
    m.OnTriggerTargetAnim();
    for (int pass = 1; pass <= 2; ++pass) {
        // Four quarter seconds are one whole pass. On that boundary the car is already back at
        // marker 1, and only the last pass leaves it at marker 4.
        step(4, 0.25f);
        EXPECT_TRUE(rim::approximately(at(), kMarkers[1], 1e-4f)) << pass;
    }
    EXPECT_TRUE(tweens.isTweening(&car));
    step(4, 0.25f);
    EXPECT_TRUE(rim::approximately(at(), kMarkers[4], 1e-4f));
    EXPECT_FALSE(tweens.isTweening(&car));
}

TEST_F(MovePathTest, TwoTriggersRunTwoTweensOnTheCar) {
    markers(kMarkers);
    // A loop count of 0 repeats without end, so neither tween finishes during the test.
    G_OnAnimMovePath& m = mover(Event::OnTrigger, 1, 0);
    m.OnTriggerTargetAnim();
    m.OnTriggerTargetAnim();
    EXPECT_EQ(tweens.activeCount(), 2u);
    // 2.5 s, which is two and a half passes.
    step(10, 0.25f);
    EXPECT_EQ(tweens.activeCount(), 2u);  // endless passes
}

TEST_F(MovePathTest, EnablingAgainReReadsTheMarkersAndStartsAnotherMove) {
    markers(kMarkers);
    G_OnAnimMovePath& m = mover(Event::OnEnable, 1, 1);
    EXPECT_EQ(tweens.activeCount(), 1u);
    EXPECT_EQ(markerLines(), 6u) << w.log().joined();
    EXPECT_TRUE(w.log().contains("Marker 5"));
    // Lets the first move finish, so that only the second one can carry the car to the new place.
    step(4, 0.25f);
    // Child 4 is where the run ends, so moving it changes the final position that is checked
    // below.
    path.transform().child(4)->setPosition({20, 0, 0});
    m.setEnabled(false);
    m.setEnabled(true);
    EXPECT_EQ(markerLines(), 12u);
    EXPECT_TRUE(rim::approximately(m.paths[4], rim::Vec3{20, 0, 0}));
    step(4, 0.25f);
    EXPECT_TRUE(rim::approximately(at(), rim::Vec3{20, 0, 0}, 1e-4f));
}

TEST_F(MovePathTest, StartMoments) {
    markers(kMarkers);
    G_OnAnimMovePath& awake = mover(Event::OnAwake, 1, 1);
    EXPECT_EQ(tweens.activeCount(), 1u);
    G_OnAnimMovePath& start = mover(Event::OnStart, 1, 1);
    EXPECT_EQ(tweens.activeCount(), 1u);
    // A quarter second is shorter than either move, so both are still active when they are
    // counted.
    step(1, 0.25f);  // start runs before the first tick
    EXPECT_EQ(tweens.activeCount(), 2u);
    awake.OnTriggerTargetAnim();  // not an OnTrigger block
    start.OnTriggerTargetAnim();
    EXPECT_EQ(tweens.activeCount(), 2u);
}

TEST_F(MovePathTest, CurvesOutsideOneToThirtyFourMoveNothing) {
    markers(kMarkers);
    // This point is not on the path, so any start would visibly shift the car.
    car.transform().setLocalPosition({5, 5, 5});
    // The list holds both neighbours of the valid range, 0 and 35. It also holds 37, which
    // curvePlay() accepts for other blocks but this one does not play.
    for (TweenCurveType curve : {0, 35, 36, 37, 38, -3}) {
        G_OnAnimMovePath& m = mover(Event::OnTrigger, curve, 1);
        m.OnTriggerTargetAnim();
        m.TriggerMove();
        step(2, 0.25f);
        EXPECT_TRUE(rim::approximately(at(), rim::Vec3{5, 5, 5})) << curve;
        EXPECT_EQ(tweens.activeCount(), 0u) << curve;
    }
}

TEST_F(MovePathTest, EasingAndDelay) {
    // Doubling the end points puts the bending markers on top of the ones the car runs between, so
    // the curve becomes a straight line.
    markers({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}});  // a straight run from 0 to 10
    G_OnAnimMovePath& m = mover(Event::OnTrigger, 3 /* quadratic in */, 1);
    // Changed after the block was made and still respected, because the delay is read when the
    // move is triggered.
    m.animDelayTime = 0.5f;
    m.OnTriggerTargetAnim();
    step(2, 0.25f);
    EXPECT_NEAR(at().x, 0.0f, 1e-3f);
    // Half a second of the 1 s move gives 0.5 squared = 0.25 on this curve, so x is 2.5.
    step(2, 0.25f);
    EXPECT_NEAR(at().x, 10.0f * 0.25f, 0.05f);
}

TEST_F(MovePathTest, FewerThanFourMarkersTheServiceReportsTheError) {
    markers({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    G_OnAnimMovePath& m = mover(Event::OnTrigger, 1, 1);
    // Three markers are read without complaint. The error is logged when the move is started, and
    // no tween is left behind.
    m.OnTriggerTargetAnim();
    EXPECT_TRUE(w.log().contains("a spline path needs four or more values")) << w.log().joined();
    EXPECT_EQ(tweens.activeCount(), 0u);
    step(4, 0.25f);
    // The car is still at the origin, where it was created.
    EXPECT_TRUE(rim::approximately(at(), rim::Vec3{}));
}

TEST_F(MovePathTest, MissingPathObjectIsAMissingReference) {
    G_OnAnimMovePath& m = makeWith<G_OnAnimMovePath>(w, "No path", [&](G_OnAnimMovePath& m) {
        m.selectAnimType = 1;
        m.selectTriggerEvent = Event::OnEnable;
        m.target = &car;
    });
    EXPECT_TRUE(m.paths.empty());
    EXPECT_TRUE(onlyMissingReferenceErrors(w.log()));
    // Although the block is set to start on enable, the missing path costs a single error and no
    // move begins.
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace quorvel::testing
