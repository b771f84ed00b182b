#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_modes.h"

namespace rim {

class Object;
class Tweens;
namespace tween_detail {
struct Slot;
}

// Settings shared by tweens and sequences, set by chaining right after launch:
//   tweens.scale(t, 2.0f, 0.25f).ease(Ease::OutBack).delay(0.5f).onComplete([&] { ... });
// A handle is a weak, copyable reference: once its tween has ended or been killed every
// setting is ignored and isActive() reads false. Keep handles by value, never as references
// to the temporary a launch returns, and not beyond the life of the runtime.
template <class Self>
class TweenOptions {
public:
    // Launched and neither completed nor killed, nor its target destroyed (a tween waiting
    // out its delay is active).
    bool isActive() const;
    explicit operator bool() const { return isActive(); }
    // The number the service gave this tween at launch, unique for the runtime's life (never
    // 0); Tweens::killUid finds the tween by it. 0 for an empty handle.
    int uid() const;

    Self& ease(Ease curve, float overshoot = kDefaultOvershoot, float period = 0.0f);
    // `count` passes: 0 and 1 play once, kEndless (or any negative count) repeats for ever.
    Self& loops(int count, LoopType type = LoopType::Restart);
    // Seconds before the first pass; start values are read when it has passed.
    Self& delay(float seconds);
    // Once, after the last pass; never for a killed tween or one whose target was destroyed.
    Self& onComplete(std::function<void()> fn);
    Self& id(int id);
    Self& id(std::string_view id);
    // The object the tween belongs to: killTarget / isTweening find it by this, and the tween
    // ends quietly when it is destroyed. Tweens of a transform belong to it by default.
    Self& target(const Object* target);
    // Runs on unscaled time, unaffected by the time scale.
    Self& unscaled(bool on = true);

    // With `complete`, jumps to the end first and runs the completion callback.
    void kill(bool complete = false);

protected:
    TweenOptions() = default;
    TweenOptions(Tweens* owner, uint32_t index, uint32_t generation)
        : owner_(owner), index_(index), generation_(generation) {}
    tween_detail::Slot* slot() const;
    Self& self() { return static_cast<Self&>(*this); }

    Tweens* owner_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;

    friend class Tweens;
};

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

    // The end value is a change added to the start value.
    Tween& relative(bool on = true);
    // Vector results are rounded to whole units.
    Tween& snapping(bool on = true);
    // Starts from this value instead of the one found when the tween begins (Euler degrees
    // for rotations).
    Tween& from(float value);
    Tween& from(Vec2 value);
    Tween& from(Vec3 value);
    Tween& from(Color value);

private:
    using TweenOptions::TweenOptions;
    Tween& setFrom(const float* values, int count);
    friend class Tweens;
    friend class Sequence;
};

// A timeline of tweens and callbacks played as one tween. Build it in the frame it is made;
// it is sealed once it starts. Settle a tween's settings before adding it: its delay, length
// and loops place it on the timeline then. The timeline's own loops restart or ping-pong it
// (incremental loops restart); on a restart every tween rewinds to its start value.
// Callbacks fire when the timeline passes them going forwards. Tweens inside run on the
// sequence's time.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& append(const Tween& tween);
    // At `time` seconds from the start of the timeline.
    Sequence& insert(float time, const Tween& tween);
    // At the same time as the tween appended or inserted last.
    Sequence& join(const Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float time, std::function<void()> fn);
    // Length of one pass of the timeline.
    float duration() const;

private:
    using TweenOptions::TweenOptions;
    Sequence& place(float time, const Tween& tween);
    friend class Tweens;
};

extern template class TweenOptions<Tween>;
extern template class TweenOptions<Sequence>;

}  // namespace rim
