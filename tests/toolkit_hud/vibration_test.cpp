/*
 * Checks which haptic calls reach the device, using the recorder that HudWorld installs in place
 * of real hardware. G_AddSetVibration maps its chosen impact to a preset pattern or to simple
 * feedback, depending on the engine selected when it plays; enabling the component sets that
 * engine to the presets. Class_DeviceVibration is called statically and drives the vibrator
 * directly. The tests compare the recorded entries, where an empty list means that nothing was
 * played.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_hud/hud_test_support.h"
#include "toolkit/hud/haptics/vibration.h"

namespace quorvel {
namespace {

using hudtest::HudWorld;
using Engine = G_AddSetVibration::HapticEngine;
using Impact = G_AddSetVibration::ImpactType;
using Entry = rim::HapticsRecorder::Entry;
using Kind = rim::HapticsRecorder::Kind;

// The component is enabled by the time it is returned, and enabling replaces the engine passed in.
// A test that wants another engine must set selectHapticEngine on the result.
G_AddSetVibration& makeVibration(HudWorld& w, Engine engine, Impact impact) {
    return w.makeWith<G_AddSetVibration>("vibration", [&](G_AddSetVibration& v) {
        v.selectHapticEngine = engine;
        v.selectImpactType = impact;
    });
}

// Whichever engine was chosen beforehand, the component ends up on the presets, and a light impact
// plays as the LightImpact preset.
TEST(SetVibration, EnablingSwitchesToThePresets) {
    for (Engine chosen : {Engine::Nothing, Engine::DeviceFeedback, Engine::PresetHaptics}) {
        HudWorld w;
        G_AddSetVibration& v = makeVibration(w, chosen, Impact::TriggerLightImpact);
        EXPECT_EQ(v.selectHapticEngine, Engine::PresetHaptics);
        v.OnTriggerPlayVibration();
        EXPECT_EQ(w.haptics->presets(),
                  std::vector<rim::HapticPattern>{rim::HapticPattern::LightImpact});
    }
}

// A block that was never enabled keeps its engine: with Nothing it plays nothing.
TEST(SetVibration, PresetsOnlyAfterEnable) {
    HudWorld w;
    rim::SceneObject& o = w.create("vibration");
    // Done before the component is added, so that it is not enabled and keeps its default engine
    // until setActive(true) below.
    o.setActive(false);
    G_AddSetVibration& v = w.add<G_AddSetVibration>(o);
    v.selectImpactType = Impact::TriggerHeavyImpact;
    v.OnTriggerPlayVibration();
    EXPECT_TRUE(w.haptics->entries().empty()) << w.haptics->describe();
    o.setActive(true);
    v.OnTriggerPlayVibration();
    EXPECT_EQ(w.haptics->presets(),
              std::vector<rim::HapticPattern>{rim::HapticPattern::HeavyImpact});
}

// One table holds both translations of an impact. They do not always pair by name: TriggerVibrate
// is Vibrate as feedback but SoftImpact as a preset, and TriggerDefault has feedback but a preset
// that leaves no entry.
TEST(SetVibration, EachImpactOnBothPaths) {
    struct Case {
        Impact impact;
        rim::HapticFeedback feedback;
        rim::HapticPattern preset;
    };
    using F = rim::HapticFeedback;
    using P = rim::HapticPattern;
    const Case cases[] = {
        {Impact::TriggerDefault, F::Default, P::None},  // the preset that plays nothing
        {Impact::TriggerFailure, F::Failure, P::Failure},
        {Impact::TriggerSuccess, F::Success, P::Success},
        {Impact::TriggerVibrate, F::Vibrate, P::SoftImpact},
        {Impact::TriggerWarning, F::Warning, P::Warning},
        {Impact::TriggerSelection, F::Selection, P::Selection},
        {Impact::TriggerLightImpact, F::Light, P::LightImpact},
        {Impact::TriggerMediumImpact, F::Medium, P::MediumImpact},
        {Impact::TriggerHeavyImpact, F::Heavy, P::HeavyImpact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.impact));
        HudWorld w;
        G_AddSetVibration& v = makeVibration(w, Engine::PresetHaptics, c.impact);
        v.OnTriggerPlayVibration();
        // Only the pattern is filled in; the other members keep their defaults and take part in
        // the comparison, so the recorded entry must match those too.
        Entry preset;
        preset.pattern = c.preset;
        // The None preset reaches the service, which plays (and records) nothing.
        EXPECT_EQ(w.haptics->entries(),
                  c.preset == P::None ? std::vector<Entry>{} : std::vector<Entry>{preset});

        // The simple path, chosen after the enable; the play switches its output on.
        w.haptics->clear();
        // Switched off on purpose, so that the check after the play can show that playing turned
        // it back on.
        w.haptics->setFeedbackEnabled(false);
        v.selectHapticEngine = Engine::DeviceFeedback;
        v.OnTriggerPlayVibration();
        EXPECT_TRUE(w.haptics->feedbackEnabled());
        Entry feedback;
        feedback.kind = Kind::Feedback;
        feedback.feedback = c.feedback;
        EXPECT_EQ(w.haptics->entries(), std::vector<Entry>{feedback});
    }
}

// Each play has one reason of its own to stay silent: no impact, a number that matches no impact,
// and a valid impact with no engine. The entries are checked once at the end, so a single sound
// from any of them fails the test.
TEST(SetVibration, NothingOrAStrayNumberPlaysNothing) {
    HudWorld w;
    G_AddSetVibration& v = makeVibration(w, Engine::PresetHaptics, Impact::Nothing);
    v.OnTriggerPlayVibration();
    v.selectImpactType = static_cast<Impact>(42);
    v.OnTriggerPlayVibration();
    v.selectImpactType = Impact::TriggerSuccess;
    v.selectHapticEngine = Engine::Nothing;
    v.OnTriggerPlayVibration();
    EXPECT_TRUE(w.haptics->entries().empty()) << w.haptics->describe();
}

// Haptics of a device without a vibrator.
class NoVibrator : public rim::HapticsRecorder {
public:
    // Only this answer changes; recording works as in the base class. An empty list therefore
    // shows that the calls were stopped before they got to the device.
    bool hasVibrator() const override { return false; }
};

// The static calls are given no world, yet they land in the recorder of w, so a world has to exist
// first. Asking HasVibrator leaves no entry, which is why four are expected: plain, timed, pattern
// and cancel.
TEST(DeviceVibration, GoesToTheDeviceVibrator) {
    HudWorld w;
    const int64_t pattern[] = {0, 100, 50, 200};
    EXPECT_TRUE(Class_DeviceVibration::HasVibrator());
    Class_DeviceVibration::Vibrate();
    // The explicit int64_t selects the overload that takes a duration in milliseconds.
    Class_DeviceVibration::Vibrate(int64_t{250});
    Class_DeviceVibration::Vibrate(pattern, 1);
    Class_DeviceVibration::Cancel();
    const auto& e = w.haptics->entries();
    // An ASSERT, since the lines below index up to e[3].
    ASSERT_EQ(e.size(), 4u) << w.haptics->describe();
    EXPECT_EQ(e[0].kind, Kind::Vibrate);
    EXPECT_EQ(e[1].milliseconds, 250);
    EXPECT_EQ(e[2].kind, Kind::VibratePattern);
    EXPECT_EQ(e[2].timings, (std::vector<int64_t>{0, 100, 50, 200}));
    EXPECT_EQ(e[2].repeat, 1);
    EXPECT_EQ(e[3].kind, Kind::Cancel);
    EXPECT_FALSE(Class_DeviceVibration::isAndroid());  // this build is not for Android
}

TEST(DeviceVibration, WithoutAVibratorEachCallSaysSoAndDoesNothing) {
    HudWorld w;
    auto none = std::make_shared<NoVibrator>();
    // Replaces the recorder that the world came with. The test keeps its own shared pointer to
    // read the entries afterwards.
    rim::installHaptics(w.runtime(), none);
    EXPECT_FALSE(Class_DeviceVibration::HasVibrator());
    Class_DeviceVibration::Vibrate(int64_t{250});
    Class_DeviceVibration::Cancel();
    EXPECT_TRUE(none->entries().empty());
    EXPECT_TRUE(w.log().contains("Class_DeviceVibration.Vibrate: this device has no vibrator"))
        << w.log().joined();
    EXPECT_TRUE(w.log().contains("Class_DeviceVibration.Cancel: this device has no vibrator"));
    // A device without a vibrator is a normal condition: the messages are logged, but not as
    // errors.
    EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
}  // namespace quorvel
