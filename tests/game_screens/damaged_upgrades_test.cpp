// Stored upgrade values the game cannot use are damage: the level still starts, a purchase
// without the cash is refused and pays nothing out, and a warning names the key and value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/flow/stored_values.h"
#include "game/run/finish_board_controller.h"
#include "game/run/player_controller.h"
#include "game/screens/car_update_manager.h"
#include "screens_world.h"

namespace game::testing {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct DamagedUpgrade {
    const char* name;
    const char* key;
    rim::PrefsValue value;
    const char* shown;  // how the warning writes the value
};

const DamagedUpgrade kCases[] = {
    {"NegativePower", "SmashPower", int32_t(-10), "-10"},
    {"ZeroPower", "SmashPower", int32_t(0), " 0 "},
    {"PowerOfOne", "SmashPower", int32_t(1), " 1 "},
    {"LowestPower", "SmashPower", std::numeric_limits<int32_t>::min(), "-2147483648"},
    {"HighestPower", "SmashPower", std::numeric_limits<int32_t>::max(), "2147483647"},
    {"PowerAsText", "SmashPower", std::string("strong"), "\"strong\""},
    {"PowerAsFloat", "SmashPower", 12.5f, "12.5"},
    {"LowestSmashLevel", "SmashUpLevel", std::numeric_limits<int32_t>::min(), "-2147483648"},
    {"HighestSmashLevel", "SmashUpLevel", std::numeric_limits<int32_t>::max(), "2147483647"},
    {"HugeWall", "MaximumWall", 100000.0f, "1e+05"},
    {"LargestFloatWall", "MaximumWall", 3.4e38f, "3.4e+38"},
    {"InfiniteWall", "MaximumWall", kInf, "inf"},
    {"NanWall", "MaximumWall", std::numeric_limits<float>::quiet_NaN(), "nan"},
    {"NegativeWall", "MaximumWall", -100.0f, "-100"},
    {"WallAsText", "MaximumWall", std::string("x"), "\"x\""},
};

void PrintTo(const DamagedUpgrade& c, std::ostream* os) {
    *os << c.name;
}

void store(rim::PrefsStore& prefs, const std::string& key, const rim::PrefsValue& v) {
    if (const auto* i = std::get_if<int32_t>(&v))
        prefs.setInt(key, *i);
    else if (const auto* f = std::get_if<float>(&v))
        prefs.setFloat(key, *f);
    else
        prefs.setString(key, std::get<std::string>(v));
}

class DamagedUpgrades : public ::testing::TestWithParam<DamagedUpgrade> {};

TEST_P(DamagedUpgrades, TheLevelStartsAndNothingIsPaidOut) {
    const DamagedUpgrade& c = GetParam();
    ScreensWorld s;
    store(s.prefs, c.key, c.value);
    s.load();
    ASSERT_TRUE(s.loaded) << s.loadErrors;
    EXPECT_EQ(s.w.log().errorCount(), 0u) << s.loggedErrors();

    CarUpdateManager& wallet = s.wallet();
    EXPECT_GT(wallet.NextSmashUpdateCost(), 0);
    EXPECT_GT(wallet.NextWallUpdateCost(), 0);
    EXPECT_GE(wallet.smashPower, stored::kMinSmashPower);
    EXPECT_LE(wallet.smashPower, stored::kMaxSmashPower);
    EXPECT_GE(wallet.maximumWall, stored::kMinMaximumWall);
    EXPECT_LE(wallet.maximumWall, stored::kMaxMaximumWall);
    // The finish row is laid for a wall it can hold, with its stop wall on a board.
    EXPECT_GT(s.finish->baordAmount, 0);
    EXPECT_LE(s.finish->baordAmount, 600);
    float scale = s.player->wheelCurrentScale;
    EXPECT_TRUE(scale >= 0.8f && scale <= 4.85f) << scale;

    // No cash: both purchases are refused, and no press adds money.
    for (int press = 0; press < 3; ++press) {
        EXPECT_FALSE(wallet.UpdateSmash());
        EXPECT_FALSE(wallet.UpdateMaxWall());
    }
    EXPECT_FALSE(s.prefs.hasKey("Money"));
    EXPECT_TRUE(s.haptics.entries().empty()) << s.haptics.describe();

    std::string named = "\"" + std::string(c.key) + "\" ";
    bool warned = false;
    for (const rim::LogLine& l : s.w.log().lines())
        warned |= l.level == rim::LogLevel::Warning && l.text.find(named) != std::string::npos &&
                  l.text.find(c.shown) != std::string::npos;
    EXPECT_TRUE(warned) << s.w.log().joined();
}

INSTANTIATE_TEST_SUITE_P(Stored, DamagedUpgrades, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With cash, a damaged power is bought from the default power, never below it.
TEST(DamagedUpgradesPurchase, ANegativePowerIsBoughtAtTheDefaultPrice) {
    ScreensWorld s;
    s.prefs.setInt("SmashPower", -10);
    s.prefs.setFloat("Money", 150);
    s.load();
    CarUpdateManager& wallet = s.wallet();
    EXPECT_EQ(wallet.NextSmashUpdateCost(), 100);
    EXPECT_TRUE(wallet.UpdateSmash());
    EXPECT_EQ(s.prefs.getFloat("Money"), 50.0f);
    EXPECT_EQ(s.prefs.getInt("SmashPower"), 12);
}

// At the ceiling a purchase is refused rather than storing a value the game cannot use.
TEST(DamagedUpgradesPurchase, TheCeilingIsNotBoughtPast) {
    ScreensWorld s;
    s.prefs.setInt("SmashPower", stored::kMaxSmashPower);
    s.prefs.setFloat("MaximumWall", stored::kMaxMaximumWall);
    s.prefs.setFloat("Money", 1e9f);
    s.load();
    CarUpdateManager& wallet = s.wallet();
    EXPECT_FALSE(wallet.UpdateSmash());
    EXPECT_FALSE(wallet.UpdateMaxWall());
    EXPECT_EQ(s.prefs.getFloat("Money"), 1e9f);
}

// Cash that is no number buys nothing.
TEST(DamagedUpgradesPurchase, CashThatIsNoNumberBuysNothing) {
    ScreensWorld s;
    s.prefs.setFloat("Money", std::numeric_limits<float>::quiet_NaN());
    s.load();
    EXPECT_FALSE(s.wallet().UpdateSmash());
    EXPECT_FALSE(s.wallet().UpdateMaxWall());
    EXPECT_TRUE(std::isnan(s.prefs.getFloat("Money")));
}

}  // namespace
}  // namespace game::testing
