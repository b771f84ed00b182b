#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_modes.h"

namespace rim {

class Runtime;
class Transform;

namespace tween_detail {
struct Slot;
using Accessor = std::function<void(bool write, float* values)>;

inline void pack(float v, float* o) {
    o[0] = v;
}
inline void pack(Vec2 v, float* o) {
    o[0] = v.x, o[1] = v.y;
}
inline void pack(Vec3 v, float* o) {
    o[0] = v.x, o[1] = v.y, o[2] = v.z;
}
inline void pack(Color v, float* o) {
    o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a;
}
template <class T>
T unpack(const float* v) {
    if constexpr (std::is_same_v<T, float>) return v[0];
    if constexpr (std::is_same_v<T, Vec2>) return Vec2{v[0], v[1]};
    if constexpr (std::is_same_v<T, Vec3>) return Vec3{v[0], v[1], v[2]};
    if constexpr (std::is_same_v<T, Color>) return Color{v[0], v[1], v[2], v[3]};
}
template <class T>
constexpr int dimsOf() {
    if constexpr (std::is_same_v<T, float>) return 1;
    if constexpr (std::is_same_v<T, Vec2>) return 2;
    if constexpr (std::is_same_v<T, Vec3>) return 3;
    return 4;
}
}  // namespace tween_detail

// The tweening service: animates transforms and plain values over time. Tweens advance once
// a frame, after the frame's update ticks, scheduled calls and routines; a tween launched
// during a frame makes its first step in the next one. Install with installTweens(rt);
// components reach it through runtime().service<rim::Tweens>().
//
// Launches return a handle to chain settings on (see TweenOptions). The default easing is
// Ease::OutQuad. A tween of zero length takes its end value when it is launched; its
// completion callback runs in the next frame's pass. When the transform or target of a
// tween is destroyed, the tween ends quietly, without its completion callback.
class Tweens final : public RuntimeModule {
public:
    explicit Tweens(Runtime& runtime);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Positions (world or local, all axes or one).
    Tween move(Transform& t, Vec3 to, float duration);
    Tween moveX(Transform& t, float to, float duration) {
        return moveAxis(t, 0, to, duration, false);
    }
    Tween moveY(Transform& t, float to, float duration) {
        return moveAxis(t, 1, to, duration, false);
    }
    Tween moveZ(Transform& t, float to, float duration) {
        return moveAxis(t, 2, to, duration, false);
    }
    Tween localMove(Transform& t, Vec3 to, float duration);
    Tween localMoveX(Transform& t, float to, float d) { return moveAxis(t, 0, to, d, true); }
    Tween localMoveY(Transform& t, float to, float d) { return moveAxis(t, 1, to, d, true); }
    Tween localMoveZ(Transform& t, float to, float d) { return moveAxis(t, 2, to, d, true); }

    // Rotations to (or, in the add modes, by) Euler angles in degrees.
    Tween rotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
    Tween localRotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);

    // Local scale.
    Tween scale(Transform& t, Vec3 to, float duration);
    Tween scale(Transform& t, float to, float duration) {
        return scale(t, Vec3{to, to, to}, duration);
    }

    // A spline move through the inner points (SplinePath), the points taken as local
    // positions (relative to the parent) or world positions. Fewer than four points log an
    // error and launch nothing (the handle is empty).
    Tween path(Transform& t, std::span<const Vec3> points, float duration,
               PathSpace space = PathSpace::Local);

    // Plain values through a getter (read when the tween begins) and a setter (every step).
    // Set a target when the value belongs to an object that may be destroyed first.
    template <class Get, class Set>
    Tween to(Get get, Set set, float end, float duration) {
        return value<float>(std::move(get), std::move(set), end, duration);
    }
    template <class Get, class Set>
    Tween to(Get get, Set set, Vec2 end, float duration) {
        return value<Vec2>(std::move(get), std::move(set), end, duration);
    }
    template <class Get, class Set>
    Tween to(Get get, Set set, Vec3 end, float duration) {
        return value<Vec3>(std::move(get), std::move(set), end, duration);
    }
    template <class Get, class Set>
    Tween to(Get get, Set set, Color end, float duration) {
        return value<Color>(std::move(get), std::move(set), end, duration);
    }

    // Calls fn once, `delay` seconds from now (game time unless made unscaled).
    Tween delayedCall(float delay, std::function<void()> fn);

    Sequence sequence();

    // Killed tweens stop where they are; with `complete` they jump to their end and run
    // their completion callbacks. Killing a tween inside a sequence kills the sequence.
    // Each returns the number of tweens and sequences ended.
    int kill(int id, bool complete = false);
    int kill(std::string_view id, bool complete = false);
    // Tweens whose target is `target`; a scene object also matches its components' tweens.
    int killTarget(const Object* target, bool complete = false);
    // The tween (or sequence) with this unique number (Tween::uid); false when it has ended.
    bool killUid(int uid, bool complete = false);
    int killAll(bool complete = false);

    // Whether an active tween (or a tween inside an active sequence) matches.
    bool isTweening(int id) const;
    bool isTweening(std::string_view id) const;
    bool isTweening(const Object* target) const;

    // Tweens and sequences running (each sequence counts once).
    size_t activeCount() const;

    void onAfterUpdate(Runtime& rt) override;

private:
    template <class T, class Get, class Set>
    Tween value(Get get, Set set, T end, float duration) {
        float e[4] = {};
        tween_detail::pack(end, e);
        return makeValue(
            tween_detail::dimsOf<T>(), e, duration,
            [get = std::move(get), set = std::move(set)](bool write, float* v) mutable {
                if (write)
                    set(tween_detail::unpack<T>(v));
                else
                    tween_detail::pack(static_cast<T>(get()), v);
            });
    }

    Tween moveAxis(Transform& t, int axis, float to, float duration, bool local);
    Tween makeValue(int dims, const float* end, float duration, tween_detail::Accessor access);

    // Storage and lifetime. Slots live in fixed chunks, so references to them stay valid
    // while callbacks launch more tweens.
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    tween_detail::Slot& at(uint32_t index) const;
    tween_detail::Slot* live(uint32_t index, uint32_t generation) const;
    uint32_t acquire();
    void release(uint32_t index);
    Tween launch(uint32_t index);
    void markDead(uint32_t index);
    void killSlot(uint32_t index, bool complete);
    void compact();
    template <class Match>
    int killWhere(Match match, bool complete);
    template <class Match>
    bool anyWhere(Match match) const;

    // Stepping.
    void advance(uint32_t index, float dt);
    bool begin(tween_detail::Slot& s);
    bool writeAt(tween_detail::Slot& s, double localTime);
    void refreshInstant(tween_detail::Slot& s);
    bool writeProgress(tween_detail::Slot& s, float progress);
    bool finishNow(uint32_t index);
    void complete(uint32_t index);
    bool stepSequence(uint32_t index, double localTime);
    bool finishSequence(uint32_t index);
    bool sequenceGoto(uint32_t index, float time, bool forward, bool fire);
    bool sequenceRewind(uint32_t index);
    bool sequenceTargetsAlive(const tween_detail::Slot& s) const;
    bool attach(uint32_t sequence, float time, uint32_t child);
    void runCallback(const tween_detail::Slot& s, const std::function<void()>& fn,
                     const char* moment);

    Runtime& runtime_;
    std::vector<std::unique_ptr<tween_detail::Slot[]>> chunks_;
    uint32_t capacity_ = 0;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;  // launch order; sequenced and dead entries leave at compaction
    bool needsCompaction_ = false;
    int nextUid_ = 1;

    template <class>
    friend class TweenOptions;
    friend class Tween;
    friend class Sequence;
};

// Installs the service on a runtime (once; later calls return the same one).
Tweens& installTweens(Runtime& runtime);

}  // namespace rim
