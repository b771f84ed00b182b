/*
 * Builds a smooth curve through control points and finds places on it by distance travelled. build
 * copies the points and walks each segment in equal steps of t, adding up the chord lengths in
 * lengths_. at turns its fraction into a distance, searches that table and evaluates the cubic
 * there. A path needs four points and a build before at or start is called.
 */
#include "platform/tween/spline_path.h"

#include <algorithm>

namespace rim {

void SplinePath::clear() {
    points_.clear();
    lengths_.clear();
}

void SplinePath::build(std::span<const Vec3> points) {
    points_.assign(points.begin(), points.end());
    lengths_.clear();
    // Stops with an empty table, so length() reads 0; with fewer than three points the subtraction
    // below would wrap.
    if (!valid()) return;
    const size_t segments = points_.size() - 3;
    lengths_.reserve(segments * kSamplesPerSegment + 1);
    lengths_.push_back(0.0f);
    Vec3 previous = segmentPoint(0, 0.0f);
    for (size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            Vec3 p = segmentPoint(s, static_cast<float>(i) / kSamplesPerSegment);
            lengths_.push_back(lengths_.back() + Vec3::distance(previous, p));
            previous = p;
        }
    }
}

Vec3 SplinePath::segmentPoint(size_t segment, float t) const {
    const Vec3& p0 = points_[segment];
    const Vec3& p1 = points_[segment + 1];
    const Vec3& p2 = points_[segment + 2];
    const Vec3& p3 = points_[segment + 3];
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vec3 SplinePath::at(float u) const {
    const size_t segments = points_.size() - 3;
    const float total = length();
    if (total <= 0.0f) return start();
    if (u <= 0.0f) {
        float first = lengths_[kSamplesPerSegment];
        // Dividing by the first segment's length turns distance into t: total 10, first 4 and u
        // -0.1 give t -0.25.
        return segmentPoint(0, first > 0.0f ? u * total / first : 0.0f);
    }
    if (u >= 1.0f) {
        float last = total - lengths_[lengths_.size() - 1 - kSamplesPerSegment];
        return segmentPoint(segments - 1, last > 0.0f ? 1.0f + (u - 1.0f) * total / last : 1.0f);
    }
    const float d = u * total;
    // First sample at or past d; the answer lies between it and the one before.
    size_t i = static_cast<size_t>(std::lower_bound(lengths_.begin(), lengths_.end(), d) -
                                   lengths_.begin());
    i = std::clamp<size_t>(i, 1, lengths_.size() - 1);
    float a = lengths_[i - 1], b = lengths_[i];
    float f = b > a ? (d - a) / (b - a) : 0.0f;
    size_t sample = i - 1;
    // Sample 20 with f 0.5 is segment 1 at t 4.5 / 16.
    size_t segment = sample / kSamplesPerSegment;
    float t = (static_cast<float>(sample % kSamplesPerSegment) + f) / kSamplesPerSegment;
    return segmentPoint(segment, t);
}

}  // namespace rim
