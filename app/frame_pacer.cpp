#include "app/frame_pacer.h"

namespace app {

uint32_t FramePacer::sleepFor(uint64_t now, int fps) {
    const uint64_t budget = perSecond_ / static_cast<uint64_t>(fps > 0 ? fps : 60);
    deadline_ += budget;
    if (now + budget < deadline_ || now > deadline_ + budget) deadline_ = now;  // stalled
    if (now >= deadline_) return 0;
    // Whole milliseconds, rounded down: the swap's own wait absorbs the rest.
    return static_cast<uint32_t>((deadline_ - now) * 1000 / perSecond_);
}

}  // namespace app
