/*
 * Exercises the haptics service through a recorder that keeps the requests instead of driving a
 * device. Presets, simple feedback and vibrator calls go into one ordered list of entries, which
 * the tests read directly or as text from describe(). The last test covers a runtime on which no
 * service was installed.
 */
#include <gtest/gtest.h>

#include "platform/services/haptics_recorder.h"
#include "platform/testing/test_world.h"

namespace rim {
namespace {

TEST(Haptics, TheRecorderKeepsPresetsInOrderAndSkipsTheSilentOne) {
    testing::TestWorld w;
    auto& rec = static_cast<HapticsRecorder&>(installHaptics(w.runtime()));
    Haptics& h = Haptics::of(w.runtime());
    EXPECT_EQ(&h, &rec);
    h.play(HapticPattern::LightImpact);
    h.play(HapticPattern::None);
    h.play(HapticPattern::HeavyImpact);
    h.play(HapticPattern::LightImpact);
    // Four calls leave three presets, because None adds no entry.
    EXPECT_EQ(rec.presets(),
              (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::HeavyImpact,
                                          HapticPattern::LightImpact}));
    EXPECT_EQ(rec.count(HapticPattern::LightImpact), 2u);
    EXPECT_EQ(rec.describe(), "LightImpact, HeavyImpact, LightImpact");
}

TEST(Haptics, EveryPresetHasAName) {
    for (auto p :
         {HapticPattern::Selection, HapticPattern::Success, HapticPattern::Warning,
          HapticPattern::Failure, HapticPattern::LightImpact, HapticPattern::MediumImpact,
          HapticPattern::HeavyImpact, HapticPattern::RigidImpact, HapticPattern::SoftImpact}) {
        // A fresh recorder for each preset, so describe() holds that one name alone.
        HapticsRecorder rec;
        rec.play(p);
        EXPECT_EQ(rec.describe(), hapticPatternName(p));
        // Without this check a preset lacking a name could pass the comparison above, with "?" on
        // both sides.
        EXPECT_STRNE(hapticPatternName(p), "?");
    }
}

TEST(Haptics, SimpleFeedbackPlaysOnlyWhileSwitchedOn) {
    HapticsRecorder rec;
    // While switched off, a feedback request is dropped rather than kept for later: switching on
    // again leaves only the second one.
    rec.setFeedbackEnabled(false);
    rec.feedback(HapticFeedback::Heavy);
    EXPECT_TRUE(rec.entries().empty());
    rec.setFeedbackEnabled(true);
    rec.feedback(HapticFeedback::Heavy);
    EXPECT_EQ(rec.describe(), "feedback:Heavy");
}

TEST(Haptics, TheVibratorIsRecordedWithItsTimings) {
    HapticsRecorder rec;
    const int64_t pattern[] = {0, 100, 50, 200};
    rec.vibrate(250);
    // The 1 is the repeat value, not a length; all four timings are taken from the array itself.
    rec.vibrate(pattern, 1);
    rec.cancelVibration();
    ASSERT_EQ(rec.entries().size(), 3u);
    EXPECT_EQ(rec.entries()[0].milliseconds, 250);
    EXPECT_EQ(rec.entries()[1].timings, (std::vector<int64_t>{0, 100, 50, 200}));
    EXPECT_EQ(rec.entries()[1].repeat, 1);
    EXPECT_EQ(rec.entries()[2].kind, HapticsRecorder::Kind::Cancel);
}

TEST(Haptics, WithoutAServiceCallsDoNothing) {
    testing::TestWorld w;
    // With nothing installed, of() still returns a usable object, so callers need no null check.
    // It ignores calls and reports no vibrator.
    Haptics& h = Haptics::of(w.runtime());
    h.play(HapticPattern::Success);  // must not crash or log
    EXPECT_FALSE(h.hasVibrator());
    EXPECT_TRUE(w.log().lines().empty());
}

}  // namespace
}  // namespace rim
