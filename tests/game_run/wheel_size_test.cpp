#include "game/run/wheel_size.h"

#include <gtest/gtest.h>

namespace {

using namespace game::wheel;

struct StartCase {
    int smashUpLevel;
    float scale;
};

TEST(WheelSizeTest, StartingScaleFollowsSmashLevelUpToTheCap) {
    const StartCase cases[] = {
        {0, 0.8f},    // nothing stored yet
        {1, 0.85f},   // fresh install after the wallet seeded its keys
        {2, 0.9f},    //
        {11, 1.35f},  //
        {35, 2.55f},  //
        {36, 2.6f},   // the cap: max - 2.25
        {37, 2.6f},   //
        {500, 2.6f},  //
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(startingScale(c.smashUpLevel, kDefaultMaxWheelSize), c.scale, 1e-5f)
            << "SmashUpLevel " << c.smashUpLevel;
    }
    // The cap follows the largest size, it is not a fixed number.
    EXPECT_FLOAT_EQ(startingScale(100, 3.0f), 0.75f);
}

TEST(WheelSizeTest, BodySitsAtMinus022ForTheFirstLevel) {
    EXPECT_FLOAT_EQ(bodyLocalZ(0.85f), -0.22f);
    EXPECT_NEAR(bodyLocalZ(2.6f), 1.75f * 0.9175f - 0.22f, 1e-6f);
}

TEST(WheelSizeTest, GrowthStopsAtTheLargestSize) {
    struct Case {
        float current, rate, step;
    };
    const Case cases[] = {
        {0.85f, 0.4f, 0.4f},  // normal wheel
        {1.0f, 1.5f, 1.5f},   // power wheel
        {4.6f, 1.5f, 0.25f},  // to 4.85, not 6.1
        {4.45f, 0.4f, 0.4f},  // exactly reaching the maximum is the remainder
        {4.85f, 0.4f, 0.0f},  // already at the maximum
        {5.0f, 0.4f, 0.0f},   // above it (a designer-set smaller maximum)
    };
    for (const auto& c : cases) {
        float step = growthStep(c.current, c.rate, kDefaultMaxWheelSize);
        EXPECT_NEAR(step, c.step, 1e-5f) << c.current << " + " << c.rate;
        EXPECT_LE(c.current + step, std::max(c.current, kDefaultMaxWheelSize) + 1e-5f);
    }
}

TEST(WheelSizeTest, SmashStepWithDefaultPowerIsAnEighthOfTheRange) {
    EXPECT_FLOAT_EQ(smashStep(kDefaultMaxWheelSize, kDefaultMinWheelSize, 8), 0.50625f);
    EXPECT_FLOAT_EQ(smashStep(kDefaultMaxWheelSize, kDefaultMinWheelSize, 12), 0.3375f);
}

TEST(WheelSizeTest, UnseededSmashPowerTakesNoSizeInsteadOfDividingByZero) {
    EXPECT_EQ(smashStep(kDefaultMaxWheelSize, kDefaultMinWheelSize, 0), 0.0f);
    EXPECT_EQ(smashStep(kDefaultMaxWheelSize, kDefaultMinWheelSize, -4), 0.0f);
}

TEST(WheelSizeTest, SmashStopsTheCarAt125OrLess) {
    EXPECT_TRUE(smashStops(1.25f, kDefaultMinWheelSize));
    EXPECT_TRUE(smashStops(0.9f, kDefaultMinWheelSize));
    EXPECT_FALSE(smashStops(1.26f, kDefaultMinWheelSize));
    EXPECT_FALSE(smashStops(2.6f, kDefaultMinWheelSize));
}

TEST(WheelSizeTest, SmashesFromTheLargestSizeUntilTheCarStops) {
    // 4.85 shrinks by 0.50625 per parked car: seven smashes reach 1.30625, the eighth
    // leaves 0.8, and the ninth stops the car.
    float s = kDefaultMaxWheelSize;
    int smashes = 0;
    while (!smashStops(s, kDefaultMinWheelSize)) {
        s -= smashStep(kDefaultMaxWheelSize, kDefaultMinWheelSize, 8);
        ++smashes;
    }
    EXPECT_EQ(smashes, 8);
    EXPECT_NEAR(s, 0.8f, 1e-4f);
}

TEST(WheelSizeTest, BodyMovesLessThanTheWheelsGrow) {
    EXPECT_FLOAT_EQ(bodyShift(1.15f), 1.0f);
    EXPECT_FLOAT_EQ(bodyShift(-0.4f), -0.4f / 1.15f);
}

}  // namespace
