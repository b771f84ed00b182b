/*
 * Bakes a TrueType font once at 48 pixels into a single-channel texture and lays out text at other
 * sizes by scaling the baked metrics. load has to succeed before text has a width: until then
 * glyph returns null, and measuring and layout skip every character. Measuring, layout and
 * wrapping share decodeUtf8 and the same advances, so a measured width agrees with where
 * layoutLine puts its glyphs.
 */
#include "app/gl/font_atlas.h"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "platform/core/log.h"

namespace app::gl {

// The top bits of the lead byte choose the length: C3 A9 gives (3 << 6) | 0x29 = 0xE9. A stray
// byte or a sequence cut off by the end yields '?' and moves on one byte, so the loop always
// advances and never reads past the end.
std::vector<unsigned> decodeUtf8(std::string_view s) {
    std::vector<unsigned> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = '?';
        size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            n = 2;
        } else if ((c >> 4) == 14 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            n = 3;
        } else if ((c >> 3) == 30 && i + 3 < s.size()) {
            // Four-byte characters lie beyond the atlas range; consuming them whole gives one '?'
            // instead of four.
            cp = '?';
            n = 4;
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        rim::Log::error("Font '" + path + "' cannot be read");
        return false;
    }
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), {});
    std::vector<unsigned char> bitmap(static_cast<size_t>(kAtlas * kAtlas));
    // Glyphs packed apart, so an outline drawn from the coverage around a glyph does not
    // reach into its neighbours.
    std::vector<stbtt_packedchar> baked(kCount);
    stbtt_pack_context pack;
    bool ok = stbtt_PackBegin(&pack, bitmap.data(), kAtlas, kAtlas, 0, kPadding, nullptr) != 0;
    ok = ok &&
         stbtt_PackFontRange(&pack, ttf.data(), 0, kBakeSize, kFirst, kCount, baked.data()) != 0;
    if (ok) stbtt_PackEnd(&pack);
    if (!ok) {
        rim::Log::error("Font '" + path + "' could not be baked");
        return false;
    }
    glyphs_.resize(kCount);
    for (int i = 0; i < kCount; ++i)
        glyphs_[i] = {baked[i].x0,   baked[i].y0,   baked[i].x1,      baked[i].y1,
                      baked[i].xoff, baked[i].yoff, baked[i].xadvance};
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The bitmap has one byte a texel and no padding at the end of its rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlas, kAtlas, 0, GL_RED, GL_UNSIGNED_BYTE,
                 bitmap.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

const FontAtlas::Baked* FontAtlas::glyph(unsigned cp) const {
    // The atlas holds codes 32 to 255, so others become '?', which sits at index 63 - 32 = 31.
    if (cp < kFirst || cp >= kFirst + kCount) cp = '?';
    return glyphs_.empty() ? nullptr : &glyphs_[cp - kFirst];
}

float FontAtlas::lineWidth(std::string_view line, float px) const {
    // At 24 pixels the scale is 24 / 48 = 0.5, so a baked advance of 20 adds 10.
    float s = px / kBakeSize, w = 0;
    for (unsigned cp : decodeUtf8(line))
        if (const Baked* g = glyph(cp)) w += g->xadvance * s;
    return w;
}

void FontAtlas::layoutLine(std::string_view line, float x, float baseline, float px,
                           std::vector<GlyphQuad>& out) const {
    float s = px / kBakeSize;
    for (unsigned cp : decodeUtf8(line)) {
        const Baked* g = glyph(cp);
        if (!g) continue;
        // yoff runs down from the baseline to the glyph's top, so it is negative for a top above
        // the line. With baseline 100, yoff -30, height 40 and scale 0.5, the top lands at 115 and
        // the bottom at 95.
        float gx0 = x + g->xoff * s, gx1 = gx0 + (g->x1 - g->x0) * s;
        // The atlas is y-down; flip to y-up pixels.
        float gy1 = baseline - g->yoff * s, gy0 = gy1 - (g->y1 - g->y0) * s;
        // The quad's lower edge gy0 is paired with the atlas's larger y, y1, to keep the glyph
        // upright.
        out.push_back({gx0, gy0, gx1, gy1, g->x0 / float(kAtlas), g->y1 / float(kAtlas),
                       g->x1 / float(kAtlas), g->y0 / float(kAtlas)});
        x += g->xadvance * s;
    }
}

std::vector<std::string> FontAtlas::wrap(std::string_view text, float px, float maxWidth) const {
    std::vector<std::string> lines;
    size_t start = 0;
    // The test lets start equal the size, so empty text gives one empty line and a closing newline
    // gives a last empty one.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? text.npos : nl - start);
        if (maxWidth <= 0 || lineWidth(para, px) <= maxWidth) {
            lines.emplace_back(para);
        } else {
            std::string current;
            size_t i = 0;
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                std::string_view word = para.substr(i, sp == para.npos ? para.npos : sp - i);
                std::string trial =
                    current.empty() ? std::string(word) : current + " " + std::string(word);
                // A line is closed only when it already holds something, so a word wider than
                // maxWidth gets a line of its own, unsplit.
                if (!current.empty() && lineWidth(trial, px) > maxWidth) {
                    lines.push_back(current);
                    current = std::string(word);
                } else {
                    current = trial;
                }
                if (sp == para.npos) break;
                i = sp + 1;
            }
            lines.push_back(current);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace app::gl
