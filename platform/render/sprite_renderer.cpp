/*
 * Registers the sprite's fields under text names for reflection and works out its flat world box.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"

namespace rim {

RIM_REGISTER(SpriteRenderer, Renderer, "SpriteRenderer") {
    t.field("sprite", &SpriteRenderer::sprite);
    t.field("color", &SpriteRenderer::color);
    t.field("size", &SpriteRenderer::size);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("flipY", &SpriteRenderer::flipY);
}

Bounds SpriteRenderer::bounds() const {
    // The local box has no depth; flipX and flipY do not affect it.
    return transformBounds(Bounds(Vec3::zero(), Vec3(size.x, size.y, 0)),
                           transform().localToWorldMatrix());
}

}  // namespace rim
