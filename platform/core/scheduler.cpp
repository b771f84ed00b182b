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

void Scheduler::schedule(Component& c, std::string_view op, float delay) {
    if (!c.isAlive()) return;
    if (const OpInfo* info = resolve(c, op))
        add(c, info, time_.timeAsDouble() + std::max(0.0, static_cast<double>(delay)), 0.0);
}

void Scheduler::schedule(Component& c, const OpInfo& op, float delay) {
    if (!c.isAlive()) return;
    if (op.arg != ArgKind::None || !c.typeInfo().hasOp(&op)) {
        resolve(c, op.name);  // logs why
        return;
    }
    add(c, &op, time_.timeAsDouble() + std::max(0.0, static_cast<double>(delay)), 0.0);
}

void Scheduler::scheduleRepeating(Component& c, std::string_view op, float delay, float period) {
    if (!c.isAlive()) return;
    if (period != 0.0f && !(period > kMinimumPeriod)) {
        Log::error("Scheduled call \"" + std::string(op) + "\" refused: the repeat period " +
                   std::to_string(period) + " s must be above 0.00001 s");
        return;
    }
    if (const OpInfo* info = resolve(c, op))
        add(c, info, time_.timeAsDouble() + std::max(0.0, static_cast<double>(delay)), period);
}

void Scheduler::add(Component& c, const OpInfo* op, double due, double period) {
    Component::PendingOp* it = &c.pendingFor(op);
    ++it->count;
    Call call{due, ++seq_, c.id(), op, period, it->epoch};
    if (inPass_)
        staged_.push_back(call);  // never run by the pass that scheduled it
    else
        push(call);
}

void Scheduler::push(const Call& call) {
    heap_.push_back(call);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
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
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        Call call = heap_.back();
        heap_.pop_back();

        auto* c = static_cast<Component*>(Object::resolve(call.component));
        if (!c) continue;  // component destroyed: its calls die with it
        Component::PendingOp* it = c->findPending(call.op);
        if (!it || it->epoch != call.epoch) continue;  // cancelled

        bool repeating = call.period > 0.0;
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
        call.due += call.period;
        call.seq = ++seq_;
        push(call);
    }
    inPass_ = false;
    for (const Call& c : staged_) push(c);
    staged_.clear();
}

}  // namespace rim
