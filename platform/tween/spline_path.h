#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace rim {

// A uniform Catmull-Rom curve through points[1] .. points[n-2]; the first and last points
// only shape the ends. Evaluated by distance along the curve, so that a linear parameter
// moves at an even pace. Needs four or more points.
class SplinePath {
public:
    static constexpr int kSamplesPerSegment = 16;

    // Keeps the buffers' capacity, so rebuilding a path of the same size does not allocate.
    void build(std::span<const Vec3> points);
    void clear();
    bool valid() const { return points_.size() >= 4; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    Vec3 start() const { return points_[1]; }
    Vec3 end() const { return points_[points_.size() - 2]; }

    // The point at fraction u of the length; outside 0..1 the end segments are extended.
    Vec3 at(float u) const;

private:
    Vec3 segmentPoint(size_t segment, float t) const;

    std::vector<Vec3> points_;
    std::vector<float> lengths_;  // cumulative length at each sample, kSamplesPerSegment a segment
};

}  // namespace rim
