#pragma once

#include <span>
#include <vector>

#include "platform/render/renderer.h"

namespace rim {

// A strip through a list of points, in world space or the object's local space, with a
// width and colour blended from start to end.
class LineRenderer : public Renderer {
    RIM_OBJECT(LineRenderer)
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void setPositionCount(int count);
    // IndexError past positionCount().
    void setPosition(int index, Vec3 p);
    Vec3 getPosition(int index) const;
    void setPositions(std::span<const Vec3> points);
    // Points in world space, whatever the space they are kept in.
    Vec3 worldPosition(int index) const;

    Bounds bounds() const override;
};

}  // namespace rim
