// The per-frame pass: timing, start values and writing tweened values.
#include <algorithm>
#include <cmath>

#include "platform/core/guard.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/tween/tween_slot.h"
#include "platform/tween/tweens.h"

namespace rim {

using tween_detail::Prop;
using tween_detail::Slot;

namespace tween_detail {
// A null id counts as alive: a tween with no transform or no target has nothing to outlive.
bool targetsAlive(const Slot& s) {
    return (s.subject.isNull() || Object::resolve(s.subject)) &&
           (s.target.isNull() || Object::resolve(s.target));
}

// The result may leave 0..1. With a linear curve at fraction 0.25, yoyo pass 1 gives 0.75 and
// incremental pass 2 gives 2.25. Yoyo mirrors the time before easing, so the curve itself is
// retraced backwards.
float progress(const Slot& s, long long pass, float fraction) {
    auto e = [&](float t) { return ease::evaluate(s.ease, t, s.overshoot, s.period); };
    switch (s.loopType) {
        case LoopType::Restart:
            return e(fraction);
        case LoopType::Yoyo:
            return (pass & 1) ? e(1.0f - fraction) : e(fraction);
        case LoopType::Incremental:
            return static_cast<float>(pass) + e(fraction);
    }
    return e(fraction);
}
}  // namespace tween_detail

using tween_detail::targetsAlive;

namespace {

// The cast is unchecked, so subject must only ever hold the id of a Transform.
Transform* subjectOf(const Slot& s) {
    return static_cast<Transform*>(Object::resolve(s.subject));
}

bool isRotation(Prop p) {
    return p == Prop::Rotation || p == Prop::LocalRotation;
}

// The last pass's index and its end: where a finished tween rests.
long long lastPass(const Slot& s) {
    // Endless tweens give 0 here; finishNow works out their pass from the elapsed time instead.
    return s.loops > 1 ? s.loops - 1 : 0;
}

Vec3 readVector(const Slot& s, const Transform& t) {
    switch (s.prop) {
        case Prop::Position:
        case Prop::PositionAxis:
            return t.position();
        case Prop::LocalPosition:
        case Prop::LocalPositionAxis:
            return t.localPosition();
        case Prop::LocalScale:
            return t.localScale();
        default:
            return {};
    }
}

// The change from the start value, from the settings (separate from reading the start value,
// so a zero-length tween applied at launch can be recomputed by a later setting).
void derive(Slot& s) {
    if (isRotation(s.prop)) {
        Vec3 startEuler{s.start[0], s.start[1], s.start[2]};
        Vec3 given{s.given[0], s.given[1], s.given[2]};
        switch (s.rotateMode) {
            case RotateMode::Fast: {
                s.q1 = Quat::euler(s.relative ? startEuler + given : given);
                // q and -q are the same orientation; flipping the sign when the dot product is
                // negative makes the interpolation take the shorter arc.
                if (Quat::dot(s.q0, s.q1) < 0.0f) s.q1 = Quat{-s.q1.x, -s.q1.y, -s.q1.z, -s.q1.w};
                break;
            }
            case RotateMode::FastBeyond360: {
                // The difference is not wrapped: from 30 to 720 the change is 690 degrees, turned
                // in full.
                Vec3 c = s.relative ? given : given - startEuler;
                tween_detail::pack(c, s.change);
                break;
            }
            case RotateMode::WorldAxisAdd:
            case RotateMode::LocalAxisAdd:
                // The given angles are already a change here, so relative makes no difference in
                // these two modes.
                tween_detail::pack(given, s.change);
                break;
        }
        return;
    }
    for (int i = 0; i < s.dims; ++i)
        s.change[i] = s.relative ? s.given[i] : s.given[i] - s.start[i];
}

}  // namespace

// Takes the start values and derives the change from them. False means the transform is gone or
// the getter failed; advance and finishNow then mark the tween dead without running onComplete.
bool Tweens::begin(Slot& s) {
    // Endless passes of no length would never end.
    if (s.loops < 0 && s.duration <= 0.0f && s.prop != Prop::Sequence) s.loops = 1;
    Transform* t = nullptr;
    if (!s.subject.isNull() && !(t = subjectOf(s))) return false;
    switch (s.prop) {
        case Prop::Position:
        case Prop::LocalPosition:
        case Prop::LocalScale: {
            Vec3 v = s.hasFrom ? Vec3{s.from[0], s.from[1], s.from[2]} : readVector(s, *t);
            tween_detail::pack(v, s.start);
            break;
        }
        case Prop::PositionAxis:
        case Prop::LocalPositionAxis:
            // A single-axis move keeps its value in element 0, whichever axis it drives.
            s.start[0] = s.hasFrom ? s.from[0] : readVector(s, *t)[s.axis];
            break;
        case Prop::Rotation:
        case Prop::LocalRotation: {
            Quat current = s.prop == Prop::Rotation ? t->rotation() : t->localRotation();
            Vec3 e = s.hasFrom ? Vec3{s.from[0], s.from[1], s.from[2]} : current.eulerAngles();
            // Without a from value the quaternion is kept as read, which spares it a round trip
            // through Euler angles. q0 serves every mode but FastBeyond360, which starts from the
            // angles in start.
            s.q0 = s.hasFrom ? Quat::euler(e) : current;
            tween_detail::pack(e, s.start);
            // Captured once, so a parent that turns during the tween does not shift the axes the
            // angles are added about.
            s.frame = (s.prop == Prop::LocalRotation && t->parent()) ? t->parent()->rotation()
                                                                     : Quat::identity();
            break;
        }
        case Prop::Value:
            if (s.hasFrom) {
                std::copy(s.from, s.from + s.dims, s.start);
            } else {
                const Object* context = Object::resolve(s.target);
                if (!guardedCall(context, "TweenGetter", [&] { s.access(false, s.start); }))
                    return false;
            }
            break;
        case Prop::Path:
        case Prop::None:
            break;
        case Prop::Sequence:
            s.seqPass = 0;
            break;
    }
    // Has to follow the reads above, because an absolute end value becomes a change by subtracting
    // start.
    derive(s);
    s.started = true;
    return true;
}

// Start values are not read from the object again, because it already holds the end value: a
// relative move of 2 from 1 rests at 3, and a fresh read would carry it on to 5.
void Tweens::refreshInstant(Slot& s) {
    if (!s.instant) return;
    if (s.hasFrom && !isRotation(s.prop)) std::copy(s.from, s.from + s.dims, s.start);
    if (s.hasFrom && isRotation(s.prop)) {
        Vec3 e{s.from[0], s.from[1], s.from[2]};
        s.q0 = Quat::euler(e);
        tween_detail::pack(e, s.start);
    }
    derive(s);
    writeProgress(s, tween_detail::progress(s, lastPass(s), 1.0f));
}

// Splits the time into a pass and a fraction of it: 5 seconds at a duration of 2 is pass 2,
// fraction 0.5.
bool Tweens::writeAt(Slot& s, double localTime) {
    long long pass;
    float fraction;
    if (s.duration <= 0.0f) {
        pass = lastPass(s);
        fraction = 1.0f;
    } else if (s.loops == 1 && localTime < s.duration) {
        pass = 0;  // the common case, without the division in double
        fraction = static_cast<float>(localTime) / s.duration;
    } else {
        double passes = localTime / s.duration;
        pass = static_cast<long long>(std::floor(passes));
        fraction = static_cast<float>(passes - static_cast<double>(pass));
        // At the exact end the division gives a pass that does not exist, at fraction 0. Two loops
        // of 2 seconds at time 4 give pass 2, which is turned into pass 1 at fraction 1.
        if (s.loops >= 0 && pass >= std::max(s.loops, 1)) {
            pass = lastPass(s);
            fraction = 1.0f;
        }
    }
    return writeProgress(s, tween_detail::progress(s, pass, fraction));
}

// p is not clamped, so an overshooting curve passes the end: 0 to 10 at p 1.1 writes 11. False
// means that the transform is gone or the setter failed.
bool Tweens::writeProgress(Slot& s, float p) {
    auto snap = [&](float v) { return s.snapping ? std::round(v) : v; };
    switch (s.prop) {
        case Prop::None:
        case Prop::Sequence:
            return true;
        case Prop::Value: {
            float v[4];
            for (int i = 0; i < s.dims; ++i) v[i] = snap(s.start[i] + s.change[i] * p);
            const Object* context = s.target.isNull() ? nullptr : Object::resolve(s.target);
            return guardedCall(context, "TweenSetter", [&] { s.access(true, v); });
        }
        default:
            break;
    }
    Transform* t = subjectOf(s);
    if (!t) return false;
    switch (s.prop) {
        case Prop::Position:
        case Prop::LocalPosition:
        case Prop::LocalScale: {
            Vec3 v{snap(s.start[0] + s.change[0] * p), snap(s.start[1] + s.change[1] * p),
                   snap(s.start[2] + s.change[2] * p)};
            if (s.prop == Prop::Position)
                t->setPosition(v);
            else if (s.prop == Prop::LocalPosition)
                t->setLocalPosition(v);
            else
                t->setLocalScale(v);
            return true;
        }
        case Prop::PositionAxis: {
            // Reads the whole vector afresh on each write, so other code or tweens can move the
            // remaining axes meanwhile.
            Vec3 v = t->position();
            v[s.axis] = snap(s.start[0] + s.change[0] * p);
            t->setPosition(v);
            return true;
        }
        case Prop::LocalPositionAxis: {
            Vec3 v = t->localPosition();
            v[s.axis] = snap(s.start[0] + s.change[0] * p);
            t->setLocalPosition(v);
            return true;
        }
        case Prop::Rotation:
        case Prop::LocalRotation: {
            Vec3 c{s.change[0] * p, s.change[1] * p, s.change[2] * p};
            Quat q;
            switch (s.rotateMode) {
                case RotateMode::Fast:
                    // Unclamped, so that overshoot and incremental passes can turn beyond q1.
                    q = Quat::slerpUnclamped(s.q0, s.q1, p);
                    break;
                case RotateMode::FastBeyond360:
                    q = Quat::euler(Vec3{s.start[0], s.start[1], s.start[2]} + c);
                    break;
                case RotateMode::WorldAxisAdd:
                    // Multiplying on the left turns about the world axes. For a local rotation the
                    // start is taken into world space by frame, turned there, and brought back by
                    // the inverse.
                    q = s.prop == Prop::Rotation
                            ? Quat::euler(c) * s.q0
                            : Quat::inverse(s.frame) * Quat::euler(c) * s.frame * s.q0;
                    break;
                case RotateMode::LocalAxisAdd:
                    q = s.q0 * Quat::euler(c);
                    break;
            }
            if (s.prop == Prop::Rotation)
                t->setRotation(q);
            else
                t->setLocalRotation(q);
            return true;
        }
        case Prop::Path: {
            float u = p;
            Vec3 offset;
            if (s.loopType == LoopType::Incremental) {
                // Whole passes become an offset and the rest a place on the curve: p 2.25 is u
                // 0.25 moved by two start-to-end spans. At p 3 this gives the start moved by three
                // spans, which is where the third pass ends.
                float k = std::floor(p);
                u = p - k;
                offset = (s.path.end() - s.path.start()) * k;
            }
            Vec3 v = s.path.at(u) + offset;
            v = {snap(v.x), snap(v.y), snap(v.z)};
            // For paths axis is a flag for the space: nonzero writes the world position, 0 the
            // local one.
            if (s.axis)
                t->setPosition(v);
            else
                t->setLocalPosition(v);
            return true;
        }
        default:
            return true;
    }
}

void Tweens::runCallback(const Slot& s, const std::function<void()>& fn, const char* moment) {
    if (!fn) return;
    const Object* context = s.target.isNull() ? nullptr : Object::resolve(s.target);
    guardedCall(context, moment, fn);
}

void Tweens::complete(uint32_t index) {
    markDead(index);
    // The slot keeps its callback until compaction, so it may kill or launch tweens freely.
    Slot& s = at(index);
    runCallback(s, s.onComplete, "TweenComplete");
}

// Jumps to the end and completes. A tween still in its delay is begun first, since its end may
// depend on start values not yet taken.
bool Tweens::finishNow(uint32_t index) {
    Slot& s = at(index);
    if (!targetsAlive(s) || (!s.started && !begin(s))) {
        markDead(index);
        return false;
    }
    if (s.prop == Prop::Sequence) return finishSequence(index);
    if (!s.instant) {
        long long pass = lastPass(s);
        // An endless tween stops at the end of the pass it is in: 5 seconds at a duration of 2
        // finishes pass 2. During the delay the floor is negative, so the pass is raised to 0
        // below.
        if (s.loops < 0 && s.duration > 0.0f)
            pass = static_cast<long long>(std::floor((s.elapsed - s.delay) / s.duration));
        if (!writeProgress(s, tween_detail::progress(s, std::max(pass, 0LL), 1.0f))) {
            markDead(index);
            return false;
        }
    }
    complete(index);
    return true;
}

void Tweens::advance(uint32_t index, float dt) {
    Slot& s = at(index);
    s.elapsed += dt;
    // Checked before begin and writeAt, so a value tween's accessor is not called once its target
    // is destroyed.
    if (!targetsAlive(s)) {
        markDead(index);
        return;
    }
    if (!s.started) {
        if (s.elapsed < s.delay) return;
        if (!begin(s)) {
            markDead(index);
            return;
        }
    }
    // Time past the delay is kept: with a delay of 0.5 and 0.52 elapsed, the first write is at
    // 0.02.
    const double t = s.elapsed - s.delay;
    if (s.prop == Prop::Sequence) {
        stepSequence(index, t);
        return;
    }
    // Must come after begin, which may turn an endless tween of no length into a single pass.
    const bool done = s.loops >= 0 && t >= static_cast<double>(s.duration) * std::max(s.loops, 1);
    if (!s.instant || !done) {
        if (!writeAt(s, t)) {
            markDead(index);
            return;
        }
    }
    // The last value is written by now, so the callback sees the finished state.
    if (done) complete(index);
}

void Tweens::onAfterUpdate(Runtime& rt) {
    const Time& time = rt.time();
    const int64_t frame = time.frameCount();
    const float dt = time.deltaTime();
    const float unscaledDt = time.unscaledDeltaTime();
    const size_t n = active_.size();  // tweens launched during the pass start next frame
    for (size_t k = 0; k < n; ++k) {
        // Looked up by position on each turn, because a callback may launch tweens and grow
        // active_, which could invalidate iterators.
        uint32_t index = active_[k];
        const Slot& s = at(index);
        // Sequenced tweens are driven by their sequence and would otherwise advance twice. One
        // created this frame waits, so it is not charged for time before its launch.
        if (!s.inUse || s.dead || s.sequenced || s.createdFrame == frame) continue;
        advance(index, s.unscaled ? unscaledDt : dt);
    }
    // Runs after the loop because advance only marks tweens dead; removing entries earlier could
    // disturb the positions still to be visited.
    compact();
}

}  // namespace rim
