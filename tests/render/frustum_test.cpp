/*
 * Checks the geometry that decides what is drawn and what would hide the focus: boxes against a
 * view frustum, boxes moved by a matrix, and boxes against a line of sight. Most tests are tables
 * of named boxes with the expected answer, and the name is printed when one fails.
 */
#include "platform/render/frustum.h"

#include <gtest/gtest.h>

#include "platform/render/renderer.h"
#include "platform/render/view_clearance.h"

namespace {

using rim::Bounds;
using rim::Vec3;

// A camera at the origin looking along +z, 60 degrees high, square, 0.3 to 100.
rim::Frustum lookingAlongZ() {
    rim::Mat4 proj = rim::Mat4::perspective(60, 1, 0.3f, 100);
    rim::Mat4 view = rim::Mat4::lookAt({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    // The view matrix applies first and the projection second, so the planes come out in world
    // space.
    return rim::Frustum(proj * view);
}

TEST(FrustumTest, KeepsWhatTheViewTouchesAndDropsTheRest) {
    const rim::Frustum f = lookingAlongZ();
    struct Case {
        const char* what;
        Bounds box;
        bool seen;
    } cases[] = {
        {"straight ahead", Bounds({0, 0, 10}, {1, 1, 1}), true},
        {"behind the eye", Bounds({0, 0, -10}, {1, 1, 1}), false},
        {"far off to the side", Bounds({50, 0, 10}, {1, 1, 1}), false},
        {"straddling the side plane", Bounds({6.2f, 0, 10}, {2, 2, 2}), true},
        {"past the far plane", Bounds({0, 0, 120}, {1, 1, 1}), false},
        {"around the eye", Bounds({0, 0, 0}, {4, 4, 4}), true},
        {"long road from behind to ahead", Bounds({0, -1, 0}, {10, 1, 400}), true},
    };
    // At depth 10 the side plane is at x = 10 * tan(30), about 5.77. The straddling box has its
    // centre outside at 6.2 and is seen only because of its size. The long road has no corner in
    // view, its ends being behind the eye and past 100, yet it crosses the view, so testing
    // corners alone would lose it.
    for (const Case& c : cases) EXPECT_EQ(f.sees(c.box), c.seen) << c.what;
}

TEST(FrustumTest, WorldBoundsMatchTheEightCorners) {
    // Off centre, with unequal sides, a turn about all axes and uneven scale, so a mix-up of axes
    // changes the result.
    const Bounds local({0.5f, 1, -2}, {2, 1, 4});
    const rim::Mat4 m = rim::Mat4::trs({3, -1, 7}, rim::Quat::euler(20, 35, -10), {1.5f, 0.5f, 2});
    const Bounds fast = rim::worldBounds(local, m);
    const Bounds slow = rim::transformBounds(local, m);
    for (int k = 0; k < 3; ++k) {
        // Indexing from x needs the three floats of Vec3 to lie directly one after another.
        EXPECT_NEAR((&fast.center.x)[k], (&slow.center.x)[k], 1e-4f);
        EXPECT_NEAR((&fast.extents.x)[k], (&slow.extents.x)[k], 1e-4f);
    }
}

TEST(ViewClearanceTest, FadesWhatStandsBetweenTheEyeAndTheFocusOrAtTheLens) {
    // The eye is at height 8 and the focus centre at height 1, so halfway, at z -5, the sight line
    // is at 4.5, where the first brick is.
    rim::ViewClearance v{{0, 8, -10}, Bounds({0, 1, 0}, {2, 2, 4})};
    struct Case {
        const char* what;
        Bounds box;
        bool blocks;
    } cases[] = {
        {"a brick on the sight line", Bounds({0, 4.5f, -5}, {0.5f, 0.5f, 0.5f}), true},
        {"a brick beside the road", Bounds({6, 1, -5}, {0.5f, 0.5f, 0.5f}), false},
        {"a brick beyond the car", Bounds({0, 1, 8}, {0.5f, 0.5f, 0.5f}), false},
        {"a tyre at the lens", Bounds({1.8f, 8, -10}, {0.5f, 0.5f, 0.5f}), true},
        {"a wreck across the line to the car's side", Bounds({0.6f, 5, -6}, {1, 1, 1}), true},
    };
    // The tyre is beside the eye and not on the line, so closeness to the lens must count by
    // itself. The wreck's centre is 0.6 to the side of the line to the focus centre.
    for (const Case& c : cases) EXPECT_EQ(v.blocks(c.box), c.blocks) << c.what;
}

TEST(ViewClearanceTest, SegmentsHitBoxesOnlyWithinTheirLength) {
    const Bounds box({0, 0, 5}, {2, 2, 2});
    EXPECT_TRUE(rim::segmentHitsBox({0, 0, 0}, {0, 0, 10}, box));
    EXPECT_FALSE(rim::segmentHitsBox({0, 0, 0}, {0, 0, 3}, box));   // stops short
    EXPECT_FALSE(rim::segmentHitsBox({5, 0, 0}, {5, 0, 10}, box));  // passes beside
    // Start and end are equal, so the segment has no direction and only the position of the point
    // can decide.
    EXPECT_TRUE(rim::segmentHitsBox({0, 0, 5}, {0, 0, 5}, box));    // a point inside
    EXPECT_TRUE(rim::segmentHitsBox({-3, 0, 5}, {3, 0, 5}, box));   // across, parallel faces
}

}  // namespace
