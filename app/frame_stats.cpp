/*
 * Sums frame times and render counts and prints per-frame averages. start sets the first
 * timestamp, frame measures from the previous one, and the first 30 frames stay out of the sums.
 */
#include "app/frame_stats.h"

#include <algorithm>

namespace app {

void FrameStats::frame(uint64_t now, const gl::RenderCounts& counts) {
    uint64_t took = now - last_;
    last_ = now;
    ++frames_;
    longestTicks_ = std::max(longestTicks_, took);
    // The frame total and the longest frame above include the warm-up; the sums below begin with
    // frame 31.
    if (frames_ <= kWarmFrames) return;
    measuredTicks_ += took;
    triangles_ += counts.triangles;
    drawCalls_ += counts.drawCalls;
    instances_ += counts.instances;
    culled_ += counts.culled;
}

double FrameStats::framesPerSecond() const {
    int64_t n = frames_ - kWarmFrames;
    if (n <= 0 || measuredTicks_ == 0) return 0;
    // With 630 frames and 10,000 measured ticks at 1,000 a second: 600 * 1000 / 10000 = 60.
    return static_cast<double>(n) * static_cast<double>(perSecond_) /
           static_cast<double>(measuredTicks_);
}

void FrameStats::print(std::FILE* out) const {
    // At least 1, so a run shorter than the warm-up divides its zero sums by one.
    int64_t n = std::max<int64_t>(frames_ - kWarmFrames, 1);
    std::fprintf(out,
                 "frames %lld fps %.1f triangles/frame %lld draw-calls/frame %lld "
                 "meshes/frame %lld culled/frame %lld longest-frame-ms %.1f\n",
                 static_cast<long long>(frames_), framesPerSecond(),
                 static_cast<long long>(triangles_ / n), static_cast<long long>(drawCalls_ / n),
                 static_cast<long long>(instances_ / n), static_cast<long long>(culled_ / n),
                 static_cast<double>(longestTicks_) * 1000.0 / static_cast<double>(perSecond_));
}

}  // namespace app
