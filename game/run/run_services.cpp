/*
 * Gives the run's components their tweening and haptics: tweening must be installed, while a
 * haptic pattern plays only if the player's vibration setting is on.
 */
#include "game/run/run_services.h"

#include "game/flow/player_settings.h"
#include "platform/core/errors.h"
#include "platform/core/runtime.h"
#include "platform/services/haptics.h"
#include "platform/tween/tweens.h"

namespace game {

rim::Tweens& tweens(rim::Runtime& rt) {
    auto* t = rt.service<rim::Tweens>();
    if (!t) rim::throwMissingReference("Tweens (no tweening service installed)");
    return *t;
}

void haptic(rim::Runtime& rt, rim::HapticPattern pattern) {
    if (vibrationOn(rt)) rim::Haptics::of(rt).play(pattern);
}

}  // namespace game
