/*
 * Declares the scheduler for routines: a list of entries, each tying a coroutine frame to its
 * owner component and optional parent, plus the counters that decide when an entry may run or be
 * erased. Handles carry only an id, so a stale one simply finds no entry.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/routine.h"

namespace rim {

class Component;
class Time;

// Owns the running routines and resumes them at their pass of the frame.
class RoutineRunner {
public:
    enum class Pass { Frame, Fixed, EndOfFrame };

    explicit RoutineRunner(const Time& time) : time_(time) {}
    ~RoutineRunner();

    // Takes over the coroutine frame; parent 0 means that no routine waits on this one.
    RoutineHandle start(Component& owner, Routine routine, uint64_t parent = 0);
    RoutineHandle startChildOf(uint64_t parentId, Routine child);
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner);
    bool isRunning(RoutineHandle handle) const;
    void runPass(Pass pass);
    size_t count() const;

    uint64_t passSerial() const { return passSerial_; }
    const Time& time() const { return time_; }
    // The routine being resumed now (0 outside a resume).
    uint64_t currentId() const { return current_; }

private:
    struct Entry {
        Routine::Handle handle;
        ObjectId owner;
        uint64_t id;
        // Id of the routine to resume when this one finishes, or 0.
        uint64_t parent;
        bool done;
        bool stopRequested;
        bool running;
    };
    Entry* find(uint64_t id);
    const Entry* find(uint64_t id) const;
    bool eligible(const Entry& e, Pass pass) const;
    void resume(uint64_t id);
    void finish(Entry& e);
    void compact();

    // Held by reference, so the Time object must outlive the runner.
    const Time& time_;
    std::vector<Entry> entries_;
    // Starts at 1 because 0 means no routine, and only rises, which keeps entries_ sorted by id.
    uint64_t nextId_ = 1;
    // Raised at the start of each pass and compared with a routine's passStamp.
    uint64_t passSerial_ = 0;
    uint64_t current_ = 0;
    // Number of passes in progress; entries are erased only at 0.
    int depth_ = 0;
};

}  // namespace rim
