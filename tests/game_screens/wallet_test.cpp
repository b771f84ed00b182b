// The wallet: seeding of the upgrade keys, the two purchases and their refusals, and the
// money display.
#include <gtest/gtest.h>

#include "game/run/finish_board_controller.h"
#include "game/run/player_controller.h"
#include "game/screens/car_update_manager.h"
#include "game/screens/display_money.h"
#include "platform/render/particle_system.h"
#include "screens_world.h"

namespace game::testing {
namespace {

using rim::HapticPattern;

// The wake writes the three upgrade keys but leaves "Money" absent, so a new player has no cash
// entry until something is earned or spent.
TEST(Wallet, FirstStartSeedsTheKeysAndRefusesBothPurchases) {
    ScreensWorld s;
    s.load();
    ASSERT_TRUE(s.loaded) << s.loadErrors;
    EXPECT_FALSE(s.prefs.hasKey("Money"));
    EXPECT_EQ(s.prefs.getInt("SmashPower"), 8);
    EXPECT_EQ(s.prefs.getFloat("MaximumWall"), 5.0f);
    EXPECT_EQ(s.prefs.getInt("SmashUpLevel"), 1);
    CarUpdateManager& wallet = s.wallet();
    EXPECT_EQ(wallet.NextSmashUpdateCost(), 100);
    EXPECT_EQ(wallet.NextWallUpdateCost(), 125);

    // The effects are quiet until a purchase plays them.
    s.smashParticle->stop();
    s.wallParticle->stop();
    // Taken after load(), so the seeded keys are already in it and only a write by the refused
    // purchases could add one.
    auto before = s.prefs.keys();
    int boards = s.finish->baordAmount;
    EXPECT_FALSE(wallet.UpdateSmash());
    EXPECT_FALSE(wallet.UpdateMaxWall());
    // A refusal changes nothing: no haptics, no write, no rebuild, no effect.
    EXPECT_EQ(s.prefs.keys(), before);
    EXPECT_TRUE(s.haptics.entries().empty()) << s.haptics.describe();
    EXPECT_EQ(s.finish->baordAmount, boards);
    EXPECT_FALSE(s.smashParticle->isPlaying());
    EXPECT_FALSE(s.wallParticle->isPlaying());
    EXPECT_EQ(wallet.smashPower, 8);
    EXPECT_EQ(wallet.maximumWall, 5.0f);
}

// Pins the boundary: with 100 in cash and a price of 100 the purchase goes through and leaves
// exactly 0. A strict "greater than" in the wallet would fail here.
TEST(Wallet, CashEqualToThePriceIsEnoughForASmashLevel) {
    ScreensWorld s;
    s.prefs.setFloat("Money", 100);
    s.load();
    CarUpdateManager& wallet = s.wallet();
    float wheelsBefore = s.player->wheelCurrentScale;
    // Stopped by hand first, so that isPlaying() below can be true only because the purchase
    // started the effect.
    s.smashParticle->stop();

    EXPECT_TRUE(wallet.UpdateSmash());
    EXPECT_EQ(s.prefs.getFloat("Money"), 0.0f);
    // One purchase adds 4 to the power and 1 to the level, and the next price is 60 higher.
    EXPECT_EQ(s.prefs.getInt("SmashPower"), 12);
    EXPECT_EQ(s.prefs.getInt("SmashUpLevel"), 2);
    EXPECT_EQ(wallet.NextSmashUpdateCost(), 160);
    EXPECT_EQ(s.haptics.presets(), std::vector<HapticPattern>{HapticPattern::Success});
    EXPECT_TRUE(s.smashParticle->isPlaying());
    // The car's wheels take the size of the new level at once.
    EXPECT_FLOAT_EQ(s.player->wheelCurrentScale, 0.9f);
    EXPECT_LT(wheelsBefore, s.player->wheelCurrentScale);
    // The money display and the panel were told.
    EXPECT_EQ(s.textAt(paths::kMoneyText), "0");
    EXPECT_EQ(s.textAt(paths::kSmashLevel), "LVL 2");
    EXPECT_EQ(s.textAt(paths::kSmashPrice), "160");
}

// From the second step on, each price is one above 40 x wall - 75. At 5.8 that formula gives 157
// in exact arithmetic, yet 158 is expected. The wallet computes in float, so changing it to double
// or regrouping the sum can shift these prices by one.
TEST(Wallet, RepeatedWallPurchasesFollowTheSinglePrecisionPriceTable) {
    ScreensWorld s;
    s.prefs.setFloat("Money", 5000);
    s.load();
    CarUpdateManager& wallet = s.wallet();
    struct Step {
        int price;
        const char* shown;
        int boards;
    };
    const Step steps[] = {{125, "X5.0", 32}, {158, "X5.8", 34}, {190, "X6.6", 36},
                          {222, "X7.4", 38}, {254, "X8.2", 40}, {286, "X9.0", 42},
                          {318, "X9.8", 44}};
    float money = 5000;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        // Price, texts and boards are read before the purchase, so each row describes the state in
        // which its price is paid. The first row is the seeded state; the later ones also prove
        // that the previous purchase refreshed panel and finish row.
        EXPECT_EQ(wallet.NextWallUpdateCost(), step.price);
        EXPECT_EQ(s.textAt(paths::kWallPrice), std::to_string(step.price));
        EXPECT_EQ(s.textAt(paths::kWallAmount), step.shown);
        EXPECT_EQ(s.finish->baordAmount, step.boards);
        ASSERT_TRUE(wallet.UpdateMaxWall());
        money -= static_cast<float>(step.price);
        // Exact comparison is fine, since all amounts are whole numbers that a float holds without
        // loss.
        EXPECT_EQ(s.prefs.getFloat("Money"), money);
        s.frames(1);  // the old row goes at the end of the frame
    }
    EXPECT_EQ(s.haptics.count(HapticPattern::Success), 7u);
    EXPECT_TRUE(s.wallParticle->isPlaying());
}

TEST(Wallet, RepeatedSmashPurchasesRaiseThePriceBySixty) {
    ScreensWorld s;
    s.prefs.setFloat("Money", 1000);
    s.load();
    CarUpdateManager& wallet = s.wallet();
    // The four prices add up to 760, which leaves 240 of the 1000. The power goes from 8 to 24 and
    // the level from 1 to 5.
    for (int price : {100, 160, 220, 280}) {
        EXPECT_EQ(wallet.NextSmashUpdateCost(), price);
        ASSERT_TRUE(wallet.UpdateSmash());
    }
    EXPECT_EQ(s.prefs.getFloat("Money"), 240.0f);
    EXPECT_EQ(s.prefs.getInt("SmashUpLevel"), 5);
    EXPECT_EQ(s.prefs.getInt("SmashPower"), 24);
    EXPECT_FALSE(wallet.UpdateSmash());  // 340 > 240
    EXPECT_EQ(s.prefs.getFloat("Money"), 240.0f);
}

TEST(Wallet, ManualValuesOverwriteTheUpgradesOnEveryWakeButNotLevelOrCash) {
    ScreensWorld s;
    s.prefs.setInt("SmashPower", 20);
    s.prefs.setFloat("MaximumWall", 7.4f);
    s.prefs.setInt("SmashUpLevel", 4);
    s.prefs.setFloat("Money", 55);
    s.load();
    CarUpdateManager& wallet = s.wallet();
    // The switch is set after load(), so the first wake only read the stored values. Calling
    // ValueAssign() by hand then repeats the wake step with the switch on, and the fields are
    // written over the stored 20 and 7.4.
    wallet.setManualValue = true;
    wallet.smashPower = 16;
    wallet.maximumWall = 6.6f;
    wallet.ValueAssign();
    EXPECT_EQ(s.prefs.getInt("SmashPower"), 16);
    EXPECT_EQ(s.prefs.getFloat("MaximumWall"), 6.6f);
    EXPECT_EQ(s.prefs.getInt("SmashUpLevel"), 4);
    EXPECT_EQ(s.prefs.getFloat("Money"), 55.0f);

    // Without the switch the stored values are loaded, not overwritten.
    wallet.setManualValue = false;
    // 99 is a marker that must disappear: ValueAssign() has to replace it with the 28 put into the
    // store.
    wallet.smashPower = 99;
    s.prefs.setInt("SmashPower", 28);
    wallet.ValueAssign();
    EXPECT_EQ(wallet.smashPower, 28);
}

// A store that refuses to save the cash, as a full disk would.
class CashRefusingStore final : public rim::PrefsStore {
protected:
    // An absent key gives an empty optional, which is how the getters can tell "never stored" from
    // a stored zero. The map is keyed by std::string, so the view is copied for the lookup.
    std::optional<rim::PrefsValue> load(std::string_view key) const override {
        auto it = values_.find(std::string(key));
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    bool save(std::string_view key, const rim::PrefsValue& value) override {
        // Refuses just the cash and reports it by returning false. The other keys can still be
        // saved, so an upgrade handed out without payment would be visible in the store.
        if (refuseMoney && key == "Money") return false;
        values_.insert_or_assign(std::string(key), value);
        return true;
    }
    bool contains(std::string_view key) const override { return values_.count(std::string(key)); }
    bool erase(std::string_view key) override { return values_.erase(std::string(key)) > 0; }
    bool eraseAll() override {
        values_.clear();
        return true;
    }
    std::vector<std::pair<std::string, rim::PrefsValue>> entries() const override {
        return {values_.begin(), values_.end()};
    }

public:
    // Off at first, so the test can store its cash and the wake can seed the upgrade keys before
    // saving starts to fail.
    bool refuseMoney = false;

private:
    std::map<std::string, rim::PrefsValue> values_;
};

TEST(Wallet, NothingIsHandedOutWhenTheCashCannotBeTaken) {
    ScreensWorld s;
    auto store = std::make_shared<CashRefusingStore>();
    // Has to happen before load(), so that the wallet wakes with this store. From here on the test
    // reads through store, because s.prefs still refers to the world's own memory store.
    s.rt.services().set<rim::PrefsStore>(store);
    // 500 covers both prices, so a false result below can come only from the failed save and not
    // from a lack of cash.
    store->setFloat("Money", 500);
    s.load();
    store->refuseMoney = true;
    EXPECT_FALSE(s.wallet().UpdateSmash());
    EXPECT_FALSE(s.wallet().UpdateMaxWall());
    EXPECT_EQ(store->getFloat("Money"), 500.0f);
    // Still the seeded values: an upgrade may reach the store only once the cash has been taken.
    EXPECT_EQ(store->getInt("SmashPower"), 8);
    EXPECT_EQ(store->getInt("SmashUpLevel"), 1);
    EXPECT_EQ(store->getFloat("MaximumWall"), 5.0f);
}

TEST(Wallet, APurchaseWithoutAMoneyDisplayStillCompletes) {
    ScreensWorld s;
    s.prefs.setFloat("Money", 130);
    s.load();
    s.rt.destroy(&s.at(paths::kMoney));
    // Lets the destruction take effect before the instance is checked.
    s.frames(1);
    EXPECT_FALSE(DisplayMoney::Instance);
    // The wall costs 125 of the 130. The purchase must check for the display before telling it of
    // the new amount, or it would fail after the cash was taken.
    EXPECT_TRUE(s.wallet().UpdateMaxWall());
    EXPECT_EQ(s.prefs.getFloat("Money"), 5.0f);
    EXPECT_TRUE(s.loggedErrors().empty()) << s.loggedErrors();
}

TEST(MoneyDisplay, ShowsTheStoredCashOnWakeInTheCompactFormat) {
    // The limit is tested on the raw amount, before rounding: 999.6 is below a thousand, so it is
    // rounded to the whole number 1000 without a K, while 1000 itself becomes 1.0K.
    const std::pair<float, const char*> cases[] = {
        {0, "0"}, {999.6f, "1000"}, {1000, "1.0K"}, {12345, "12.3K"}};
    for (const auto& [cash, shown] : cases) {
        SCOPED_TRACE(shown);
        ScreensWorld s;
        // The zero case stores a real 0, so it covers a present key and not an absent one.
        s.prefs.setFloat("Money", cash);
        s.load();
        EXPECT_EQ(s.textAt(paths::kMoneyText), shown);
    }
}

}  // namespace
}  // namespace game::testing
