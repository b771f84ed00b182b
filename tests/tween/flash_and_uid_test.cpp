// The flash curves and killing a tween by the number the service gave it.
#include <gtest/gtest.h>

#include <set>

#include "platform/tween/ease.h"
#include "tween_world.h"

namespace rim::testing {
namespace {

TEST(FlashEase, BlinksBetweenStartAndEndAndEndsOnTheEnd) {
    // Plain flash: a triangle wave of kFlashLegs legs; peaks at the odd leg ends.
    const float leg = 1.0f / kFlashLegs;
    EXPECT_FLOAT_EQ(ease::evaluate(Ease::Flash, 0.0f), 0.0f);
    EXPECT_NEAR(ease::evaluate(Ease::Flash, leg), 1.0f, 1e-5f);
    EXPECT_NEAR(ease::evaluate(Ease::Flash, 2 * leg), 0.0f, 1e-5f);
    EXPECT_NEAR(ease::evaluate(Ease::Flash, 2.5f * leg), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(ease::evaluate(Ease::Flash, 1.0f), 1.0f);
    for (Ease e : {Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_FLOAT_EQ(ease::evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(ease::evaluate(e, 1.0f), 1.0f);
        int turns = 0;
        float before = 0, rising = 1;
        for (int i = 1; i <= 1000; ++i) {
            float v = ease::evaluate(e, i / 1000.0f);
            EXPECT_GE(v, -1e-5f);
            EXPECT_LE(v, 1.0f + 1e-5f);
            float dir = v > before ? 1.0f : (v < before ? -1.0f : rising);
            if (dir != rising) ++turns;
            rising = dir;
            before = v;
        }
        EXPECT_EQ(turns, kFlashLegs - 1) << static_cast<int>(e);
    }
    // The in form crowds the blinks towards the end: it has not reached its first peak by
    // the time the plain flash has.
    EXPECT_LT(ease::evaluate(Ease::InFlash, leg), 0.5f);
    EXPECT_NEAR(ease::evaluate(Ease::OutFlash, 1.0f - std::sqrt(1.0f - leg)), 1.0f, 1e-4f);
}

TEST_F(TweenTest, FlashTweenBlinksTheValue) {
    // Five legs of 0.2 s over one second, in steps of a tenth: 0, 0.5, 1, 0.5, 0, ...
    tweens.localMoveX(tr, 10.0f, 1.0f).ease(Ease::Flash);
    const float expected[] = {5, 10, 5, 0, 5, 10, 5, 0, 5, 10};
    for (float e : expected) {
        step(1, 0.1f);
        EXPECT_NEAR(x(), e, 1e-3f);
    }
}

TEST_F(TweenTest, EveryLaunchGetsItsOwnUidAndKillUidEndsOnlyThatTween) {
    int completions = 0;
    Tween a =
        tweens.localMoveX(tr, 10.0f, 1.0f).ease(Ease::Linear).onComplete([&] { ++completions; });
    SceneObject& other = w.create("Other");
    Tween b = tweens.localMoveX(other.transform(), 10.0f, 1.0f).ease(Ease::Linear);
    Sequence q = tweens.sequence();
    std::set<int> uids = {a.uid(), b.uid(), q.uid()};
    EXPECT_EQ(uids.size(), 3u);
    EXPECT_EQ(uids.count(0), 0u);
    EXPECT_EQ(Tween().uid(), 0);

    step(2);
    const int uidA = a.uid();
    EXPECT_TRUE(tweens.killUid(uidA));
    EXPECT_FALSE(tweens.killUid(uidA));  // already ended
    EXPECT_FALSE(tweens.killUid(0));
    EXPECT_EQ(a.uid(), 0);
    step(4);
    EXPECT_FLOAT_EQ(x(), 5.0f);  // stopped where the kill found it
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 10.0f);
    EXPECT_EQ(completions, 0);

    // A reused slot gets a new number, so an old one never reaches the new tween.
    Tween c = tweens.localMoveX(tr, 0.0f, 1.0f);
    EXPECT_NE(c.uid(), uidA);
    EXPECT_FALSE(tweens.killUid(uidA));
    EXPECT_TRUE(c.isActive());
}

TEST_F(TweenTest, KillUidWithCompleteJumpsToTheEnd) {
    bool done = false;
    Tween t = tweens.localMoveX(tr, 10.0f, 1.0f).loops(kEndless, LoopType::Yoyo).onComplete([&] {
        done = true;
    });
    step(1);
    EXPECT_TRUE(tweens.killUid(t.uid(), true));
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(x(), 10.0f);
}

}  // namespace
}  // namespace rim::testing
