#pragma once

#include <cstdint>
#include <span>

#include "platform/core/engine.h"

namespace quorvel {

// Plays one haptic pattern through the haptics service when an ActionList calls it.
// Enabling it switches it to the presets, whatever engine was chosen.
class G_AddSetVibration : public rim::Component {
    RIM_OBJECT(G_AddSetVibration)
public:
    enum class HapticEngine { Nothing = 0, DeviceFeedback = 1, PresetHaptics = 2 };
    enum class ImpactType {
        Nothing = 0,
        TriggerDefault = 1,
        TriggerFailure = 2,
        TriggerSuccess = 3,
        TriggerVibrate = 4,
        TriggerWarning = 5,
        TriggerSelection = 6,
        TriggerLightImpact = 7,
        TriggerMediumImpact = 8,
        TriggerHeavyImpact = 9,
    };

    HapticEngine selectHapticEngine = HapticEngine::Nothing;
    ImpactType selectImpactType = ImpactType::Nothing;

    void onEnable() override { selectHapticEngine = HapticEngine::PresetHaptics; }
    void OnTriggerPlayVibration();
};

// The device vibrator, reached directly (durations in milliseconds). It acts on the haptics
// service of the running game; where there is none, or the device has no vibrator, each
// call logs that and does nothing.
class Class_DeviceVibration {
public:
    RIM_STRUCT(Class_DeviceVibration)

    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    // Off and on times in turn; `repeat` is the index to loop from, or -1 for once.
    static void Vibrate(std::span<const int64_t> pattern, int repeat);
    static bool HasVibrator();
    static void Cancel();
    // Built for Android.
    static bool isAndroid();
};

}  // namespace quorvel
