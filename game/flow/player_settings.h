#pragma once

namespace rim {
class Runtime;
}

namespace game {

// The player's sound and vibration switches, kept in the preferences store (1 on, 0 off).
// A switch never touched reads as on, as the game has always played; without a store
// both are on.
inline constexpr const char* kSoundKey = "AudioMode";
inline constexpr const char* kVibrationKey = "VibrationMode";

bool soundOn(rim::Runtime& rt);
bool vibrationOn(rim::Runtime& rt);
void setSoundOn(rim::Runtime& rt, bool on);
void setVibrationOn(rim::Runtime& rt, bool on);

// Brings the sound output in line with the stored switch: the master volume, applied to
// the sounds already playing as well.
void applySound(rim::Runtime& rt);

}  // namespace game
