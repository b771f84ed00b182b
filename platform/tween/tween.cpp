/*
 * Implements the chainable handles for tweens and sequences. A handle holds only an owner, an
 * index and a generation; each call looks its slot up again and does nothing when the lookup
 * fails, so chaining on an ended tween is harmless to others. Settings are written straight into
 * the slot, and those that pass through refreshInstant must store their value first. Sequences add
 * tweens through Tweens::attach and keep callbacks as items sorted by start time.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <utility>

#include "platform/tween/tween_slot.h"
#include "platform/tween/tweens.h"

namespace rim {

using tween_detail::kNoSlot;
using tween_detail::Slot;

template <class Self>
Slot* TweenOptions<Self>::slot() const {
    return owner_ ? owner_->live(index_, generation_) : nullptr;
}

template <class Self>
bool TweenOptions<Self>::isActive() const {
    // Stricter than the setters, which need only a live slot: a tween whose target is gone reads
    // inactive even while its slot is still found.
    Slot* s = slot();
    return s && tween_detail::targetsAlive(*s);
}

template <class Self>
int TweenOptions<Self>::uid() const {
    Slot* s = slot();
    return s ? s->uid : 0;
}

template <class Self>
Self& TweenOptions<Self>::ease(Ease curve, float overshoot, float period) {
    if (Slot* s = slot()) {
        s->ease = curve;
        s->overshoot = overshoot;
        s->period = period;
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::loops(int count, LoopType type) {
    if (Slot* s = slot()) {
        // Negative counts collapse to kEndless and 0 becomes 1, so the slot holds either kEndless
        // or at least one pass.
        s->loops = count < 0 ? kEndless : std::max(count, 1);
        s->loopType = type;
        owner_->refreshInstant(*s);
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::delay(float seconds) {
    if (Slot* s = slot()) s->delay = seconds > 0.0f ? seconds : 0.0f;
    return self();
}

template <class Self>
Self& TweenOptions<Self>::onComplete(std::function<void()> fn) {
    if (Slot* s = slot()) s->onComplete = std::move(fn);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::id(int id) {
    if (Slot* s = slot()) {
        s->intId = id;
        // The flag tells an id of 0 from no id at all; the text id has its own flag, so a tween
        // can carry both.
        s->hasIntId = true;
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::id(std::string_view id) {
    if (Slot* s = slot()) {
        s->textId.assign(id);
        s->hasTextId = true;
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::target(const Object* target) {
    if (Slot* s = slot()) {
        // The object's id is stored, not its pointer; null resets the id.
        s->target = target ? target->id() : ObjectId{};
        s->owner = tween_detail::ownerOf(target);
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::unscaled(bool on) {
    if (Slot* s = slot()) s->unscaled = on;
    return self();
}

template <class Self>
void TweenOptions<Self>::kill(bool complete) {
    // killSlot gets only the index, so the lookup must come first: it checks the generation and
    // keeps an old handle from ending another tween.
    if (slot()) owner_->killSlot(index_, complete);
}

// The member bodies live here and the header declares these instantiations extern, so another Self
// type would need its own line.
template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

// ---- Tween ----

Tween& Tween::relative(bool on) {
    if (Slot* s = slot()) {
        s->relative = on;
        owner_->refreshInstant(*s);
    }
    return *this;
}

Tween& Tween::snapping(bool on) {
    if (Slot* s = slot()) {
        s->snapping = on;
        owner_->refreshInstant(*s);
    }
    return *this;
}

Tween& Tween::setFrom(const float* values, int count) {
    if (Slot* s = slot()) {
        // Components not given become 0; count must be at most 4, the size cleared here.
        std::fill(s->from, s->from + 4, 0.0f);
        std::copy(values, values + count, s->from);
        s->hasFrom = true;
        owner_->refreshInstant(*s);
    }
    return *this;
}

Tween& Tween::from(float v) {
    return setFrom(&v, 1);
}
Tween& Tween::from(Vec2 v) {
    float f[2] = {v.x, v.y};
    return setFrom(f, 2);
}
Tween& Tween::from(Vec3 v) {
    float f[3] = {v.x, v.y, v.z};
    return setFrom(f, 3);
}
Tween& Tween::from(Color v) {
    float f[4] = {v.r, v.g, v.b, v.a};
    return setFrom(f, 4);
}

// ---- Sequence ----

Sequence& Sequence::place(float time, const Tween& tween) {
    Slot* q = slot();
    // Slot indices mean something only within one Tweens, so a tween from another owner is
    // ignored, as is a dead handle on either side.
    if (q && tween.slot() && tween.owner_ == owner_) owner_->attach(index_, time, tween.index_);
    return *this;
}

Sequence& Sequence::append(const Tween& tween) {
    Slot* q = slot();
    return place(q ? q->seqDuration : 0.0f, tween);
}

Sequence& Sequence::insert(float time, const Tween& tween) {
    return place(time, tween);
}

Sequence& Sequence::join(const Tween& tween) {
    Slot* q = slot();
    return place(q ? q->lastInsert : 0.0f, tween);
}

Sequence& Sequence::appendInterval(float seconds) {
    Slot* q = slot();
    // Adds no item, only length: after a 1 s tween, an interval of 0.5 makes the next append start
    // at 1.5. It is ignored once the sequence has started.
    if (q && !q->started && seconds > 0.0f) q->seqDuration += seconds;
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    Slot* q = slot();
    return insertCallback(q ? q->seqDuration : 0.0f, std::move(fn));
}

Sequence& Sequence::insertCallback(float time, std::function<void()> fn) {
    Slot* q = slot();
    if (!q || q->started) return *this;
    tween_detail::SequenceItem item;
    // kNoSlot marks an item that has no tween, only a callback. lastInsert stays as it was, so a
    // later join still lines up with the last tween.
    item.slot = kNoSlot;
    item.start = std::max(0.0f, time);
    item.callback = std::move(fn);
    q->seqDuration = std::max(q->seqDuration, item.start);
    // upper_bound places the item after those with the same start, so callbacks set for one moment
    // keep the order they were added in. The search relies on items being sorted by start.
    auto at =
        std::upper_bound(q->items.begin(), q->items.end(), item.start,
                         [](float t, const tween_detail::SequenceItem& i) { return t < i.start; });
    q->items.insert(at, std::move(item));
    return *this;
}

float Sequence::duration() const {
    Slot* q = slot();
    return q ? q->seqDuration : 0.0f;
}

}  // namespace rim
