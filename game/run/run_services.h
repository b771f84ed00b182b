#pragma once

namespace rim {
class Runtime;
class Tweens;
enum class HapticPattern;
}  // namespace rim

namespace game {

// The engine services the run's components use. A missing tweening service raises the
// engine's missing-reference error; haptics fall back to the silent service.
rim::Tweens& tweens(rim::Runtime& rt);
void haptic(rim::Runtime& rt, rim::HapticPattern pattern);

}  // namespace game
