// The compact cash format, the price formulas and the status-word table on their own.
#include <gtest/gtest.h>

#include "game/screens/cash_format.h"
#include "game/screens/upgrade_prices.h"
#include "game/screens/vehicle_status.h"

namespace {

using namespace game;

TEST(CompactCash, WholeBelowAThousandThenThousandsWithOneDecimal) {
    struct Case {
        float amount;
        const char* shown;
    };
    const Case cases[] = {
        {0.0f, "0"},
        {7.4f, "7"},
        {999.4f, "999"},
        {999.6f, "1000"},  // rounds up but is still below 1000, so no K
        {1000.0f, "1.0K"},
        {1049.0f, "1.0K"},
        {12345.0f, "12.3K"},
        {2000.0f, "2.0K"},
        {999999.0f, "1000.0K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(compactCash(c.amount), c.shown);
    }
}

TEST(CompactCash, IntegerPricesUseTheSameFormat) {
    EXPECT_EQ(compactCash(int32_t{125}), "125");
    EXPECT_EQ(compactCash(int32_t{999}), "999");
    EXPECT_EQ(compactCash(int32_t{1500}), "1.5K");
    EXPECT_EQ(compactCash(int32_t{2000}), "2.0K");
}

TEST(UpgradePrices, SmashPriceRisesBySixtyPerLevel) {
    int32_t power = upgrade::kSeedSmashPower;
    for (int32_t expected : {100, 160, 220, 280, 340}) {
        EXPECT_EQ(upgrade::smashCost(power), expected);
        power += upgrade::kSmashPowerStep;
    }
}

TEST(UpgradePrices, WallPriceFollowsTheSinglePrecisionRunningSum) {
    // The drift of 5 + 0.8 + 0.8 ... in float makes the second step 158, not 157: the
    // rounding is up, from the stored sum.
    float wall = upgrade::kSeedMaximumWall;
    for (int32_t expected : {125, 158, 190, 222, 254, 286, 318}) {
        SCOPED_TRACE(wall);
        EXPECT_EQ(upgrade::wallCost(wall), expected);
        wall += upgrade::kMaximumWallStep;
    }
}

TEST(UpgradePrices, AbsurdValuesDoNotOverflow) {
    EXPECT_EQ(upgrade::wallCost(1e30f), 2147483647);
    EXPECT_EQ(upgrade::toInt32(std::nanf("")), 0);
    EXPECT_EQ(upgrade::wrapAdd(2147483647, 1), -2147483647 - 1);
}

TEST(VehicleStatusWords, BoundsOfEachWordAndTheGaps) {
    struct Case {
        float wheels;
        bool smashing;
        const char* word;  // null: the word shown before stays
    };
    const Case cases[] = {
        {0.85f, false, "SMALL"},  // a = 1.0, the lower bound
        {1.85f, false, "SMALL"},  // a = 2.0, the upper bound
        {2.0f, false, "NORMAL"},   {3.0f, false, "STRONG"},
        {4.35f, false, "STRONG"},  {4.37f, false, nullptr},  // a = 4.52: between STRONG and MASSIVE
        {4.40f, false, nullptr},  // a = 4.55: the MASSIVE bound is exclusive
        {4.41f, false, "MASSIVE"}, {5.0f, false, "MASSIVE"},
        {5.85f, false, "MASSIVE"}, {6.0f, false, nullptr},  // a = 6.15: above the table
        {0.8f, false, nullptr},                             // a = 0.95: below SMALL, not yet wasted
        {0.5f, false, "WASTED"},   {0.5f, true, nullptr},   // no WASTED during the run-out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wheels << (c.smashing ? " smashing" : ""));
        const char* word = vehicle_status::statusWord(c.wheels, c.smashing);
        if (c.word)
            EXPECT_STREQ(word, c.word);
        else
            EXPECT_EQ(word, nullptr) << word;
    }
}

TEST(VehicleStatusWords, FillBarSpansSixTenthsToSix) {
    EXPECT_FLOAT_EQ(vehicle_status::fillAmount(0.85f, 0.6f, 6.0f), 0.4f / 5.4f);
    EXPECT_FLOAT_EQ(vehicle_status::fillAmount(5.85f, 0.6f, 6.0f), 1.0f);
}

}  // namespace
