#pragma once

#include <cstdint>

namespace app {

// Ends each frame on its deadline at the target rate. It says how long to sleep instead of
// spinning, so a frame that has time left gives the core back. Ticks are the clock's own
// units, `perSecond` of them a second.
class FramePacer {
public:
    explicit FramePacer(uint64_t perSecond) : perSecond_(perSecond) {}
    void start(uint64_t now) { deadline_ = now; }
    // Call once the frame is shown: milliseconds to sleep until the next deadline (0 when
    // late). A stall of more than a frame starts the deadlines afresh instead of hurrying.
    uint32_t sleepFor(uint64_t now, int fps);

private:
    uint64_t perSecond_;
    uint64_t deadline_ = 0;
};

}  // namespace app
