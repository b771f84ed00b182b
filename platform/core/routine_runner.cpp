/*
 * Drives coroutines from start to end. start() runs a routine at once up to its first wait; each
 * wait writes its kind, deadline and stamps into the promise, and runPass later resumes the
 * routines whose wait is over. finish() is the one way an entry ends while the runner lives: it
 * frees the frame, lowers the owner's count and wakes a waiting parent. Entries are only marked
 * done at first and are erased when no pass or routine is active, so indices stay valid meanwhile.
 */
#include "platform/core/routine_runner.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/guard.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace rim {

namespace {
// The runner whose routine is running now. Waits read its clocks, not those of whichever
// runtime happens to be current: with two runtimes alive they differ.
RoutineRunner* gResuming = nullptr;
}  // namespace

namespace detail {

void prepareWait(Routine::promise_type& p, WaitKind kind, double seconds) {
    RoutineRunner& runner = gResuming ? *gResuming : Runtime::current()->routines();
    const Time& t = runner.time();
    p.wait = kind;
    // The stamps record when the wait began, so that eligible() does not end it in the same frame
    // or pass.
    p.frameStamp = t.frameCount();
    p.passStamp = runner.passSerial();
    p.condition = nullptr;
    // The deadline is absolute: at time 2.0 a wait of 0.5 seconds sets until to 2.5.
    if (kind == WaitKind::Seconds) p.until = t.timeAsDouble() + seconds;
    if (kind == WaitKind::RealSeconds) p.until = t.unscaledTimeAsDouble() + seconds;
}

uint64_t startChildRoutine(Routine::promise_type& parent, Routine child) {
    RoutineRunner& runner = gResuming ? *gResuming : Runtime::current()->routines();
    uint64_t parentId = runner.currentId();
    // The child runs up to its first wait inside this call. The parent's wait is set only
    // afterwards, so a child that finishes at once finds no waiting parent to resume, and the 0
    // returned lets the parent carry on without suspending.
    RoutineHandle h = runner.startChildOf(parentId, std::move(child));
    if (!h) return 0;
    prepareWait(parent, WaitKind::Child, 0);
    parent.child = h.id;
    return h.id;
}

}  // namespace detail

// Destroys the frames directly instead of through finish(), so no parent is resumed and no owner
// is touched during teardown.
RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
}

// Returns an empty handle if the routine is invalid or has already finished by the time of its
// first return.
RoutineHandle RoutineRunner::start(Component& owner, Routine routine, uint64_t parent) {
    if (!routine.valid()) return {};
    uint64_t id = nextId_++;
    // Erasing is allowed only when no pass is walking the list and no routine is running.
    if (depth_ == 0 && current_ == 0) compact();
    entries_.push_back({routine.release(), owner.id(), id, parent, false, false, false});
    ++owner.routines_;
    resume(id);
    // Looked up again, because the routine may have started others and made the vector reallocate.
    const Entry* e = find(id);
    return RoutineHandle{e && !e->done ? id : 0};
}

// The child takes its parent's owner, so stopAll on that component reaches both.
RoutineHandle RoutineRunner::startChildOf(uint64_t parentId, Routine child) {
    const Entry* parent = find(parentId);
    if (!parent) return {};
    auto* owner = static_cast<Component*>(Object::resolve(parent->owner));
    if (!owner) return {};
    return start(*owner, std::move(child), parentId);
}

// Entries are appended with rising ids and compaction keeps their order, so they stay
// sorted by id: a resume finds its entry in log time rather than by a scan.
RoutineRunner::Entry* RoutineRunner::find(uint64_t id) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, uint64_t v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const RoutineRunner::Entry* RoutineRunner::find(uint64_t id) const {
    return const_cast<RoutineRunner*>(this)->find(id);
}

// A routine asked to stop counts as not running, even if its body has yet to reach its next
// suspension.
bool RoutineRunner::isRunning(RoutineHandle handle) const {
    const Entry* e = find(handle.id);
    return e && !e->done && !e->stopRequested;
}

size_t RoutineRunner::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.done && !e.stopRequested;
    }));
}

void RoutineRunner::stop(RoutineHandle handle) {
    Entry* e = find(handle.id);
    if (!e || e->done) return;
    e->stopRequested = true;
    // A routine waiting on a child takes the child down with it. It waits on one at most.
    const auto& p = e->handle.promise();
    // Read before finish(), which destroys the promise.
    uint64_t child = p.wait == WaitKind::Child ? p.child : 0;
    // A frame cannot be destroyed while it executes, so a routine that stops itself is only marked
    // and resume() finishes it after it suspends. The parent is ended or marked before the child,
    // so the child's end does not wake it.
    if (!e->running) finish(*e);
    if (child) stop(RoutineHandle{child});
}

void RoutineRunner::stopAll(const Component& owner) {
    // finish() lowers routines_, so the scan can end as soon as the owner has none left.
    for (size_t i = 0; i < entries_.size() && owner.routines_ > 0; ++i)
        if (entries_[i].owner == owner.id() && !entries_[i].done)
            stop(RoutineHandle{entries_[i].id});
}

bool RoutineRunner::eligible(const Entry& e, Pass pass) const {
    if (e.done || e.stopRequested || e.running) return false;
    const auto& p = e.handle.promise();
    switch (pass) {
        case Pass::Fixed:
            // A routine that waits again during pass 7 is stamped 7 and 7 < 7 fails, so it runs
            // next in a later pass.
            return p.wait == WaitKind::FixedTick && p.passStamp < passSerial_;
        case Pass::EndOfFrame:
            return p.wait == WaitKind::EndOfFrame && p.passStamp < passSerial_;
        case Pass::Frame:
            // Even waitSeconds(0) lasts until a later frame, because a wait begun in this frame is
            // refused here.
            if (p.frameStamp >= time_.frameCount()) return false;
            switch (p.wait) {
                case WaitKind::NextFrame:
                    return true;
                case WaitKind::Seconds:
                    return time_.timeAsDouble() >= p.until;
                case WaitKind::RealSeconds:
                    return time_.unscaledTimeAsDouble() >= p.until;
                case WaitKind::Until:
                    return !p.condition || p.condition();
                default:
                    return false;
            }
    }
    return false;
}

void RoutineRunner::runPass(Pass pass) {
    ++passSerial_;
    ++depth_;
    // n is fixed at the start, so routines started during the pass, which have already run to
    // their first wait, are not visited.
    for (size_t i = 0, n = entries_.size(); i < n && i < entries_.size(); ++i) {
        if (entries_[i].done) continue;
        Object* owner = Object::resolve(entries_[i].owner);
        if (!owner) {
            // Its component is gone: a wait condition may point into freed memory, so it
            // is not evaluated again.
            finish(entries_[i]);
            continue;
        }
        bool go = false;
        if (!guardedCall(owner, "routine wait", [&] { go = eligible(entries_[i], pass); })) {
            finish(entries_[i]);  // a failing wait condition ends its routine, logged once
            continue;
        }
        // Passed by id rather than by reference, since resuming can grow the list and move the
        // entries.
        if (go) resume(entries_[i].id);
    }
    --depth_;
    if (depth_ == 0) compact();
}

void RoutineRunner::resume(uint64_t id) {
    Entry* e = find(id);
    if (!e || e->done) return;
    auto* owner = static_cast<Component*>(Object::resolve(e->owner));
    if (!owner) {
        finish(*e);
        return;
    }
    Routine::Handle h = e->handle;
    // Cleared so that the old wait is not taken for a current one while the body runs.
    h.promise().wait = WaitKind::None;
    e->running = true;
    // Saved and restored because resumes nest: a routine may start another, which then runs inside
    // it.
    uint64_t previous = current_;
    RoutineRunner* previousRunner = gResuming;
    current_ = id;
    gResuming = this;
    h.resume();
    gResuming = previousRunner;
    current_ = previous;
    e = find(id);  // the list may have grown while the routine ran
    e->running = false;
    // An exception does not leave the coroutine; the promise stored it. It is rethrown here to be
    // reported against the owner, and the routine ends.
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& ex) {
            reportCallError(owner, "routine", ex);
        } catch (...) {
        }
        finish(*e);
        return;
    }
    if (h.done() || e->stopRequested) finish(*e);
}

void RoutineRunner::finish(Entry& e) {
    if (e.done) return;
    // Set first, so that a second finish() on this entry returns at once and its frame is
    // destroyed only once.
    e.done = true;
    if (auto* owner = static_cast<Component*>(Object::resolve(e.owner)))
        if (owner->routines_ > 0) --owner->routines_;
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    // A parent waiting on this routine carries on at once.
    if (!e.parent) return;
    uint64_t id = e.id;
    Entry* p = find(e.parent);
    // The child id must match as well, so that a parent now waiting on a different child is not
    // woken.
    if (p && !p->done && !p->running && !p->stopRequested && p->handle &&
        p->handle.promise().wait == WaitKind::Child && p->handle.promise().child == id)
        resume(p->id);
}

void RoutineRunner::compact() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.done; }),
        entries_.end());
}

}  // namespace rim
