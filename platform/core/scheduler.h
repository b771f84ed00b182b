#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace rim {

class Component;
class Time;
struct OpInfo;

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
    size_t pendingCount() const { return heap_.size() + staged_.size(); }

private:
    struct Call {
        double due;
        uint64_t seq;
        ObjectId component;
        const OpInfo* op;
        double period;  // 0: run once
        uint32_t epoch;
    };
    struct Later {
        bool operator()(const Call& a, const Call& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    const OpInfo* resolve(const Component& c, std::string_view op) const;
    void add(Component& c, const OpInfo* op, double due, double period);
    void push(const Call& call);

    std::vector<Call> heap_;
    std::vector<Call> staged_;
    uint64_t seq_ = 0;
    bool inPass_ = false;
    const Time& time_;
};

}  // namespace rim
