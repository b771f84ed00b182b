/*
 * Checks the scene math library against hand-computed values: quaternions and Euler angles, scalar
 * helpers, vectors, matrices, colours, rays and planes. Most rotation checks avoid comparing
 * quaternion components, since q and -q are the same rotation; they rotate known vectors or
 * measure the gap between the rotated axes. Angles are in degrees, and the expected values fix the
 * conventions: x right, y up, z forward, with positive yaw turning forward to the right. Many
 * cases sit on edges such as zero vectors, the poles, opposite directions and zero time steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "platform/core/math.h"

namespace rim {
namespace {

// One component stands for each type. A change to double stops the build here.
static_assert(std::is_same_v<decltype(Vec2::x), float> &&
                  std::is_same_v<decltype(Vec3::x), float> &&
                  std::is_same_v<decltype(Vec4::x), float> &&
                  std::is_same_v<decltype(Quat::w), float> &&
                  std::is_same_v<decltype(Color::r), float>,
              "scene math is single precision");

// Largest distance between the images of the three axes: an angle-free measure of how far
// two rotations are apart (about the angle in radians for small differences).
float rotationGap(Quat a, Quat b) {
    // Each axis contributes the straight-line distance between its two images, at most 2 for
    // opposite directions. For example, identity against a yaw of 90 moves forward to right, a gap
    // of about 1.41. Comparing images instead of components also makes q and -q count as equal.
    float gap = 0;
    for (Vec3 axis : {Vec3::right(), Vec3::up(), Vec3::forward()})
        gap = std::fmax(gap, (a * axis - b * axis).length());
    return gap;
}

// The tolerance is absolute and applies to each component separately. Callers comparing degrees
// pass a wider one, because the default suits values around 1.
void expectNear(Vec3 got, Vec3 want, float tol = 1e-5f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// ---- quaternions and Euler angles -------------------------------------------------------

struct EulerCase {
    // Degrees, as pitch, yaw and roll in x, y and z.
    Vec3 euler;
    Vec3 input;
    Vec3 expected;
};

TEST(QuatEuler, AxesAndOrderOfApplication) {
    const EulerCase cases[] = {
        {{0, 90, 0}, Vec3::forward(), Vec3::right()},  // yaw turns right
        {{90, 0, 0}, Vec3::forward(), Vec3::down()},   // pitch down
        {{0, 0, 90}, Vec3::right(), Vec3::up()},       // roll about forward
        // Roll first, then pitch, then yaw: right -> up (roll) -> up (yaw leaves it).
        {{0, 90, 90}, Vec3::right(), Vec3::up()},
        // Pitch before yaw: forward -> down (pitch) -> down (yaw leaves it).
        {{90, 90, 0}, Vec3::forward(), Vec3::down()},
        // Roll before pitch: up -> left (roll 90) -> left (pitch leaves it).
        {{90, 0, 90}, Vec3::up(), Vec3::left()},
        {{0, -90, 0}, Vec3::forward(), Vec3::left()},
        {{0, 180, 0}, Vec3::right(), Vec3::left()},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        expectNear(Quat::euler(c.euler) * c.input, c.expected);
    }
}

TEST(QuatEuler, EqualsYawTimesPitchTimesRoll) {
    // The rightmost factor acts first, so this applies roll 10, then pitch 20, then yaw 30. The
    // Euler call takes the same angles in x, y, z order: 20, 30, 10.
    Quat composed = Quat::angleAxis(30, Vec3::up()) * Quat::angleAxis(20, Vec3::right()) *
                    Quat::angleAxis(10, Vec3::forward());
    EXPECT_LT(rotationGap(Quat::euler(20, 30, 10), composed), 1e-6f);
}

TEST(QuatEuler, AnglesReadBackInZeroTo360) {
    const Vec3 cases[][2] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},    {{45, 135, 225}, {45, 135, 225}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c[0].x << "," << c[0].y << "," << c[0].z);
        // The comparison does not wrap: an angle read back as 359.999 where 0 is expected fails,
        // even though the rotation is nearly the same.
        expectNear(Quat::euler(c[0]).eulerAngles(), c[1], 2e-3f);
    }
}

TEST(QuatEuler, RoundTripHoldsUpToThePoles) {
    // Pitches that approach the poles are where Euler extraction loses precision.
    const float pitches[] = {-90,   -89.999f, -89.99f, -89.9f, -89.5f, -60,    -1,      0,
                             0.25f, 45,       89,      89.5f,  89.9f,  89.99f, 89.999f, 90};
    float worst = 0;
    for (float p : pitches)
        for (float y = 0; y < 360; y += 23)
            for (float r = 0; r < 360; r += 29) {
                // Rotations are compared, not angles, because near a pole yaw and roll can trade
                // against each other while the rotation stays the same. The worst gap over all
                // combinations is kept, so a single expectation covers the whole sweep.
                Quat q = Quat::euler(p, y, r);
                Quat back = Quat::euler(q.eulerAngles());
                worst = std::fmax(worst, rotationGap(q, back));
            }
    EXPECT_LT(worst, 2e-5f);  // about a thousandth of a degree
}

TEST(QuatEuler, GimbalLockReadsRollZeroAndFoldsItIntoYaw) {
    // With pitch at 90, yaw and roll turn about the same axis and only their difference matters:
    // 30 - 20 = 10. At -90 it is their sum, 30 + 20 = 50, and the pitch itself reads as 270.
    Vec3 up = Quat::euler(90, 30, 20).eulerAngles();
    expectNear(up, {90, 10, 0}, 2e-3f);
    Vec3 down = Quat::euler(-90, 30, 20).eulerAngles();
    expectNear(down, {270, 50, 0}, 2e-3f);
}

TEST(QuatEuler, PitchBeyondNinetyIsReadAsTheEquivalentTriple) {
    Quat q = Quat::euler(120, 0, 0);
    Vec3 e = q.eulerAngles();
    // Pitch folds back over the pole, 180 - 120 = 60, and yaw and roll each gain 180 to make up
    // for it.
    expectNear(e, {60, 180, 180}, 2e-3f);
    EXPECT_LT(rotationGap(q, Quat::euler(e)), 1e-5f);
}

TEST(QuatMath, AngleIsExactForSmallAndLargeDifferences) {
    const float angles[] = {0.01f, 0.05f, 0.1f, 1, 45, 90, 179};
    for (float a : angles) {
        SCOPED_TRACE(a);
        // The tolerance grows with the angle, from about 0.0001 degrees at the small end to about
        // 0.18 at 179. The small cases rule out a plain arccosine of the dot product: for 0.01
        // degrees that dot is about 1 - 4e-9, which rounds to 1 in single precision and would read
        // as 0.
        EXPECT_NEAR(Quat::angle(Quat::identity(), Quat::euler(0, a, 0)), a, a * 1e-3f + 1e-4f);
    }
    EXPECT_EQ(Quat::angle(Quat::euler(10, 20, 30), Quat::euler(10, 20, 30)), 0.0f);
    // q and -q are the same rotation.
    Quat q = Quat::euler(0, 40, 0);
    EXPECT_NEAR(Quat::angle(q, Quat{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);
}

TEST(QuatMath, ApproximatelyUsesItsTolerance) {
    Quat a = Quat::euler(0, 30, 0);
    // The two cases bracket the tolerance: a difference of 0.005 degrees passes, 0.05 does not.
    EXPECT_TRUE(approximately(a, Quat::euler(0, 30.005f, 0)));
    EXPECT_FALSE(approximately(a, Quat::euler(0, 30.05f, 0)));
}

TEST(QuatMath, SlerpFollowsTheShorterArcAndClamps) {
    Quat a = Quat::identity();
    Quat b = Quat::euler(0, 90, 0);
    EXPECT_LT(rotationGap(Quat::slerp(a, b, 0.5f), Quat::euler(0, 45, 0)), 1e-5f);
    // The same rotation written with the opposite sign still takes the short way.
    Quat negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_LT(rotationGap(Quat::slerp(a, negB, 0.5f), Quat::euler(0, 45, 0)), 1e-5f);
    EXPECT_LT(rotationGap(Quat::slerp(a, b, 2.0f), b), 1e-5f);
    EXPECT_LT(rotationGap(Quat::slerp(a, b, -1.0f), a), 1e-5f);
    // Only this variant goes past the end: twice the way to 90 is 180, where the clamped call
    // above stops at 90.
    EXPECT_LT(rotationGap(Quat::slerpUnclamped(a, b, 2.0f), Quat::euler(0, 180, 0)), 1e-5f);
    // 350 -> 10 degrees of yaw goes through 0, not through 180.
    Quat mid = Quat::slerp(Quat::euler(0, 350, 0), Quat::euler(0, 10, 0), 0.5f);
    EXPECT_LT(rotationGap(mid, Quat::identity()), 1e-5f);
    // Nearly equal rotations stay unit length.
    Quat close = Quat::slerp(a, Quat::euler(0, 0.01f, 0), 0.5f);
    // The usual slerp weights divide by the sine of the angle between the inputs, which is close
    // to zero here. The dot of the result with itself is its squared length.
    EXPECT_NEAR(Quat::dot(close, close), 1.0f, 1e-6f);
}

TEST(QuatMath, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quat from = Quat::identity();
    Quat to = Quat::euler(0, 90, 0);
    EXPECT_NEAR(Quat::angle(from, Quat::rotateTowards(from, to, 30)), 30, 1e-3f);
    // The step of 120 exceeds the 90 that remain, so the result is the target.
    EXPECT_LT(rotationGap(Quat::rotateTowards(from, to, 120), to), 1e-6f);  // no overshoot
}

TEST(QuatMath, InverseUndoesTheRotation) {
    Quat q = Quat::euler(33, -71, 12);
    EXPECT_LT(rotationGap(q * Quat::inverse(q), Quat::identity()), 1e-6f);
    Vec3 v{1, 2, 3};
    expectNear(Quat::inverse(q) * (q * v), v);
}

TEST(QuatMath, LookRotationPointsForwardAndKeepsUpright) {
    Quat q = Quat::lookRotation({1, 0, 1});
    expectNear(q * Vec3::forward(), Vec3{1, 0, 1}.normalized());
    // An upright result has no roll, so its up axis still points straight up when forward is
    // level.
    EXPECT_NEAR((q * Vec3::up()).y, 1.0f, 1e-5f);
    expectNear(Quat::lookRotation(Vec3::right()) * Vec3::forward(), Vec3::right());
    // Forward parallel to up still gives a valid rotation.
    Quat down = Quat::lookRotation(Vec3::down());
    expectNear(down * Vec3::forward(), Vec3::down());
    EXPECT_FALSE(std::isnan(down.w));
    // A zero direction gives no forward to aim at, and the result is identity rather than NaN.
    EXPECT_EQ(Quat::lookRotation(Vec3::zero()), Quat::identity());
}

TEST(QuatMath, FromToRotationIncludingOppositeDirections) {
    expectNear(Quat::fromToRotation(Vec3::up(), Vec3::right()) * Vec3::up(), Vec3::right());
    // For opposite directions the cross product is zero and gives no axis. Every perpendicular
    // axis is a valid choice, so only the rotated vector is checked, not the quaternion.
    expectNear(Quat::fromToRotation(Vec3::up(), Vec3::down()) * Vec3::up(), Vec3::down());
    expectNear(Quat::fromToRotation(Vec3::right(), Vec3::left()) * Vec3::right(), Vec3::left());
    EXPECT_EQ(Quat::fromToRotation(Vec3::forward(), Vec3::forward()), Quat::identity());
}

TEST(QuatMath, AngleAxisAndBack) {
    // The axis has length 2 and must be normalised: the angle stays 60 and the axis reads back
    // with length 1.
    Quat q = Quat::angleAxis(60, {0, 2, 0});
    float deg;
    Vec3 axis;
    q.toAngleAxis(deg, axis);
    EXPECT_NEAR(deg, 60, 1e-3f);
    expectNear(axis, Vec3::up());
    EXPECT_EQ(Quat::angleAxis(60, Vec3::zero()), Quat::identity());
}

// ---- scalar helpers -----------------------------------------------------------------------

TEST(Mathf, AngleHelpersTakeTheShorterArc) {
    struct Case {
        float a, b, t, lerped, delta;
    };
    const Case cases[] = {
        {350, 10, 0.5f, 360, 20},  // through 0
        {10, 350, 0.5f, 0, -20},       {0, 180, 0.5f, 90, 180},
        {0, 190, 0.5f, -85, -170},     {1080, 90, 1.0f, 1170, 90},
        {-170, 170, 0.25f, -175, -20}, {0, 90, 2.0f, 90, 90},  // t clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " -> " << c.b);
        // The result is the start plus the clamped t times the shorter difference, and it is not
        // wrapped: 350 to 10 gives 350 + 0.5 * 20 = 360, and 1080 to 90 gives 1170. From 0 to 190
        // the short way is -170, so halfway is -85. Exactly half a turn counts as +180.
        EXPECT_NEAR(mathf::lerpAngle(c.a, c.b, c.t), c.lerped, 1e-3f);
        EXPECT_NEAR(mathf::deltaAngle(c.a, c.b), c.delta, 1e-3f);
    }
    EXPECT_NEAR(mathf::moveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // Once the step covers the remaining 20 degrees, the target comes back as it was passed in, 10
    // and not 370.
    EXPECT_EQ(mathf::moveTowardsAngle(350, 10, 30), 10);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(mathf::moveTowards(0, 10, 3), 3);
    EXPECT_EQ(mathf::moveTowards(9, 10, 3), 10);
    EXPECT_EQ(mathf::moveTowards(10, 0, 3), 7);
    EXPECT_EQ(mathf::moveTowards(5, 5, 0), 5);
    // The distance is 5, so a step of 2 covers two fifths of it: (1.2, 1.6). A step of 6 lands
    // exactly on the target, and coinciding points must not lead to a division by their zero
    // distance.
    Vec3 v = Vec3::moveTowards({0, 0, 0}, {3, 4, 0}, 2);
    expectNear(v, {1.2f, 1.6f, 0});
    EXPECT_EQ(Vec3::moveTowards({0, 0, 0}, {3, 4, 0}, 6), (Vec3{3, 4, 0}));
    EXPECT_EQ(Vec2::moveTowards({1, 1}, {1, 1}, 0.5f), (Vec2{1, 1}));
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    struct Case {
        float a, b;
        bool equal;
    };
    // No fixed epsilon could satisfy this table: a difference of 0.5 is equal at a million, while
    // 1e-7 is not equal to zero.
    const Case cases[] = {
        {0.1f + 0.2f, 0.3f, true}, {1000000.0f, 1000000.5f, true},
        {1.0f, 1.0001f, false},    {0.0f, 1e-7f, false},
        {0.0f, 0.0f, true},        {-1.0f, 1.0f, false},
        {1e-40f, 2e-40f, true},  // below the tiniest tolerance step: equal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(mathf::approximately(c.a, c.b), c.equal);
    }
}

TEST(Mathf, LerpClampsAndUnclampedExtrapolates) {
    EXPECT_EQ(mathf::lerp(2, 4, 0.5f), 3);
    EXPECT_EQ(mathf::lerp(2, 4, 7), 4);
    EXPECT_EQ(mathf::lerp(2, 4, -1), 2);
    EXPECT_EQ(mathf::lerpUnclamped(2, 4, 2), 6);
    EXPECT_EQ(mathf::inverseLerp(2, 4, 3), 0.5f);
    // An empty range yields 0 instead of dividing by zero.
    EXPECT_EQ(mathf::inverseLerp(2, 2, 3), 0.0f);
    expectNear(Vec3::lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6});
    // Repeat stays in the positive range, so -1 over a length of 3 gives 2, not -1. Ping-pong runs
    // 3 up and then 1 back for the value 4, which also gives 2. Zero counts as positive for sign.
    EXPECT_NEAR(mathf::repeat(-1, 3), 2, 1e-6f);
    EXPECT_NEAR(mathf::pingPong(4, 3), 2, 1e-6f);
    EXPECT_EQ(mathf::sign(0), 1);
    EXPECT_EQ(mathf::sign(-0.5f), -1);
}

TEST(Mathf, SmoothDampSettlesAndSurvivesAPausedFrame) {
    float v = 0, x = 0;
    // The velocity is passed by reference and carries over from frame to frame, so the same
    // variable must go into each call. The loop covers 5 seconds, many times the smoothing time of
    // 0.3.
    for (int i = 0; i < 300; ++i) x = mathf::smoothDamp(x, 10, v, 0.3f, 1.0f / 60);
    EXPECT_NEAR(x, 10, 1e-3f);
    // At the target with no time passing (time scale 0), nothing turns into NaN.
    float vel = 0;
    // A velocity worked out as distance over elapsed time would be 0 / 0 here, and a NaN left in
    // it would spoil each later frame.
    float at = mathf::smoothDamp(10, 10, vel, 0.3f, 0.0f);
    EXPECT_EQ(at, 10);
    EXPECT_FALSE(std::isnan(vel));
    EXPECT_EQ(mathf::smoothDamp(3, 10, vel, 0.3f, 0.0f), 3);
    Vec3 vv;
    Vec3 p = Vec3::smoothDamp({1, 1, 1}, {1, 1, 1}, vv, 0.2f, 0.0f);
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(vv.x));
}

// ---- vectors --------------------------------------------------------------------------------

TEST(Vectors, GeometryHelpers) {
    EXPECT_NEAR(Vec3::angle(Vec3::right(), Vec3::forward()), 90, 1e-4f);
    EXPECT_EQ(Vec3::angle(Vec3::zero(), Vec3::forward()), 0);
    // The third argument decides the sign: seen about up, turning from forward to right is
    // positive and to left is negative.
    EXPECT_NEAR(Vec3::signedAngle(Vec3::forward(), Vec3::right(), Vec3::up()), 90, 1e-4f);
    EXPECT_NEAR(Vec3::signedAngle(Vec3::forward(), Vec3::left(), Vec3::up()), -90, 1e-4f);
    // Fixes the handedness of the axes; a swapped sign in the cross product would give back
    // instead of forward.
    expectNear(Vec3::cross(Vec3::right(), Vec3::up()), Vec3::forward());
    // The length of the second vector must not matter: the dot is 15, divided by the squared
    // length 25 and multiplied by 5 gives 3.
    expectNear(Vec3::project({2, 3, 0}, {0, 5, 0}), {0, 3, 0});
    expectNear(Vec3::projectOnPlane({2, 3, 0}, Vec3::up()), {2, 0, 0});
    expectNear(Vec3::reflect({1, -1, 0}, Vec3::up()), {1, 1, 0});
    expectNear(Vec3::clampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0});
    EXPECT_EQ(Vec3(1e-6f, 0, 0).normalized(), Vec3::zero());  // too short to have a direction
    EXPECT_NEAR(Vec3(0, 3, 4).normalized().length(), 1, 1e-6f);
    EXPECT_EQ(Vec3::scale({1, 2, 3}, {2, 2, 2}), (Vec3{2, 4, 6}));
    EXPECT_EQ(Vec3::distance({1, 0, 0}, {4, 4, 0}), 5);
    EXPECT_EQ(Vec4::dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10);
    EXPECT_TRUE(approximately(Vec3{1, 1, 1}, Vec3{1, 1, 1.00001f}));
    EXPECT_FALSE(approximately(Vec3{1, 1, 1}, Vec3{1, 1, 1.001f}));
}

TEST(Matrices, TrsMatchesScaleRotateTranslateAndInverts) {
    Vec3 t{1, 2, 3};
    Quat r = Quat::euler(10, 50, -20);
    Vec3 s{2, 3, 0.5f};
    // Unequal scales and a rotation about three axes make a wrong order of scale, rotation and
    // translation show up in the result.
    Mat4 m = Mat4::trs(t, r, s);
    Vec3 p{0.3f, -1.2f, 4};
    expectNear(m.multiplyPoint3x4(p), r * Vec3::scale(s, p) + t, 1e-5f);
    // Directions get scale and rotation but no translation.
    expectNear(m.multiplyVector(p), r * Vec3::scale(s, p), 1e-5f);
    // Going there and back adds up the rounding of two matrices, hence the wider tolerance.
    expectNear(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)), p, 1e-4f);
    Mat4 i = m * m.inverse();
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(i.m[c][row], c == row ? 1 : 0, 1e-5f);
    // Column-major: the translation sits in the last column.
    EXPECT_EQ(m.data()[12], 1);
    EXPECT_EQ(m.data()[13], 2);
    EXPECT_EQ(m.data()[14], 3);
}

TEST(Matrices, ProductAppliesTheRightHandSideFirst) {
    Mat4 move = Mat4::trs({5, 0, 0}, Quat::identity(), Vec3::one());
    Mat4 turn = Mat4::trs({}, Quat::euler(0, 90, 0), Vec3::one());
    // Forward is turned to (1, 0, 0) and then moved to (6, 0, 0). In the other order it is moved
    // to (5, 0, 1) first, and the turn takes that to (1, 0, -5).
    expectNear((move * turn).multiplyPoint3x4(Vec3::forward()), {6, 0, 0});
    expectNear((turn * move).multiplyPoint3x4(Vec3::forward()), {1, 0, -5});
}

TEST(Matrices, PerspectiveMapsNearAndFarToClipRange) {
    Mat4 p = Mat4::perspective(60, 1.5f, 0.5f, 100);
    // Points in front have positive z. This call divides by w, which the affine variant used above
    // has no need for; without the divide the near plane would come out at about -0.5 instead of
    // -1.
    EXPECT_NEAR(p.multiplyPoint({0, 0, 0.5f}).z, -1, 1e-4f);
    EXPECT_NEAR(p.multiplyPoint({0, 0, 100}).z, 1, 1e-4f);
}

// ---- colours, rays, planes -----------------------------------------------------------------

TEST(Colors, LerpClampsAndBytesConvert) {
    Color c = Color::lerp(Color::black(), Color::white(), 0.25f);
    EXPECT_NEAR(c.r, 0.25f, 1e-6f);
    EXPECT_EQ(c.a, 1);
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 3), Color::white());
    // Bytes are divided by 255, so 51 becomes 0.2; the fourth argument is alpha.
    EXPECT_EQ(Color::rgb8(255, 0, 51, 0), (Color{1, 0, 0.2f, 0}));
    EXPECT_EQ(Color::red().withAlpha(0.5f).a, 0.5f);
}

TEST(Colors, GradientBlendsAndHoldsKeysInFixedMode) {
    Gradient g;
    // Each colour key is a time followed by red, green and blue, and each alpha key is a time and
    // a value. At 0.25 the colour is halfway from red to green, while alpha, with its own keys,
    // has gone only a quarter of the way from 1 to 0.
    g.colorKeys = {{0, 1, 0, 0}, {0.5f, 0, 1, 0}, {1, 0, 0, 1}};
    g.alphaKeys = {{0, 1}, {1, 0}};
    Color mid = g.evaluate(0.25f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.g, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.a, 0.75f, 1e-6f);
    EXPECT_EQ(g.evaluate(0.5f).g, 1);
    EXPECT_EQ(g.evaluate(-1), g.evaluate(0));
    EXPECT_EQ(g.evaluate(2), g.evaluate(1));
    g.mode = Gradient::Mode::Fixed;
    Color held = g.evaluate(0.25f);  // the key at or after t
    EXPECT_EQ(held.g, 1);
    EXPECT_EQ(held.r, 0);
    // Alpha is held in the same way: its next key after 0.25 is the one at 1, with value 0.
    EXPECT_EQ(held.a, 0);
    Gradient plain;  // white, opaque
    EXPECT_EQ(plain.evaluate(0.3f), Color::white());
}

TEST(Rays, DirectionIsNormalisedAndPlanesAreHit) {
    Ray r({0, 5, 0}, {0, -10, 0});
    expectNear(r.direction, Vec3::down());
    // Because the direction has unit length, the parameter is a distance: 2 down from 5 is 3. With
    // the raw length of 10 it would end at -15.
    expectNear(r.getPoint(2), {0, 3, 0});
    Plane ground(Vec3::up(), Vec3::zero());
    float enter = 0;
    EXPECT_TRUE(ground.raycast(r, enter));
    EXPECT_NEAR(enter, 5, 1e-5f);
    EXPECT_FALSE(ground.raycast(Ray({0, 5, 0}, Vec3::up()), enter));     // pointing away
    EXPECT_FALSE(ground.raycast(Ray({0, 5, 0}, Vec3::right()), enter));  // parallel
    // The 5 from the earlier hit does not survive the misses; after the parallel ray the output is
    // 0.
    EXPECT_EQ(enter, 0);
    EXPECT_NEAR(ground.signedDistance({3, -2, 1}), -2, 1e-6f);
    Ray2D r2({1, 1}, {0, 3});
    // The 2D ray normalises too: (0, 3) becomes (0, 1), and two units up from (1, 1) is (1, 3).
    EXPECT_EQ(r2.getPoint(2), (Vec2{1, 3}));
}

}  // namespace
}  // namespace rim
