#pragma once

#include <vector>

#include "app/gl/font_atlas.h"
#include "platform/core/gui.h"
#include "platform/core/math.h"
#include "platform/core/math/rect.h"

namespace rim {
class Canvas;
class Graphic;
class Image;
class Text;
}  // namespace rim

namespace app::gl {

class StreamBatch;
class TextureCache;
class FontSet;

// Screen pixels (origin bottom left) to clip space.
rim::Mat4 pixelProjection(int width, int height);

// Draws the widgets of a canvas: images (sprites, fill, alpha) and texts, each in its own
// rectangle's space, so moved, turned and scaled widgets show as laid out. A screen-space
// canvas's world is screen pixels; a world-space canvas sits in the scene.
class UiPainter {
public:
    UiPainter(StreamBatch& batch, TextureCache& textures, FontSet& fonts)
        : batch_(batch), textures_(textures), fonts_(fonts) {}

    // `viewProjection` takes the canvas's world space to clip space.
    void paint(rim::Canvas& canvas, const rim::Mat4& viewProjection);
    // Immediate-mode labels (rectangles from the top left) over a screen of w x h pixels.
    void paintLabels(const std::vector<rim::GuiLabel>& labels, int width, int height);

private:
    void image(rim::Image& image, const rim::Mat4& vp);
    void text(rim::Text& text, const rim::Mat4& vp);
    // The dark rim under the glyphs just laid out.
    void outline(const rim::Mat4& m, const rim::Mat4& vp, GLuint atlas, rim::Color c);
    void radial(const rim::Image& image, const rim::Mat4& m, rim::Rect r, rim::Color c);

    StreamBatch& batch_;
    TextureCache& textures_;
    FontSet& fonts_;
    std::vector<rim::Graphic*> graphics_;
    std::vector<GlyphQuad> glyphs_;
};

}  // namespace app::gl
