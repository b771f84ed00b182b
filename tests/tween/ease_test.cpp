/*
 * Checks the easing function by evaluating it at chosen points of normalised time. The standard
 * curves are compared with a table and must run from 0 to 1, and the in-out curves must also
 * mirror about their middle. Further tests change the optional overshoot and period arguments and
 * compare the result with the formula. The remaining curves are judged by their end points and
 * peaks, as they have no table values here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/tween/ease.h"

namespace {

using rim::Ease;

// One row of the table; name is used just to label a failure.
struct CurveCase {
    Ease curve;
    const char* name;
    float at[3];  // the standard formula at 0.25, 0.5 and 0.75
};

// Reference values from the published easing equations, computed independently.
const CurveCase kCurves[] = {
    {Ease::Linear, "Linear", {0.2500000f, 0.5000000f, 0.7500000f}},
    {Ease::InSine, "InSine", {0.0761205f, 0.2928932f, 0.6173166f}},
    {Ease::OutSine, "OutSine", {0.3826834f, 0.7071068f, 0.9238795f}},
    {Ease::InOutSine, "InOutSine", {0.1464466f, 0.5000000f, 0.8535534f}},
    {Ease::InQuad, "InQuad", {0.0625000f, 0.2500000f, 0.5625000f}},
    {Ease::OutQuad, "OutQuad", {0.4375000f, 0.7500000f, 0.9375000f}},
    {Ease::InOutQuad, "InOutQuad", {0.1250000f, 0.5000000f, 0.8750000f}},
    {Ease::InCubic, "InCubic", {0.0156250f, 0.1250000f, 0.4218750f}},
    {Ease::OutCubic, "OutCubic", {0.5781250f, 0.8750000f, 0.9843750f}},
    {Ease::InOutCubic, "InOutCubic", {0.0625000f, 0.5000000f, 0.9375000f}},
    {Ease::InQuart, "InQuart", {0.0039062f, 0.0625000f, 0.3164062f}},
    {Ease::OutQuart, "OutQuart", {0.6835938f, 0.9375000f, 0.9960938f}},
    {Ease::InOutQuart, "InOutQuart", {0.0312500f, 0.5000000f, 0.9687500f}},
    {Ease::InQuint, "InQuint", {0.0009766f, 0.0312500f, 0.2373047f}},
    {Ease::OutQuint, "OutQuint", {0.7626953f, 0.9687500f, 0.9990234f}},
    {Ease::InOutQuint, "InOutQuint", {0.0156250f, 0.5000000f, 0.9843750f}},
    {Ease::InExpo, "InExpo", {0.0055243f, 0.0312500f, 0.1767767f}},
    {Ease::OutExpo, "OutExpo", {0.8232233f, 0.9687500f, 0.9944757f}},
    {Ease::InOutExpo, "InOutExpo", {0.0156250f, 0.5000000f, 0.9843750f}},
    {Ease::InCirc, "InCirc", {0.0317542f, 0.1339746f, 0.3385622f}},
    {Ease::OutCirc, "OutCirc", {0.6614378f, 0.8660254f, 0.9682458f}},
    {Ease::InOutCirc, "InOutCirc", {0.0669873f, 0.5000000f, 0.9330127f}},
    {Ease::InElastic, "InElastic", {-0.0055243f, -0.0156250f, 0.0883883f}},
    {Ease::OutElastic, "OutElastic", {0.9116117f, 1.0156250f, 1.0055243f}},
    {Ease::InOutElastic, "InOutElastic", {0.0119694f, 0.5000000f, 0.9880306f}},
    {Ease::InBack, "InBack", {-0.0641366f, -0.0876975f, 0.1825903f}},
    {Ease::OutBack, "OutBack", {0.8174097f, 1.0876975f, 1.0641366f}},
    {Ease::InOutBack, "InOutBack", {-0.0996818f, 0.5000000f, 1.0996818f}},
    {Ease::InBounce, "InBounce", {0.0273438f, 0.2343750f, 0.5273438f}},
    {Ease::OutBounce, "OutBounce", {0.4726562f, 0.7656250f, 0.9726562f}},
    {Ease::InOutBounce, "InOutBounce", {0.1171875f, 0.5000000f, 0.8828125f}},
};

TEST(Ease, StandardCurvesMatchThePublishedEquations) {
    for (const auto& c : kCurves) {
        // Adds the curve's name to a failure message, since the assertions are the same for each
        // row.
        SCOPED_TRACE(c.name);
        // The ends are checked apart from the table because they hold for every row, even for
        // elastic and back curves that leave the range 0 to 1 in between.
        EXPECT_NEAR(rim::ease::evaluate(c.curve, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(rim::ease::evaluate(c.curve, 1.0f), 1.0f, 1e-6f);
        // The table is rounded to seven decimals, so 2e-6 leaves room for that and for float
        // error.
        EXPECT_NEAR(rim::ease::evaluate(c.curve, 0.25f), c.at[0], 2e-6f);
        EXPECT_NEAR(rim::ease::evaluate(c.curve, 0.5f), c.at[1], 2e-6f);
        EXPECT_NEAR(rim::ease::evaluate(c.curve, 0.75f), c.at[2], 2e-6f);
    }
}

// The values at t and 1 - t must add up to 1. InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75, for
// example.
TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                   Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic,
                   Ease::InOutBack, Ease::InOutBounce}) {
        // Points off the table's quarters: 0.3 is paired with 0.7 and 0.45 with 0.55, so both
        // halves of a curve are used.
        for (float t : {0.1f, 0.3f, 0.45f}) {
            EXPECT_NEAR(rim::ease::evaluate(e, t) + rim::ease::evaluate(e, 1.0f - t), 1.0f, 1e-5f)
                << static_cast<int>(e) << " at " << t;
        }
    }
}

TEST(Ease, BackOvershootIsAdjustable) {
    // Overshoot 0 leaves the plain cubic; a larger one dips further below the start.
    EXPECT_NEAR(rim::ease::evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // The out curve is the in curve mirrored: 1 - 0.5 cubed is 0.875, just as the in curve gives
    // 0.5 cubed, 0.125.
    EXPECT_NEAR(rim::ease::evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);
    // The back formula t * t * ((s + 1) * t - s) gives about -0.162 at 0.3 with s = 3, and about
    // -0.080 with the default.
    EXPECT_LT(rim::ease::evaluate(Ease::InBack, 0.3f, 3.0f),
              rim::ease::evaluate(Ease::InBack, 0.3f));
    // The default peaks about 10 percent past the end.
    float peak = 0;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, rim::ease::evaluate(Ease::OutBack, i / 1000.0f));
    // The peak lies between the tabled points, so it is found by sampling 1001 times; 0.002 covers
    // the gap between samples and the rounded 1.1.
    EXPECT_NEAR(peak, 1.1f, 0.002f);
}

TEST(Ease, ElasticPeriodIsAdjustable) {
    // A period of 1 makes one slow swing: at 0.5 the wave is at sin(pi/4) of its tiny envelope.
    float slow = rim::ease::evaluate(Ease::OutElastic, 0.5f, rim::kDefaultOvershoot, 1.0f);
    // 2 to the power -5 is 0.03125 and the sine's argument is a quarter turn, so the expected
    // value is 1.03125. The overshoot is passed above just to reach the period argument after it.
    EXPECT_NEAR(slow, 1.0f + std::pow(2.0f, -5.0f) * std::sin(0.25f * 2.0f * 3.14159265f), 1e-5f);
}

// Spring ends at 1 like an ordinary curve but must pass it on the way. Punch and Shake come back
// to 0, so a tween using them ends at its starting value.
TEST(Ease, ServiceCurvesStartAndEndWhereTheySay) {
    EXPECT_NEAR(rim::ease::evaluate(Ease::Spring, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(rim::ease::evaluate(Ease::Spring, 1.0f), 1.0f, 1e-6f);
    float springPeak = 0;
    for (int i = 0; i <= 100; ++i)
        springPeak = std::max(springPeak, rim::ease::evaluate(Ease::Spring, i / 100.0f));
    // Without this check a curve that rises to 1 without passing it would satisfy the end points
    // too.
    EXPECT_GT(springPeak, 1.0f);
    for (Ease e : {Ease::Punch, Ease::Shake}) {
        EXPECT_NEAR(rim::ease::evaluate(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(rim::ease::evaluate(e, 1.0f), 0.0f, 1e-5f);
        float peak = 0;
        for (int i = 0; i <= 100; ++i) peak = std::max(peak, rim::ease::evaluate(e, i / 100.0f));
        // A curve that stayed at 0 would meet both end checks; the peak shows that it really
        // moves.
        EXPECT_GT(peak, 0.5f);
    }
}

}  // namespace
