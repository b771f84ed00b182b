#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {

class Time;

// Scheduled calls of components' own operations, in game time. Calls made while the
// pass runs wait for the next pass; pending calls die with their component only.
class Scheduler {
public:
    explicit Scheduler(const Time& time);
    void schedule(Component& c, std::string_view op, float delay);
    // The same with the operation already looked up (for hot paths that schedule often).
    void schedule(Component& c, const OpInfo& op, float delay);
    void scheduleRepeating(Component& c, std::string_view op, float delay, float period);
    bool isScheduled(const Component& c, std::string_view op) const;
    bool isScheduled(const Component& c) const;
    void cancel(Component& c, std::string_view op);
    void cancelAll(Component& c);

    // Runs every call due by the current game time, in due order.
    void runDue();
    size_t pendingCount() const { return heap_.size() + (runEnd_ - runHead_) + staged_.size(); }

private:
    struct Call {
        double due;
        uint64_t seq;
        ObjectId component;
        const OpInfo* op;
        float period;  // 0: run once
        uint32_t epoch;
    };
    struct Later {
        bool operator()(const Call& a, const Call& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    const OpInfo* resolve(const Component& c, std::string_view op) const;
    // Logs why `op` cannot be scheduled on `c`; kept out of the scheduling path.
    [[gnu::cold]] static void refuse(const Component& c, const OpInfo& op);
    // `pending`: the component's bookkeeping for `op`, when it has some already.
    void add(Component& c, Component::PendingOp* pending, const OpInfo* op, double due,
             float period);
    // Where a call goes: the run when it is not due before the run's last call, else the
    // heap. Calls scheduled during a pass are staged and placed after it.
    void push(double due, uint64_t seq, ObjectId component, const OpInfo* op, float period,
              uint32_t epoch);
    void appendToRun(double due, uint64_t seq, ObjectId component, const OpInfo* op, float period,
                     uint32_t epoch);
    [[gnu::noinline]] void growRun();
    [[gnu::noinline]] void pushToHeap(const Call& call);
    [[gnu::noinline]] void addSlow(double due, uint64_t seq, ObjectId component, const OpInfo* op,
                                   float period, uint32_t epoch);
    bool popDue(double now, Call& out);

    // Pending calls in two parts, always taken in (due, scheduling) order across both:
    // the run holds calls that arrived already in that order (the usual case: many calls
    // with the same delay), appended and taken from the front at no sorting cost; the
    // heap holds the rest. The run is run_[runHead_, runEnd_); run_ is only its storage,
    // grown out of line so that appending stays a store.
    std::vector<Call> run_;
    size_t runHead_ = 0;
    size_t runEnd_ = 0;
    std::vector<Call> heap_;
    std::vector<Call> staged_;
    uint64_t seq_ = 0;
    bool inPass_ = false;
    const Time& time_;
};

}  // namespace rim
