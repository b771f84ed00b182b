#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/object.h"

namespace rim {

// What a suspended routine waits for.
enum class WaitKind : uint8_t {
    None,         // runnable now (only while starting)
    NextFrame,    // the routine pass of a later frame
    Seconds,      // game time (slowed and stopped by the time scale)
    RealSeconds,  // unscaled time
    FixedTick,    // after the next physics step
    EndOfFrame,   // the end of this frame
    Until,        // a condition checked at each routine pass of later frames
    Child,        // another routine, until it finishes
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A routine: a C++20 coroutine returning Routine, with co_await on the waits below.
//   Routine blink() { for (;;) { toggle(); co_await waitSeconds(0.5f); } }
//   startRoutine(blink());
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;        // for Seconds / RealSeconds
        int64_t frameStamp = 0;  // frame of suspension
        uint64_t passStamp = 0;  // routine pass serial at suspension
        uint64_t child = 0;      // for Child
        std::function<bool()> condition;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // co_await on a routine runs it as a child of the awaiting routine.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_;
};

namespace detail {
// Fills in the wait of the suspending routine from the current runtime's clocks.
void prepareWait(Routine::promise_type& p, WaitKind kind, double seconds);
uint64_t startChildRoutine(Routine::promise_type& parent, Routine child);
}  // namespace detail

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::prepareWait(h.promise(), kind, seconds); }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        detail::prepareWait(h.promise(), WaitKind::Until, 0);
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.valid(); }
    bool await_suspend(Routine::Handle h) {
        uint64_t id = detail::startChildRoutine(h.promise(), std::move(child));
        return id != 0;  // finished at once: carry on without suspending
    }
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

inline WaitAwaiter waitFrame() {
    return {WaitKind::NextFrame, 0};
}
inline WaitAwaiter waitSeconds(float seconds) {
    return {WaitKind::Seconds, seconds};
}
inline WaitAwaiter waitRealSeconds(float seconds) {
    return {WaitKind::RealSeconds, seconds};
}
inline WaitAwaiter waitFixedTick() {
    return {WaitKind::FixedTick, 0};
}
inline WaitAwaiter waitEndOfFrame() {
    return {WaitKind::EndOfFrame, 0};
}
inline UntilAwaiter waitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

}  // namespace rim
