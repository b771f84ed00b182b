// Sequences: building the timeline and playing it forwards, backwards and in loops.
#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/tween/tween_slot.h"
#include "platform/tween/tweens.h"

namespace rim {

using tween_detail::ItemPhase;
using tween_detail::kNoSlot;
using tween_detail::Prop;
using tween_detail::SequenceItem;
using tween_detail::Slot;

namespace {
// A null id means there is no object to watch, so it counts as alive; a set id that no longer
// resolves does not.
bool alive(ObjectId id) {
    return id.isNull() || Object::resolve(id) != nullptr;
}
// Only Yoyo turns round: passes 0, 2, 4 run forwards and 1, 3, 5 backwards.
bool forwardPass(const Slot& s, long long pass) {
    return !(s.loopType == LoopType::Yoyo && (pass & 1));
}
// Items stay ordered by start time (ties in the order added), the order they play in.
void insertSorted(std::vector<SequenceItem>& items, SequenceItem item) {
    // upper_bound lands after equal starts; lower_bound would put later additions first.
    auto at = std::upper_bound(items.begin(), items.end(), item.start,
                               [](float t, const SequenceItem& i) { return t < i.start; });
    items.insert(at, std::move(item));
}
}  // namespace

bool Tweens::attach(uint32_t sequence, float time, uint32_t child) {
    Slot& q = at(sequence);
    Slot& c = at(child);
    if (q.started) {
        Log::warning("Tween sequence: it has started, nothing more can be added to it");
        return false;
    }
    if (c.sequenced || c.started || c.elapsed > 0.0 || c.prop == Prop::Sequence) {
        Log::warning("Tween sequence: only a tween that has not started can be added");
        return false;
    }
    if (c.loops < 0) {
        Log::warning("Tween sequence: a tween with endless loops plays once inside a sequence");
        c.loops = 1;
    }
    c.sequenced = true;
    c.parent = sequence;
    needsCompaction_ = true;  // its entry in the launch list goes
    SequenceItem item;
    item.slot = child;
    // The child's delay and loops become part of its place on the timeline: time 1, delay 0.5,
    // duration 2 and 3 loops give start 1.5, length 6 and end 7.5.
    item.start = std::max(0.0f, time) + c.delay;
    item.length = c.duration * static_cast<float>(std::max(c.loops, 1));
    q.seqDuration = std::max(q.seqDuration, item.start + item.length);
    q.lastInsert = std::max(0.0f, time);
    insertSorted(q.items, std::move(item));
    return true;
}

bool Tweens::sequenceTargetsAlive(const Slot& s) const {
    if (!alive(s.target)) return false;
    for (const auto& item : s.items) {
        if (item.slot == kNoSlot) continue;
        const Slot& c = at(item.slot);
        if (!alive(c.subject) || !alive(c.target)) return false;
    }
    return true;
}

// Moves the items to the given time, in start order or its reverse, writing values and running
// callbacks where due. False means a child could not begin or be written. A callback that ends the
// sequence gives true, so callers must check q.dead as well.
bool Tweens::sequenceGoto(uint32_t index, float time, bool forward, bool fire) {
    Slot& q = at(index);
    const size_t n = q.items.size();
    for (size_t j = 0; j < n; ++j) {
        SequenceItem& item = q.items[forward ? j : n - 1 - j];
        if (item.slot == kNoSlot) {
            ItemPhase phase = time >= item.start ? ItemPhase::After : ItemPhase::Before;
            if (phase == item.phase) continue;
            item.phase = phase;
            // Runs only when crossed forwards; going back before the start resets the phase, so
            // the next forward crossing runs it again.
            if (phase == ItemPhase::After && forward && fire) {
                runCallback(q, item.callback, "TweenCallback");
                if (q.dead) return true;
            }
            continue;
        }
        ItemPhase phase = time < item.start                  ? ItemPhase::Before
                          : time >= item.start + item.length ? ItemPhase::After
                                                             : ItemPhase::Running;
        // Waiting and finished items need no more writes, but one jumped over in a single step
        // still changes phase: with start 1 and length 0.5, going from 0.9 to 1.6 writes its end
        // value and completes it.
        if (phase == item.phase && phase != ItemPhase::Running) continue;
        Slot& c = at(item.slot);
        if (!c.started) {
            if (phase == ItemPhase::Before) continue;
            if (!begin(c)) return false;
        }
        ItemPhase was = item.phase;
        item.phase = phase;
        double local = std::clamp(static_cast<double>(time) - item.start, 0.0,
                                  static_cast<double>(item.length));
        if (!writeAt(c, local)) return false;
        if (phase == ItemPhase::After && was != ItemPhase::After && forward && fire) {
            runCallback(c, c.onComplete, "TweenComplete");
            if (q.dead) return true;
        }
    }
    return true;
}

// Puts the items back for another pass without running callbacks; started children are written at
// local time 0.
bool Tweens::sequenceRewind(uint32_t index) {
    Slot& q = at(index);
    // Latest first, so where several tweens share a property the earliest start wins.
    for (size_t j = q.items.size(); j-- > 0;) {
        SequenceItem& item = q.items[j];
        if (item.phase == ItemPhase::Before) continue;
        item.phase = ItemPhase::Before;
        if (item.slot == kNoSlot) continue;
        Slot& c = at(item.slot);
        if (c.started && !writeAt(c, 0.0)) return false;
    }
    return true;
}

bool Tweens::stepSequence(uint32_t index, double t) {
    Slot& q = at(index);
    if (!sequenceTargetsAlive(q)) {
        markDead(index);
        return false;
    }
    const float d = q.seqDuration;
    // A timeline with no length has no passes to count and cannot be divided by, so it plays once
    // whatever loops says.
    if (d <= 0.0f) {
        if (!sequenceGoto(index, 0.0f, true, true)) {
            markDead(index);
            return false;
        }
        if (!q.dead) complete(index);
        return true;
    }
    long long pass = static_cast<long long>(std::floor(t / d));
    float within = static_cast<float>(t - static_cast<double>(pass) * d);
    // t counts across all passes: with d = 2 and 3 loops, t = 5 is pass 2 at 1, and t = 6 is held
    // at the end of pass 2 instead of opening a pass 3.
    const bool done = q.loops >= 0 && pass >= std::max(q.loops, 1);
    if (done) {
        pass = std::max(q.loops, 1) - 1;
        within = d;
    }
    // Plays the pass being left to its end first, so its remaining callbacks run before a later
    // pass starts.
    while (q.seqPass < pass) {
        bool forward = forwardPass(q, q.seqPass);
        if (!sequenceGoto(index, forward ? d : 0.0f, forward, true)) {
            markDead(index);
            return false;
        }
        if (q.dead) return false;
        // Many passes in one step (a very short timeline): skip whole pairs, keeping direction.
        long long left = pass - q.seqPass;
        // From pass 0 to pass 10 this adds 8 and the increment below gives 9, odd like the 1 it
        // replaces. Callbacks in the skipped passes do not run.
        if (left > 2) q.seqPass += ((left - 1) / 2) * 2;
        ++q.seqPass;
        // Yoyo turns round where it stands; other loop types go back to the start first.
        if (q.loopType != LoopType::Yoyo && !sequenceRewind(index)) {
            markDead(index);
            return false;
        }
    }
    bool forward = forwardPass(q, pass);
    // A backward pass mirrors the time: d = 2 and within = 0.5 plays at 1.5, and a finished one
    // lands on 0.
    if (!sequenceGoto(index, forward ? within : d - within, forward, true)) {
        markDead(index);
        return false;
    }
    if (q.dead) return false;
    if (done) complete(index);
    return true;
}

bool Tweens::finishSequence(uint32_t index) {
    Slot& q = at(index);
    if (q.loops >= 0) {
        double end = static_cast<double>(q.seqDuration) * std::max(q.loops, 1);
        // The total length, 6 for duration 2 and 3 loops, makes stepSequence take its finishing
        // path and run what is left of the current pass.
        if (!stepSequence(index, end)) return false;
        if (!q.dead) complete(index);
        return true;
    }
    // Endless: to the end of the pass it is in.
    bool forward = forwardPass(q, q.seqPass);
    // A backward Yoyo pass ends at 0, so finishing during one leaves the sequence at its start.
    if (!sequenceTargetsAlive(q) ||
        !sequenceGoto(index, forward ? q.seqDuration : 0.0f, forward, true)) {
        markDead(index);
        return false;
    }
    if (!q.dead) complete(index);
    return true;
}

}  // namespace rim
