#pragma once

#include "app/gl/gl_api.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace app::gl {

// One textured quad of a glyph, in pixels with y up, and its atlas coordinates.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

// A TrueType font baked into one alpha texture (Latin-1), laid out at any pixel size.
class FontAtlas {
public:
    ~FontAtlas();
    bool load(const std::string& ttfPath);
    GLuint texture() const { return texture_; }

    // Width in pixels of one line of text at `pixelSize`.
    float lineWidth(std::string_view line, float pixelSize) const;
    float lineHeight(float pixelSize) const { return pixelSize * 1.2f; }
    // Quads of one line whose baseline starts at (x, baseline), y up.
    void layoutLine(std::string_view line, float x, float baseline, float pixelSize,
                    std::vector<GlyphQuad>& out) const;
    // Splits into lines at '\n' and, when maxWidth > 0, at word breaks that fit.
    std::vector<std::string> wrap(std::string_view text, float pixelSize, float maxWidth) const;

private:
    static constexpr int kFirst = 32;
    static constexpr int kCount = 224;
    static constexpr float kBakeSize = 48.0f;
    static constexpr int kAtlas = 1024;
    static constexpr int kPadding = 12;  // texels between glyphs

public:
    // Texels of room round every glyph in the atlas, and the atlas's size.
    static constexpr int padding() { return kPadding; }
    static constexpr int atlasSize() { return kAtlas; }

private:
    struct Baked {
        unsigned short x0, y0, x1, y1;
        float xoff, yoff, xadvance;
    };
    const Baked* glyph(unsigned codepoint) const;

    std::vector<Baked> glyphs_;
    GLuint texture_ = 0;
};

// Decodes UTF-8, giving '?' for what the atlas lacks.
std::vector<unsigned> decodeUtf8(std::string_view text);

}  // namespace app::gl
