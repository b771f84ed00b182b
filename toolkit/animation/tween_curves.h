#pragma once

#include <cstdint>
#include <optional>

#include "platform/tween/ease.h"
#include "platform/tween/tween_modes.h"

namespace rim {
class Component;
class RectTransform;
class SceneObject;
class Tweens;
}  // namespace rim

namespace quorvel {

// The toolkit's own numbering of easing curves, stored as a plain number in scene files
// (1 linear, 2 quadratic out, 3 quadratic in, ...). 0, 35, 36 and 38 play nothing; 37 is
// linear with every pass after the first running back the other way.
using TweenCurveType = int32_t;

inline constexpr TweenCurveType kCurvePingPong = 37;

// How one curve number plays: its easing and its loop kind.
struct CurvePlay {
    rim::Ease ease = rim::Ease::Linear;
    rim::LoopType loop = rim::LoopType::Restart;
};

// The curve numbered `curve`, or nothing for the numbers that play nothing (and for those
// outside the table).
std::optional<CurvePlay> curvePlay(TweenCurveType curve);

// The tweening service's own curve numbering (G_AddAnimation_Target's `ease`).
// clang-format off
enum class TweenEaseType : int32_t {
    Unset = 0,  // the service's default curve
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Reserved36, Reserved37,  // kept by the service; they play its default curve
};
// clang-format on

// The service's loop kinds and rotation modes, numbered as designers know them.
enum class TweenLoopType : int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };
enum class TweenRotateMode : int32_t {
    Fast = 0,
    FastBeyond360 = 1,
    WorldAxisAdd = 2,
    LocalAxisAdd = 3,
};

// Unknown numbers (a hand-edited scene file) fall back to the service's defaults.
rim::Ease easeOf(TweenEaseType ease);
rim::LoopType loopOf(TweenLoopType loop);
rim::RotateMode rotateModeOf(TweenRotateMode mode);

// The tween service of a component's runtime; a runtime without one raises the engine's
// missing-reference error, so the operation is abandoned and logged.
rim::Tweens& tweensOf(const rim::Component& c);
// The rectangle transform a widget block animates; raises the missing-reference error
// when the object has none.
rim::RectTransform& rectOf(const rim::SceneObject& target);

}  // namespace quorvel
