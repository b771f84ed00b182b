#pragma once

#include <string_view>
#include <vector>

#include "app/gl/font_atlas.h"
#include "platform/core/gui.h"
#include "platform/core/math/rect.h"

namespace app::gl {

// Where a run of text goes, in any units with y up: the block of lines is placed in
// `rect` by `anchor` (a rectangle of no size places it around a point), and each line
// sits left, centred or right in the block by `lineAlign` (0, 1, 2).
struct TextBlock {
    rim::Rect rect;
    float size = 14;  // the font size, in the same units
    rim::TextAnchor anchor = rim::TextAnchor::UpperLeft;
    int lineAlign = 0;
    float lineSpacing = 1;
    bool wrap = true;  // break lines that are wider than the rectangle
};

// Appends the glyph quads of `text`.
void layoutText(const FontAtlas& font, std::string_view text, const TextBlock& block,
                std::vector<GlyphQuad>& out);

}  // namespace app::gl
