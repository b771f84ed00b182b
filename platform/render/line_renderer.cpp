/*
 * Keeps a line's points in world or local space, as useWorldSpace says, and converts them only
 * when asked, so the bounds of a local line follow its object's transform.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"

namespace rim {

RIM_REGISTER(LineRenderer, Renderer, "LineRenderer") {
    t.field("positions", &LineRenderer::positions);
    t.field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.field("loop", &LineRenderer::loop);
    t.field("startWidth", &LineRenderer::startWidth);
    t.field("endWidth", &LineRenderer::endWidth);
    t.field("startColor", &LineRenderer::startColor);
    t.field("endColor", &LineRenderer::endColor);
}

void LineRenderer::setPositionCount(int count) {
    // A negative count becomes 0; cast directly to size_t it would ask for an enormous list.
    positions.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::setPosition(int index, Vec3 p) {
    at(positions, index) = p;
}

Vec3 LineRenderer::getPosition(int index) const {
    return at(positions, index);
}

void LineRenderer::setPositions(std::span<const Vec3> points) {
    positions.assign(points.begin(), points.end());
}

Vec3 LineRenderer::worldPosition(int index) const {
    Vec3 p = at(positions, index);
    return useWorldSpace ? p : transform().transformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Renderer::bounds();
    // Starts as a zero-size box on the first point, so the origin is not drawn into the bounds of
    // a line far from it.
    Bounds b(worldPosition(0), Vec3::zero());
    for (int i = 1; i < positionCount(); ++i) b.encapsulate(worldPosition(i));
    return b;
}

}  // namespace rim
