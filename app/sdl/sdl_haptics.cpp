/*
 * Turns haptic presets, feedback kinds and plain vibrations into rumble on one game controller.
 * Each request goes to the recorder base class first and then becomes a low and a high motor
 * strength with a length in milliseconds. One pad handle, null while no pad is open, is shared by
 * the device events that open and close it and by the rumble helper, which does nothing without
 * it.
 */
#include "app/sdl/sdl_haptics.h"

#include <algorithm>

namespace app {

SdlHaptics::SdlHaptics() {
    // Stops at the first controller that opens. A failed open leaves the handle null, so the next
    // joystick is tried.
    for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i)
        if (SDL_IsGameController(i)) pad_ = SDL_GameControllerOpen(i);
}

SdlHaptics::~SdlHaptics() {
    if (pad_) SDL_GameControllerClose(pad_);
}

void SdlHaptics::onDeviceEvent(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED && !pad_)
        pad_ = SDL_GameControllerOpen(e.cdevice.which);
    // SDL gives an added event a device index but a removed event an instance id, so the open pad
    // is matched through its joystick's instance id.
    if (e.type == SDL_CONTROLLERDEVICEREMOVED && pad_ &&
        SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        // The null handle lets a later added event open another pad.
        pad_ = nullptr;
    }
}

void SdlHaptics::rumble(Uint16 low, Uint16 high, Uint32 ms) {
    if (pad_) SDL_GameControllerRumble(pad_, low, high, ms);
}

void SdlHaptics::play(rim::HapticPattern p) {
    rim::HapticsRecorder::play(p);
    using P = rim::HapticPattern;
    switch (p) {
        case P::None:
            break;
        case P::Selection:
            rumble(0x1000, 0x3000, 20);
            break;
        case P::LightImpact:
            rumble(0x2000, 0x4000, 30);
            break;
        case P::MediumImpact:
            rumble(0x5000, 0x7000, 45);
            break;
        case P::HeavyImpact:
            rumble(0xA000, 0xC000, 70);
            break;
        case P::RigidImpact:
            rumble(0x3000, 0xFFFF, 25);
            break;
        case P::SoftImpact:
            rumble(0x8000, 0x2000, 60);
            break;
        case P::Success:
            rumble(0x4000, 0x8000, 120);
            break;
        case P::Warning:
            rumble(0x8000, 0x8000, 150);
            break;
        case P::Failure:
            rumble(0xC000, 0x6000, 250);
            break;
    }
}

}  // namespace app

namespace app {

void SdlHaptics::vibrate() {
    rim::HapticsRecorder::vibrate();
    rumble(0x8000, 0x8000, 400);
}

void SdlHaptics::vibrate(int64_t ms) {
    rim::HapticsRecorder::vibrate(ms);
    // The length is capped before the narrowing cast, so a huge value cannot wrap: 15000 becomes
    // 10000. Zero and negative lengths are recorded but not played.
    if (ms > 0) rumble(0x8000, 0x8000, static_cast<Uint32>(std::min<int64_t>(ms, 10000)));
}

void SdlHaptics::feedback(rim::HapticFeedback kind) {
    rim::HapticsRecorder::feedback(kind);
    // The recorder has already been called, so switched-off feedback only keeps the pad still.
    if (!feedbackEnabled()) return;
    using F = rim::HapticFeedback;
    switch (kind) {
        case F::Default:
        case F::Vibrate:
            rumble(0x6000, 0x6000, 80);
            break;
        case F::Failure:
            rumble(0xC000, 0x6000, 250);
            break;
        case F::Success:
            rumble(0x4000, 0x8000, 120);
            break;
        case F::Warning:
            rumble(0x8000, 0x8000, 150);
            break;
        case F::Selection:
            rumble(0x1000, 0x3000, 20);
            break;
        case F::Light:
            rumble(0x2000, 0x4000, 30);
            break;
        case F::Medium:
            rumble(0x5000, 0x7000, 45);
            break;
        case F::Heavy:
            rumble(0xA000, 0xC000, 70);
            break;
    }
}

}  // namespace app
