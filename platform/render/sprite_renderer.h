#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace rim {

// A flat picture in the scene (2D scenes, backgrounds): a sprite by name over a rectangle
// of `size` world units centred on the object, in its local x-y plane.
class SpriteRenderer : public Renderer {
    RIM_OBJECT(SpriteRenderer)
public:
    std::string sprite;
    Color color = Color::white();
    Vec2 size{1, 1};
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
};

}  // namespace rim
