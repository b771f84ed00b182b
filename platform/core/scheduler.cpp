#include "platform/core/scheduler.h"

#include <algorithm>
#include <string>

#include "platform/core/component.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/time.h"

namespace rim {

namespace {
constexpr double kMinimumPeriod = 0.00001;
}

Scheduler::Scheduler(const Time& time) : time_(time) {
    run_.resize(256);
    heap_.reserve(256);
    staged_.reserve(64);
}

const OpInfo* Scheduler::resolve(const Component& c, std::string_view op) const {
    const OpInfo* info = c.typeInfo().findOp(op);
    if (!info || info->arg != ArgKind::None) {
        Log::error("Scheduled call \"" + std::string(op) + "\" does not name an operation " +
                   "without arguments of " + c.typeInfo().shortName + " on '" +
                   std::string(c.objectName()) + "'");
        return nullptr;
    }
    return info;
}

namespace {
double dueAfter(const Time& time, float delay) {
    return time.timeAsDouble() + std::max(0.0, static_cast<double>(delay));
}
}  // namespace

// Takes the fields one by one and writes them straight into place: copying a Call just
// built on the stack reads it back wider than it was written, which stalls the CPU.
inline void Scheduler::appendToRun(double due, uint64_t seq, ObjectId component, const OpInfo* op,
                                   float period, uint32_t epoch) {
    if (runEnd_ == run_.size()) [[unlikely]]
        growRun();
    Call& slot = run_[runEnd_++];
    slot.due = due;
    slot.seq = seq;
    slot.component = component;
    slot.op = op;
    slot.period = period;
    slot.epoch = epoch;
}

void Scheduler::growRun() {
    run_.resize(run_.size() * 2);
}

inline void Scheduler::add(Component& c, Component::PendingOp* p, const OpInfo* op, double due,
                           float period) {
    if (!p) p = &c.addPending(op);
    ++p->count;
    const uint64_t seq = ++seq_;
    if (runHead_ == runEnd_) runHead_ = runEnd_ = 0;
    // The newest call of all: outside a pass it belongs at the run's end unless it is due
    // before the last call there. Everything else is placed out of line.
    if (inPass_ || (runEnd_ > 0 && due < run_[runEnd_ - 1].due)) [[unlikely]]
        addSlow(due, seq, c.id(), op, period, p->epoch);
    else
        appendToRun(due, seq, c.id(), op, period, p->epoch);
}

void Scheduler::addSlow(double due, uint64_t seq, ObjectId component, const OpInfo* op,
                        float period, uint32_t epoch) {
    if (inPass_)
        staged_.push_back({due, seq, component, op, period, epoch});  // for the next pass
    else
        push(due, seq, component, op, period, epoch);
}

void Scheduler::schedule(Component& c, std::string_view op, float delay) {
    if (!c.isAlive()) return;
    if (const OpInfo* info = resolve(c, op))
        add(c, c.findPending(info), info, dueAfter(time_, delay), 0.0f);
}

void Scheduler::schedule(Component& c, const OpInfo& op, float delay) {
    if (!c.isAlive()) return;
    // An operation with bookkeeping on this component was checked when it got it.
    Component::PendingOp* p = c.findPending(&op);
    if (!p && (op.arg != ArgKind::None || !c.typeInfo().hasOp(&op))) [[unlikely]] {
        refuse(c, op);
        return;
    }
    add(c, p, &op, dueAfter(time_, delay), 0.0f);
}

void Scheduler::refuse(const Component& c, const OpInfo& op) {
    Log::error("Scheduled call \"" + op.name + "\" is not an operation without arguments of " +
               c.typeInfo().shortName + " on '" + std::string(c.objectName()) + "'");
}

void Scheduler::scheduleRepeating(Component& c, std::string_view op, float delay, float period) {
    if (!c.isAlive()) return;
    if (period != 0.0f && !(period > kMinimumPeriod)) {
        Log::error("Scheduled call \"" + std::string(op) + "\" refused: the repeat period " +
                   std::to_string(period) + " s must be above 0.00001 s");
        return;
    }
    if (const OpInfo* info = resolve(c, op))
        add(c, c.findPending(info), info, dueAfter(time_, delay), period);
}

void Scheduler::pushToHeap(const Call& call) {
    heap_.push_back(call);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void Scheduler::push(double due, uint64_t seq, ObjectId component, const OpInfo* op, float period,
                     uint32_t epoch) {
    if (runHead_ == runEnd_) runHead_ = runEnd_ = 0;
    const Call* back = runEnd_ > 0 ? &run_[runEnd_ - 1] : nullptr;
    if (!back || (due != back->due ? due > back->due : seq > back->seq))
        appendToRun(due, seq, component, op, period, epoch);
    else
        pushToHeap({due, seq, component, op, period, epoch});
}

inline bool Scheduler::popDue(double now, Call& out) {
    const bool inRun = runHead_ < runEnd_;
    if (inRun && (heap_.empty() || !Later{}(run_[runHead_], heap_.front()))) {
        if (!(run_[runHead_].due <= now)) return false;
        out = run_[runHead_++];
        return true;
    }
    if (heap_.empty() || !(heap_.front().due <= now)) return false;
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    out = heap_.back();
    heap_.pop_back();
    return true;
}

bool Scheduler::isScheduled(const Component& c, std::string_view op) const {
    bool found = false;
    const_cast<Component&>(c).forEachPending([&](const Component::PendingOp& p) {
        if (p.count > 0 && p.op->name == op) found = true;
    });
    return found;
}

bool Scheduler::isScheduled(const Component& c) const {
    bool found = false;
    const_cast<Component&>(c).forEachPending([&](const Component::PendingOp& p) {
        if (p.count > 0) found = true;
    });
    return found;
}

void Scheduler::cancel(Component& c, std::string_view op) {
    c.forEachPending([&](Component::PendingOp& p) {
        if (p.op->name == op) {
            p.count = 0;
            ++p.epoch;  // calls already queued see the old epoch and are dropped
        }
    });
}

void Scheduler::cancelAll(Component& c) {
    c.forEachPending([](Component::PendingOp& p) {
        p.count = 0;
        ++p.epoch;
    });
}

void Scheduler::runDue() {
    const double now = time_.timeAsDouble();
    inPass_ = true;
    Call call;
    while (popDue(now, call)) {
        auto* c = static_cast<Component*>(Object::resolve(call.component));
        if (!c) continue;  // component destroyed: its calls die with it
        Component::PendingOp* it = c->findPending(call.op);
        if (!it || it->epoch != call.epoch) continue;  // cancelled

        bool repeating = call.period > 0.0f;
        if (!repeating && it->count > 0) --it->count;
        ObjectId id = call.component;
        uint32_t epoch = call.epoch;
        const OpInfo* op = call.op;
        guardedCall(c, op->name, [&] { op->call(c, {}); });

        if (!repeating) continue;
        // Still wanted after the call? It may have cancelled itself or been destroyed.
        auto* still = static_cast<Component*>(Object::resolve(id));
        if (!still) continue;
        Component::PendingOp* p = still->findPending(op);
        if (!p || p->epoch != epoch) continue;
        push(call.due + call.period, ++seq_, id, op, call.period, epoch);
    }
    inPass_ = false;
    for (const Call& c : staged_) push(c.due, c.seq, c.component, c.op, c.period, c.epoch);
    staged_.clear();
    // Drop the taken front of the run once it is at least half of it, so the run keeps to
    // its working size while calls keep arriving behind ones still pending.
    if (runHead_ > 0 && runHead_ * 2 >= runEnd_) {
        std::copy(run_.begin() + static_cast<std::ptrdiff_t>(runHead_),
                  run_.begin() + static_cast<std::ptrdiff_t>(runEnd_), run_.begin());
        runEnd_ -= runHead_;
        runHead_ = 0;
    }
}

}  // namespace rim
