/*
 * Breaks text into rows, places the block of rows in a rectangle and appends each row's glyph
 * quads to the caller's vector, top row first. Existing quads in the vector are kept, and empty
 * text or a size of 0 or less adds nothing.
 */
#include "app/gl/text_layout.h"

#include <algorithm>
#include <string>

namespace app::gl {

void layoutText(const FontAtlas& font, std::string_view text, const TextBlock& b,
                std::vector<GlyphQuad>& out) {
    if (text.empty() || b.size <= 0) return;
    std::vector<std::string> rows = font.wrap(text, b.size, b.wrap ? b.rect.width : 0);
    float lineH = font.lineHeight(b.size) * b.lineSpacing;
    float blockH = lineH * static_cast<float>(rows.size());
    float blockW = 0;
    for (const std::string& r : rows) blockW = std::max(blockW, font.lineWidth(r, b.size));
    // Anchors count three to a row, so 4 gives row 1, col 1: the middle. With r.y 0, height 100
    // and blockH 40, top is then 50 + 20 = 70.
    int row = static_cast<int>(b.anchor) / 3, col = static_cast<int>(b.anchor) % 3;
    const rim::Rect& r = b.rect;
    float top = row == 0 ? r.y + r.height
                         : (row == 1 ? r.y + r.height * 0.5f + blockH * 0.5f : r.y + blockH);
    float left =
        col == 0 ? r.x : (col == 1 ? r.x + (r.width - blockW) * 0.5f : r.x + r.width - blockW);
    for (size_t i = 0; i < rows.size(); ++i) {
        float w = font.lineWidth(rows[i], b.size);
        float x =
            left + (b.lineAlign == 0 ? 0 : (b.lineAlign == 1 ? (blockW - w) * 0.5f : blockW - w));
        // The baseline sits an ascent below the top of its line.
        float baseline = top - lineH * static_cast<float>(i) - b.size * 0.95f;
        font.layoutLine(rows[i], x, baseline, b.size, out);
    }
}

}  // namespace app::gl
