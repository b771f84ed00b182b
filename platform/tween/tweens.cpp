/*
 * Keeps the pool of tween slots, and launches, kills and queries the tweens in them. A launch
 * takes a slot from the free list, fills it in, lists it in active_ and returns a handle holding
 * its index and generation. The filling in comes first, because a zero-length tween is begun and
 * written during the launch. A kill without completion flags the slot dead and bumps its
 * generation, so handles lapse at once; compact later unlists the slot and frees it for reuse.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween_slot.h"

namespace rim {

using tween_detail::kNoSlot;
using tween_detail::Prop;
using tween_detail::Slot;

namespace {
float sanitizeSeconds(float s) {
    return s > 0.0f ? s : 0.0f;
}  // also turns NaN into 0
}  // namespace

namespace tween_detail {
// Null gives an empty id, a component gives the id of its scene object, and any other object gives
// its own.
ObjectId ownerOf(const Object* target) {
    if (!target) return {};
    if (auto* c = dynamic_cast<const Component*>(target)) return c->sceneObject().id();
    return target->id();
}
}  // namespace tween_detail

Tweens::Tweens(Runtime& runtime) : runtime_(runtime) {}
Tweens::~Tweens() = default;

Tweens& installTweens(Runtime& runtime) {
    if (Tweens* existing = runtime.service<Tweens>()) return *existing;
    return runtime.addModule(std::make_shared<Tweens>(runtime));
}

// ---- storage ----

Slot* Tweens::live(uint32_t index, uint32_t generation) const {
    // Checked first, since at() does no bounds check of its own.
    if (index >= capacity_) return nullptr;
    Slot& s = at(index);
    return s.inUse && !s.dead && s.generation == generation ? &s : nullptr;
}

uint32_t Tweens::acquire() {
    if (free_.empty()) {
        chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
        free_.reserve(free_.size() + kChunkSize);
        // Pushed from high to low so that pop_back hands out the lowest index first: a first chunk
        // pushes 255 down to 0, and the first tween gets slot 0.
        for (uint32_t i = kChunkSize; i-- > 0;) free_.push_back(capacity_ + i);
        capacity_ += kChunkSize;
        active_.reserve(capacity_);
    }
    uint32_t index = free_.back();
    free_.pop_back();
    Slot& s = at(index);
    s.inUse = true;
    s.createdFrame = runtime_.time().frameCount();
    s.uid = nextUid_;
    // Wraps round to 1, not 0, because killUid takes 0 to mean no tween.
    nextUid_ = nextUid_ == std::numeric_limits<int>::max() ? 1 : nextUid_ + 1;
    return index;
}

// Frees a sequence's children before the sequence itself, because the reset below clears the list
// that names them. The generation survives the reset; starting again from 1 could make an old
// handle match the slot's next tween.
void Tweens::release(uint32_t index) {
    Slot& s = at(index);
    for (const auto& item : s.items)
        if (item.slot != kNoSlot) release(item.slot);
    // Back to defaults, keeping the buffers' capacity for the next tween.
    uint32_t generation = s.generation;
    auto items = std::move(s.items);
    auto path = std::move(s.path);
    auto text = std::move(s.textId);
    s = Slot{};
    s.generation = generation;
    items.clear();
    path.clear();
    text.clear();
    s.items = std::move(items);
    s.path = std::move(path);
    s.textId = std::move(text);
    free_.push_back(index);
}

// The slot stays listed and keeps its data until compact runs, so loops over active_ can call this
// midway. The early return keeps a second kill from bumping the generation again. Children are
// marked too, which makes their handles lapse with the sequence.
void Tweens::markDead(uint32_t index) {
    Slot& s = at(index);
    if (s.dead) return;
    s.dead = true;
    ++s.generation;
    needsCompaction_ = true;
    for (const auto& item : s.items)
        if (item.slot != kNoSlot) markDead(item.slot);
}

// Filters active_ in place and keeps launch order. kept never passes the entry being read, and the
// vector is resized only after the loop, so writing during the iteration is sound.
void Tweens::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    size_t kept = 0;
    for (uint32_t index : active_) {
        Slot& s = at(index);
        // Released with their sequence, or driven by one: either way not listed here.
        if (!s.inUse || s.sequenced) continue;
        if (s.dead) {
            release(index);
            continue;
        }
        active_[kept++] = index;
    }
    active_.resize(kept);
}

// ---- launches ----

namespace {
// The subject doubles as the target until another is set. Values, delayed calls and sequences pass
// null and start with neither.
Slot& prepare(Slot& s, Prop prop, Transform* subject, float duration) {
    s.prop = prop;
    s.duration = sanitizeSeconds(duration);
    if (subject) {
        s.subject = subject->id();
        s.target = subject->id();
        s.owner = subject->sceneObject().id();
    }
    return s;
}

// A tween of a transform towards a three-component value.
Slot& prepareTo(Slot& s, Prop prop, Transform& subject, Vec3 to, float duration) {
    prepare(s, prop, &subject, duration);
    s.dims = 3;
    tween_detail::pack(to, s.given);
    return s;
}
}  // namespace

Tween Tweens::launch(uint32_t index) {
    active_.push_back(index);
    Slot& s = at(index);
    // Delayed calls and sequences are launched with duration 0 as well, but have no value to
    // write, so they are left out. This runs before the caller can chain any setting onto the
    // returned handle.
    if (s.duration <= 0.0f && s.prop != Prop::None && s.prop != Prop::Sequence) {
        // Applied at once, so a zero-length tween can place something before other tweens.
        if (begin(s) && writeProgress(s, tween_detail::progress(s, 0, 1.0f))) s.instant = true;
    }
    return Tween(this, index, s.generation);
}

Tween Tweens::move(Transform& t, Vec3 to, float duration) {
    uint32_t i = acquire();
    prepareTo(at(i), Prop::Position, t, to, duration);
    return launch(i);
}

Tween Tweens::localMove(Transform& t, Vec3 to, float duration) {
    uint32_t i = acquire();
    prepareTo(at(i), Prop::LocalPosition, t, to, duration);
    return launch(i);
}

// Axis is 0, 1 or 2 for x, y or z; the single end value goes in given[0].
Tween Tweens::moveAxis(Transform& t, int axis, float to, float duration, bool local) {
    uint32_t i = acquire();
    Slot& s = prepare(at(i), local ? Prop::LocalPositionAxis : Prop::PositionAxis, &t, duration);
    s.dims = 1;
    s.axis = static_cast<uint8_t>(axis);
    s.given[0] = to;
    return launch(i);
}

Tween Tweens::rotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
    uint32_t i = acquire();
    // The mode has to be in place before launch, which may begin the rotation at once.
    prepareTo(at(i), Prop::Rotation, t, euler, duration).rotateMode = mode;
    return launch(i);
}

Tween Tweens::localRotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
    uint32_t i = acquire();
    prepareTo(at(i), Prop::LocalRotation, t, euler, duration).rotateMode = mode;
    return launch(i);
}

Tween Tweens::scale(Transform& t, Vec3 to, float duration) {
    uint32_t i = acquire();
    prepareTo(at(i), Prop::LocalScale, t, to, duration);
    return launch(i);
}

Tween Tweens::path(Transform& t, std::span<const Vec3> points, float duration, PathSpace space) {
    // Tested before acquire, so a rejected path takes no slot.
    if (points.size() < 4) {
        Log::error("Tween path on '" + std::string(t.objectName()) +
                   "': a spline path needs four or more values (got " +
                   std::to_string(points.size()) + ")");
        return {};
    }
    uint32_t i = acquire();
    Slot& s = prepare(at(i), Prop::Path, &t, duration);
    // A path has no single axis, so the field serves as its space flag: 1 for world, 0 for local.
    s.axis = space == PathSpace::World ? 1 : 0;
    s.path.build(points);
    return launch(i);
}

// dims may be at most 4, the size of the slot's given array.
Tween Tweens::makeValue(int dims, const float* end, float duration, tween_detail::Accessor access) {
    uint32_t i = acquire();
    Slot& s = prepare(at(i), Prop::Value, nullptr, duration);
    s.dims = static_cast<uint8_t>(dims);
    std::copy(end, end + dims, s.given);
    s.access = std::move(access);
    return launch(i);
}

// A tween with no property and no length, whose completion callback is fn. A negative or NaN delay
// becomes 0, and even then fn is not run by the launch itself.
Tween Tweens::delayedCall(float delay, std::function<void()> fn) {
    uint32_t i = acquire();
    Slot& s = prepare(at(i), Prop::None, nullptr, 0.0f);
    s.delay = sanitizeSeconds(delay);
    s.onComplete = std::move(fn);
    return launch(i);
}

Sequence Tweens::sequence() {
    uint32_t i = acquire();
    prepare(at(i), Prop::Sequence, nullptr, 0.0f);
    launch(i);
    return Sequence(this, i, at(i).generation);
}

// ---- kill and queries ----

void Tweens::killSlot(uint32_t index, bool complete) {
    Slot& s = at(index);
    // A child is driven by its sequence, so the kill is passed to the parent. The dead test comes
    // after this, so it looks at the slot that will really be ended.
    if (s.sequenced && s.parent != kNoSlot) index = s.parent;
    if (at(index).dead) return;
    if (complete)
        finishNow(index);
    else
        markDead(index);
}

// Ends each listed tween or sequence that matches itself or through a child. Children are skipped
// as entries of their own, so a sequence with three matching children counts once. The loop goes
// by index because a completion callback may launch a tween and make active_ reallocate.
template <class Match>
int Tweens::killWhere(Match match, bool complete) {
    int count = 0;
    const size_t n = active_.size();  // tweens launched by completion callbacks are left alone
    for (size_t k = 0; k < n; ++k) {
        uint32_t index = active_[k];
        Slot& s = at(index);
        if (!s.inUse || s.dead || s.sequenced) continue;
        bool hit = match(s);
        for (size_t j = 0; !hit && j < s.items.size(); ++j)
            if (s.items[j].slot != kNoSlot) hit = match(at(s.items[j].slot));
        if (!hit) continue;
        killSlot(index, complete);
        ++count;
    }
    return count;
}

// Also passes over entries whose target has been destroyed but which are still listed.
template <class Match>
bool Tweens::anyWhere(Match match) const {
    for (uint32_t index : active_) {
        const Slot& s = at(index);
        if (!s.inUse || s.dead || s.sequenced || !tween_detail::targetsAlive(s)) continue;
        if (match(s)) return true;
        for (const auto& item : s.items)
            if (item.slot != kNoSlot && match(at(item.slot))) return true;
    }
    return false;
}

namespace {
// The flag is needed because intId defaults to 0: without it, an id of 0 would match every tween
// that was given none.
auto intIdIs(int id) {
    return [id](const Slot& s) { return s.hasIntId && s.intId == id; };
}
// The view is captured without copying the text, so the text must outlive the search.
auto textIdIs(std::string_view id) {
    return [id](const Slot& s) { return s.hasTextId && s.textId == id; };
}
// A scene object is compared with the owner, which takes in tweens of its components; anything
// else must be the exact target. The target must not be null, which both callers check first.
auto targetIs(const Object* target) {
    bool whole = dynamic_cast<const SceneObject*>(target) != nullptr;
    ObjectId id = target->id();
    return [id, whole](const Slot& s) { return whole ? s.owner == id : s.target == id; };
}
}  // namespace

int Tweens::kill(int id, bool complete) {
    return killWhere(intIdIs(id), complete);
}
int Tweens::kill(std::string_view id, bool complete) {
    return killWhere(textIdIs(id), complete);
}
int Tweens::killTarget(const Object* target, bool complete) {
    return target ? killWhere(targetIs(target), complete) : 0;
}
// The uid of a tween inside a sequence works too, and ends the whole sequence.
bool Tweens::killUid(int uid, bool complete) {
    if (uid == 0) return false;
    return killWhere([uid](const Slot& s) { return s.uid == uid; }, complete) > 0;
}
int Tweens::killAll(bool complete) {
    return killWhere([](const Slot&) { return true; }, complete);
}

bool Tweens::isTweening(int id) const {
    return anyWhere(intIdIs(id));
}
bool Tweens::isTweening(std::string_view id) const {
    return anyWhere(textIdIs(id));
}
bool Tweens::isTweening(const Object* target) const {
    return target && anyWhere(targetIs(target));
}

// Counted afresh because active_ may still list dead or sequenced entries until the next
// compaction.
size_t Tweens::activeCount() const {
    size_t n = 0;
    for (uint32_t index : active_) {
        const Slot& s = at(index);
        if (s.inUse && !s.dead && !s.sequenced && tween_detail::targetsAlive(s)) ++n;
    }
    return n;
}

}  // namespace rim
