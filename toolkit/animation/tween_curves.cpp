/*
 * Translates the curve, loop and rotation numbers kept in scene files into the tween service's own
 * values, and fetches the service and the rectangle an animation works on. Two curve numberings
 * meet here: curvePlay reads the toolkit's own through a table, while easeOf shifts the
 * service-style one down by one. The translators hold no state and answer an unknown number with a
 * default or with nothing. The two fetchers raise instead, so code after such a call can use the
 * reference without testing it.
 */
#include "toolkit/animation/tween_curves.h"

#include <iterator>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace quorvel {

using rim::Ease;

// clang-format off
RIM_ENUM_NAMES(TweenEaseType, "TweenEaseType",
               ({{"Unset", 0}, {"Linear", 1},
                 {"InSine", 2}, {"OutSine", 3}, {"InOutSine", 4},
                 {"InQuad", 5}, {"OutQuad", 6}, {"InOutQuad", 7},
                 {"InCubic", 8}, {"OutCubic", 9}, {"InOutCubic", 10},
                 {"InQuart", 11}, {"OutQuart", 12}, {"InOutQuart", 13},
                 {"InQuint", 14}, {"OutQuint", 15}, {"InOutQuint", 16},
                 {"InExpo", 17}, {"OutExpo", 18}, {"InOutExpo", 19},
                 {"InCirc", 20}, {"OutCirc", 21}, {"InOutCirc", 22},
                 {"InElastic", 23}, {"OutElastic", 24}, {"InOutElastic", 25},
                 {"InBack", 26}, {"OutBack", 27}, {"InOutBack", 28},
                 {"InBounce", 29}, {"OutBounce", 30}, {"InOutBounce", 31},
                 {"Flash", 32}, {"InFlash", 33}, {"OutFlash", 34}, {"InOutFlash", 35},
                 {"Reserved36", 36}, {"Reserved37", 37}}));
// clang-format on
RIM_ENUM_NAMES(TweenLoopType, "TweenLoopType", ({{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}}));
RIM_ENUM_NAMES(TweenRotateMode, "TweenRotateMode",
               ({{"Fast", 0}, {"FastBeyond360", 1}, {"WorldAxisAdd", 2}, {"LocalAxisAdd", 3}}));

// Curve 2 gives OutQuad and curve 3 InQuad, both restarting on each pass; 37 gives Linear with
// Yoyo. For 0, 35, 36, 38 or a negative number the result is empty, and the caller has to test for
// that before it reads the easing.
std::optional<CurvePlay> curvePlay(TweenCurveType curve) {
    // Index = curve number; the families run in, out, in-out except quadratic (out first).
    static constexpr Ease kCurves[] = {
        Ease::Linear,  // 0: unused
        Ease::Linear,       Ease::OutQuad,    Ease::InQuad,     Ease::InOutQuad, Ease::InCubic,
        Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,  Ease::InOutQuart,
        Ease::InQuint,      Ease::OutQuint,   Ease::InOutQuint, Ease::InSine,    Ease::OutSine,
        Ease::InOutSine,    Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo, Ease::InCirc,
        Ease::OutCirc,      Ease::InOutCirc,  Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce,
        Ease::InBack,       Ease::OutBack,    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic,
        Ease::InOutElastic, Ease::Spring,     Ease::Shake,      Ease::Punch,
    };
    // Ties the table's length to the range check below, so an entry added or dropped stops the
    // build. Two swapped entries would still compile, and scenes would then play the wrong curve.
    static_assert(std::size(kCurves) == 35);
    // 37 lies past the end of the table, so it must be caught before the range check turns it
    // down.
    if (curve == kCurvePingPong) return CurvePlay{Ease::Linear, rim::LoopType::Yoyo};
    if (curve < 1 || curve > 34) return std::nullopt;
    return CurvePlay{kCurves[curve], rim::LoopType::Restart};
}

Ease easeOf(TweenEaseType ease) {
    const int n = static_cast<int>(ease);
    // InOutQuad is 7 here and becomes 6 in rim::Ease, because Unset takes up the 0 on this side
    // only. A curve inserted in the middle of either enum would shift those after it.
    if (n >= 1 && n <= 31) return static_cast<Ease>(n - 1);  // the same order as rim::Ease
    switch (ease) {
        // The flash curves are matched by name, so their position in rim::Ease does not matter.
        case TweenEaseType::Flash:
            return Ease::Flash;
        case TweenEaseType::InFlash:
            return Ease::InFlash;
        case TweenEaseType::OutFlash:
            return Ease::OutFlash;
        case TweenEaseType::InOutFlash:
            return Ease::InOutFlash;
        // Unset, the two reserved numbers and values outside the enum, such as 99, end up here.
        default:
            return rim::kDefaultEase;
    }
}

rim::LoopType loopOf(TweenLoopType loop) {
    switch (loop) {
        case TweenLoopType::Yoyo:
            return rim::LoopType::Yoyo;
        case TweenLoopType::Incremental:
            return rim::LoopType::Incremental;
        default:
            return rim::LoopType::Restart;
    }
}

rim::RotateMode rotateModeOf(TweenRotateMode mode) {
    switch (mode) {
        case TweenRotateMode::FastBeyond360:
            return rim::RotateMode::FastBeyond360;
        case TweenRotateMode::WorldAxisAdd:
            return rim::RotateMode::WorldAxisAdd;
        case TweenRotateMode::LocalAxisAdd:
            return rim::RotateMode::LocalAxisAdd;
        default:
            return rim::RotateMode::Fast;
    }
}

rim::Tweens& tweensOf(const rim::Component& c) {
    rim::Tweens* t = c.runtime().service<rim::Tweens>();
    if (!t) rim::throwMissingReference("Tweens");
    return *t;
}

rim::RectTransform& rectOf(const rim::SceneObject& target) {
    rim::RectTransform* r = target.getComponent<rim::RectTransform>();
    if (!r) rim::throwMissingReference("RectTransform");
    return *r;
}

}  // namespace quorvel
