/*
 * Plays haptics in two separate ways. The component turns its selected impact into a row of
 * kImpacts and sends one half of that row to the haptics service, chosen by the selected engine.
 * The static calls bypass the table and drive the vibrator of the current runtime; apart from the
 * two queries they pass through one lookup that logs when there is nothing to drive.
 */
#include "toolkit/hud/haptics/vibration.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/services/haptics.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddSetVibration::HapticEngine, "HapticEngine",
               ({{"Nothing", 0}, {"DeviceFeedback", 1}, {"PresetHaptics", 2}}));
RIM_ENUM_NAMES(G_AddSetVibration::ImpactType, "ImpactType",
               ({{"Nothing", 0},
                 {"TriggerDefault", 1},
                 {"TriggerFailure", 2},
                 {"TriggerSuccess", 3},
                 {"TriggerVibrate", 4},
                 {"TriggerWarning", 5},
                 {"TriggerSelection", 6},
                 {"TriggerLightImpact", 7},
                 {"TriggerMediumImpact", 8},
                 {"TriggerHeavyImpact", 9}}));

RIM_REGISTER(G_AddSetVibration, rim::Component, "Quorvel.GetSet.G_AddSetVibration") {
    t.field("selectHapticEngine", &G_AddSetVibration::selectHapticEngine);
    t.field("selectImpactType", &G_AddSetVibration::selectImpactType);
    t.op("OnTriggerPlayVibration", &G_AddSetVibration::OnTriggerPlayVibration);
}
RIM_REGISTER_ROOT(Class_DeviceVibration, "Quorvel.GetSet.Class_DeviceVibration") {}

namespace {

using Impact = G_AddSetVibration::ImpactType;

// One row of the table below. Rows follow the numbers of ImpactType, so a row added or moved there
// alone shifts what the later impacts play. TriggerDefault has None as its preset.
struct ImpactPlay {
    rim::HapticFeedback feedback;
    rim::HapticPattern preset;
};

// What each impact plays on the two paths, by the impact's number (Nothing has no entry).
constexpr ImpactPlay kImpacts[] = {
    {rim::HapticFeedback::Default, rim::HapticPattern::None},
    {rim::HapticFeedback::Failure, rim::HapticPattern::Failure},
    {rim::HapticFeedback::Success, rim::HapticPattern::Success},
    {rim::HapticFeedback::Vibrate, rim::HapticPattern::SoftImpact},
    {rim::HapticFeedback::Warning, rim::HapticPattern::Warning},
    {rim::HapticFeedback::Selection, rim::HapticPattern::Selection},
    {rim::HapticFeedback::Light, rim::HapticPattern::LightImpact},
    {rim::HapticFeedback::Medium, rim::HapticPattern::MediumImpact},
    {rim::HapticFeedback::Heavy, rim::HapticPattern::HeavyImpact},
};

}  // namespace

void G_AddSetVibration::OnTriggerPlayVibration() {
    rim::Haptics& haptics = rim::Haptics::of(runtime());
    // Done before the impact is checked, so a trigger that plays nothing still switches feedback
    // on.
    haptics.setFeedbackEnabled(true);
    int impact = static_cast<int>(selectImpactType);
    // A stored number outside the enum plays nothing, like Nothing.
    if (impact < 1 || impact > static_cast<int>(std::size(kImpacts))) return;
    // Nothing is 0 and has no row, hence the shift by one: TriggerSuccess, 3, reads kImpacts[2],
    // and TriggerHeavyImpact, 9, reads the last row, kImpacts[8].
    const ImpactPlay& play = kImpacts[impact - 1];
    // Since enabling selects the presets, an enabled component takes the feedback path after a
    // later change of engine.
    switch (selectHapticEngine) {
        case HapticEngine::DeviceFeedback:
            haptics.feedback(play.feedback);
            break;
        case HapticEngine::PresetHaptics:
            haptics.play(play.preset);
            break;
        default:
            break;
    }
}

// ---- Class_DeviceVibration ----

namespace {

// The running game's haptics when it has a vibrator; otherwise null, with a log line
// saying why the call does nothing.
rim::Haptics* vibrator(const char* call) {
    // A static call has no component to ask for its runtime, so it takes the current one, which
    // may be null.
    rim::Runtime* rt = rim::Runtime::current();
    rim::Haptics* haptics = rt ? &rim::Haptics::of(*rt) : nullptr;
    if (haptics && haptics->hasVibrator()) return haptics;
    rim::Log::info(std::string("Class_DeviceVibration.") + call +
                   ": this device has no vibrator; nothing vibrates");
    return nullptr;
}

}  // namespace

void Class_DeviceVibration::Vibrate() {
    if (rim::Haptics* h = vibrator("Vibrate")) h->vibrate();
}

void Class_DeviceVibration::Vibrate(int64_t milliseconds) {
    if (rim::Haptics* h = vibrator("Vibrate")) h->vibrate(milliseconds);
}

void Class_DeviceVibration::Vibrate(std::span<const int64_t> pattern, int repeat) {
    if (rim::Haptics* h = vibrator("Vibrate")) h->vibrate(pattern, repeat);
}

bool Class_DeviceVibration::HasVibrator() {
    // Asked directly rather than through vibrator(), so a mere query writes no log line here.
    rim::Runtime* rt = rim::Runtime::current();
    return rt && rim::Haptics::of(*rt).hasVibrator();
}

void Class_DeviceVibration::Cancel() {
    if (rim::Haptics* h = vibrator("Cancel")) h->cancelVibration();
}

// Settled when the code is compiled; whether there is a vibrator is for HasVibrator to answer.
bool Class_DeviceVibration::isAndroid() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

}  // namespace quorvel
