#pragma once

#include "platform/core/math.h"

namespace rim {

class Camera;
class RectTransform;

// Screen-point helpers for widgets. `camera` is null for screen-space canvases (their
// world space is screen pixels) and the event camera for world-space ones.
namespace RectUtility {

// The point of the rectangle's plane under the screen point, in the rectangle's local
// space; false when the plane is edge-on to the view.
bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                        const Camera* camera, Vec2& local);
bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                        const Camera* camera, Vec3& world);
bool rectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                  const Camera* camera = nullptr);
// World point to screen pixels (identity in x and y without a camera).
Vec2 worldToScreenPoint(const Camera* camera, Vec3 world);

}  // namespace RectUtility

}  // namespace rim
