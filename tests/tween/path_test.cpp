/*
 * Moves the fixture's object along spline paths and checks where it is after fixed stretches of
 * time. The first and last markers only shape the curve, so the object travels from the second
 * marker to the next to last. The tests read the transform after stepping the world by hand, in
 * quarter-second frames unless a finer step is passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tween_world.h"

namespace rim::testing {
namespace {

const std::vector<Vec3> kMarkers = {{-2, 0, 0}, {0, 0, 0},  {4, 0, 3},
                                    {8, 0, 0},  {12, 0, 3}, {14, 0, 9}};

// Advances the running tween one frame at a time and returns the least distance to the point. Each
// call uses up its frames, so a later call goes on from where this one stopped.
float closestApproach(TweenTest& t, Transform& tr, Vec3 point, int frames, float dt,
                      void (TweenTest::*step)(int, float)) {
    float best = 1e9f;
    for (int i = 0; i < frames; ++i) {
        (t.*step)(1, dt);
        best = std::min(best, Vec3::distance(tr.localPosition(), point));
    }
    return best;
}

// Makes the protected step public, so that a pointer to it can be taken and passed to the free
// function above.
class PathTest : public TweenTest {
public:
    using TweenTest::step;
};

TEST_F(PathTest, TravelsFromTheSecondMarkerToTheNextToLastThroughTheOthers) {
    Tween t = tweens.path(tr, kMarkers, 1.0f).ease(Ease::Linear);
    step(1, 0.0f);  // a step of no time: the very start
    EXPECT_TRUE(approximately(tr.localPosition(), kMarkers[1], 1e-4f));
    // At an even pace a frame covers little more than 0.015 units (three chords of 5 in 1000
    // frames), so some frame must land within 0.02 of a marker on the curve.
    float near2 = closestApproach(*this, tr, kMarkers[2], 500, 0.001f, &PathTest::step);
    // 500 and 499 frames make 0.999 s, which leaves the last millisecond for the step that ends
    // the tween.
    float near3 = closestApproach(*this, tr, kMarkers[3], 499, 0.001f, &PathTest::step);
    EXPECT_LT(near2, 0.02f);
    EXPECT_LT(near3, 0.02f);
    step(1, 0.001f);
    EXPECT_TRUE(approximately(tr.localPosition(), kMarkers[4], 1e-4f));
    EXPECT_FALSE(t.isActive());
}

TEST_F(PathTest, MovesAtAnEvenPaceAlongTheCurve) {
    // Unevenly spaced markers on a line (the move runs from 0 to 9): a plain spline
    // parameter would bunch up.
    const std::vector<Vec3> line = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {9, 0, 0}, {10, 0, 0}};
    // Two segments are travelled, 0 to 1 and 1 to 9. An even split of the parameter would put x at
    // 1 at half time, where 4.5 is wanted.
    tweens.path(tr, line, 1.0f).ease(Ease::Linear);
    for (int i = 1; i <= 4; ++i) {
        step();
        EXPECT_NEAR(x(), 9.0f * i / 4.0f, 0.05f) << i;
    }
}

TEST_F(PathTest, RestartLoopsBeginEachPassAtTheSecondMarker) {
    int completions = 0;
    tweens.path(tr, kMarkers, 1.0f).ease(Ease::InOutSine).loops(3).onComplete([&] {
        ++completions;
    });
    step(4);
    EXPECT_TRUE(approximately(tr.localPosition(), kMarkers[1], 1e-4f));  // pass two begins
    step(4);
    EXPECT_TRUE(approximately(tr.localPosition(), kMarkers[1], 1e-4f));
    EXPECT_EQ(completions, 0);
    step(4);
    EXPECT_TRUE(approximately(tr.localPosition(), kMarkers[4], 1e-4f));
    EXPECT_EQ(completions, 1);
}

TEST_F(PathTest, PointsAreInTheParentsSpaceOrTheWorld) {
    SceneObject& parent = w.create("Parent", {100, 0, 0});
    tr.setParent(&parent.transform(), false);
    SceneObject& other = w.create("Other", {}, &parent);
    tweens.path(tr, kMarkers, 0.5f);
    tweens.path(other.transform(), kMarkers, 0.5f, PathSpace::World);
    step(2);
    EXPECT_TRUE(approximately(tr.position(), kMarkers[4] + Vec3{100, 0, 0}, 1e-3f));
    EXPECT_TRUE(approximately(other.transform().position(), kMarkers[4], 1e-3f));
}

TEST_F(PathTest, FewerThanFourPointsLogAnErrorAndLaunchNothing) {
    const std::vector<Vec3> three(kMarkers.begin(), kMarkers.begin() + 3);
    Tween t = tweens.path(tr, three, 1.0f).ease(Ease::Linear).loops(2);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_TRUE(w.log().contains("a spline path needs four or more values")) << w.log().joined();
    EXPECT_TRUE(w.log().contains("'Box'"));
    step(4);
    EXPECT_TRUE(approximately(tr.localPosition(), Vec3{}));
}

}  // namespace
}  // namespace rim::testing
