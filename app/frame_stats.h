#pragma once

#include <cstdint>
#include <cstdio>

#include "app/gl/render_counts.h"

namespace app {

// Frame rate and GPU work of a windowed run, printed at its end (`play --stats`). The first
// frames load the level and warm the caches, so they are counted apart.
class FrameStats {
public:
    explicit FrameStats(uint64_t perSecond) : perSecond_(perSecond) {}
    void start(uint64_t now) { last_ = now; }
    void frame(uint64_t now, const gl::RenderCounts& counts);
    void print(std::FILE* out) const;
    double framesPerSecond() const;

    static constexpr int kWarmFrames = 30;

private:
    uint64_t perSecond_;
    uint64_t last_ = 0;
    uint64_t measuredTicks_ = 0;
    uint64_t longestTicks_ = 0;
    int64_t frames_ = 0;
    int64_t triangles_ = 0;
    int64_t drawCalls_ = 0;
    int64_t instances_ = 0;
    int64_t culled_ = 0;
};

}  // namespace app
