/*
 * Turns canvas widgets and immediate-mode labels into triangles for the shared StreamBatch. paint
 * walks the canvas's graphics in the order they were collected and sends each to text, image or a
 * plain coloured quad; image hands partly filled radial pictures on to radial. Positions are
 * worked out in the widget's rectangle and then taken to world space, while the batch gets the
 * projection. Text passes through glyphs_, which is cleared, filled by layoutText, read by outline
 * and read again for the letters, so nothing may refill it in between.
 */
#include "app/gl/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "app/gl/font_atlas.h"
#include "app/gl/font_set.h"
#include "app/gl/stream_batch.h"
#include "app/gl/text_layout.h"
#include "app/gl/texture_cache.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace app::gl {

using namespace rim;

// Maps 0..w and 0..h to -1..1: with w = 800, x = 400 gives 400 * 2 / 800 - 1 = 0. Both sizes are
// divisors and must be above zero.
Mat4 pixelProjection(int w, int h) {
    Mat4 m;
    m.m[0][0] = 2.0f / static_cast<float>(w);
    m.m[1][1] = 2.0f / static_cast<float>(h);
    m.m[2][2] = -1.0f;
    m.m[3][0] = -1.0f;
    m.m[3][1] = -1.0f;
    return m;
}

namespace {

// A point given as fractions of the rectangle, in the widget's world space.
Vec3 at(const Mat4& m, Rect r, Vec2 f) {
    return m.multiplyPoint3x4({r.x + r.width * f.x, r.y + r.height * f.y, 0});
}

// Distance from `c` along `dir` to the edge of the unit square (c lies inside or on it).
float toEdge(Vec2 c, Vec2 dir) {
    float t = 1e9f;
    // Components within 1e-6 of zero are ignored. A cosine at 90 degrees can come out as about
    // -4e-8; from a centre at x = 0 it would give a distance of 0 and pull the edge point back
    // onto the centre.
    if (dir.x > 1e-6f) t = std::min(t, (1.0f - c.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, -c.x / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (1.0f - c.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, -c.y / dir.y);
    return t >= 1e8f ? 0.0f : t;
}

float wrapAngle(float a) {
    const float full = 2.0f * mathf::kPi;
    // fmod keeps the sign of its input, so -90 degrees stays negative here and the next line turns
    // it into 270.
    a = std::fmod(a, full);
    return a < 0 ? a + full : a;
}

// Light text gets a dark rim, so it reads over snow and sky as well as over asphalt.
bool wantsOutline(Color c) {
    // Weighted brightness: pure green gives 0.7152 and gets a rim, pure red gives 0.2126 and does
    // not. Alpha plays no part.
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b > 0.5f;
}

constexpr Color kOutline{0.06f, 0.07f, 0.12f, 0.9f};

// The glyph's quad grown by `texels` of atlas on every side, its texture span with it.
GlyphQuad grownGlyph(const GlyphQuad& g, float texels) {
    float du = texels / static_cast<float>(FontAtlas::atlasSize());
    GlyphQuad o = g;
    // Rectangle units per unit of texture, so the quad and its texture span grow at the same scale
    // and the letter keeps its size. A glyph with no span gets 0 and its quad does not grow on
    // that axis.
    float kx = (g.u1 - g.u0) != 0 ? (g.x1 - g.x0) / (g.u1 - g.u0) : 0;
    float ky = (g.v1 - g.v0) != 0 ? (g.y1 - g.y0) / (g.v1 - g.v0) : 0;
    // A span may run backwards (v1 below v0). The step then turns negative, and so does ky, so
    // their product still moves the quad's edges outwards.
    float su = g.u1 >= g.u0 ? du : -du, sv = g.v1 >= g.v0 ? du : -du;
    o.u0 = g.u0 - su;
    o.u1 = g.u1 + su;
    o.v0 = g.v0 - sv;
    o.v1 = g.v1 + sv;
    o.x0 = g.x0 - su * kx;
    o.x1 = g.x1 + su * kx;
    o.y0 = g.y0 - sv * ky;
    o.y1 = g.y1 + sv * ky;
    return o;
}

}  // namespace

// Works on what layoutText last left in glyphs_, and has to be called before the letters are
// queued so that they land on top of the rim.
void UiPainter::outline(const Mat4& m, const Mat4& vp, GLuint atlas, Color c) {
    batch_.use(vp, DrawMode::Outline, atlas);
    Color rim = kOutline;
    // The rim fades with its text: at a text alpha of 0.5 it is drawn at 0.45.
    rim.a *= c.a;
    for (const GlyphQuad& q : glyphs_) {
        GlyphQuad g = grownGlyph(q, static_cast<float>(FontAtlas::padding()) * 0.5f);
        batch_.quad(m.multiplyPoint3x4({g.x0, g.y0, 0}), m.multiplyPoint3x4({g.x1, g.y0, 0}),
                    m.multiplyPoint3x4({g.x1, g.y1, 0}), m.multiplyPoint3x4({g.x0, g.y1, 0}), rim,
                    {g.u0, g.v0}, {g.u1, g.v1});
    }
}

void UiPainter::paint(Canvas& canvas, const Mat4& vp) {
    graphics_.clear();
    canvas.collectGraphics(graphics_);
    for (Graphic* g : graphics_) {
        if (!g->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<Text*>(g))
            text(*t, vp);
        else if (auto* i = dynamic_cast<Image*>(g))
            image(*i, vp);
        else {
            // A plain graphic: its colour over its rectangle.
            Color c = g->drawColor();
            // An alpha of 0.002 is about half a step of an 8-bit channel, so there is nothing to
            // see.
            if (c.a <= 0.002f) continue;
            const Mat4& m = g->transform().localToWorldMatrix();
            Rect r = g->rectTransform().rect();
            batch_.use(vp, DrawMode::Unlit, textures_.white().id);
            batch_.quad(at(m, r, {0, 0}), at(m, r, {1, 0}), at(m, r, {1, 1}), at(m, r, {0, 1}), c);
        }
    }
}

void UiPainter::image(Image& img, const Mat4& vp) {
    Color c = img.drawColor();
    if (c.a <= 0.002f) return;
    const Texture& tex = textures_.get(img.sprite());
    const Mat4& m = img.transform().localToWorldMatrix();
    Rect r = img.rectTransform().rect();
    // The white texture is 1x1 and would force a square, so plain and failed pictures keep the
    // full rectangle.
    if (img.preserveAspect() && tex.id != textures_.white().id && tex.height > 0 && r.height > 0) {
        float want = static_cast<float>(tex.width) / static_cast<float>(tex.height);
        // A 200x100 picture wants a ratio of 2. In a 300x100 rectangle (ratio 3) the width becomes
        // 200 and the left edge moves in by 50; a rectangle too tall for the picture is trimmed in
        // height the same way.
        if (r.width / r.height > want) {
            float w = r.height * want;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / want;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    batch_.use(vp, DrawMode::Unlit, tex.id);
    // These corners serve both as fractions of the rectangle and as texture coordinates, so a
    // partial fill cuts the picture instead of squeezing it. Horizontal with origin 1 and a fill
    // of 0.25 gives lo.x = 0.75: the right-hand quarter.
    Vec2 lo{0, 0}, hi{1, 1};
    if (img.type() == ImageType::Filled) {
        float f = img.fillAmount();
        if (f <= 0.0f) return;
        switch (img.fillMethod()) {
            case FillMethod::Horizontal:
                if (img.fillOrigin() == 1)
                    lo.x = 1.0f - f;
                else
                    hi.x = f;
                break;
            case FillMethod::Vertical:
                if (img.fillOrigin() == 1)
                    lo.y = 1.0f - f;
                else
                    hi.y = f;
                break;
            default:
                // A complete radial fill is the whole rectangle, so it drops through to the
                // ordinary quad.
                if (f < 1.0f) {
                    radial(img, m, r, c);
                    return;
                }
                break;
        }
    }
    batch_.quad(at(m, r, lo), at(m, r, {hi.x, lo.y}), at(m, r, hi), at(m, r, {lo.x, hi.y}), c, lo,
                hi);
}

// A fan from the fill's centre, with a vertex at each corner of the rectangle the sweep
// passes, so the filled part keeps the rectangle's straight edges.
void UiPainter::radial(const Image& img, const Mat4& m, Rect r, Color c) {
    const float deg = mathf::kDeg2Rad;
    int origin = std::clamp(img.fillOrigin(), 0, 3);
    Vec2 centre{0.5f, 0.5f};
    float from = 0, range = 360 * deg;
    bool clockwise = img.fillClockwise();
    if (img.fillMethod() == FillMethod::Radial90 || img.fillMethod() == FillMethod::Radial180) {
        // The full image spans the arc [low, low + range]; clockwise starts at its far end.
        static const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float low[4] = {0, 270, 180, 90};
        bool quarter = img.fillMethod() == FillMethod::Radial90;
        centre = quarter ? corners[origin] : edges[origin];
        range = (quarter ? 90.0f : 180.0f) * deg;
        // Radial90 with origin 1 sits at the top left corner and spans 270 to 360 degrees.
        // Clockwise starts at 360, and a fill of 0.5 sweeps back to 315.
        from = low[origin] * deg + (clockwise ? range : 0.0f);
    } else {
        // A full turn starts at the origin side (bottom, right, top, left) either way.
        static const float side[4] = {270, 0, 90, 180};
        from = side[origin] * deg;
    }
    float sweep = img.fillAmount() * range;
    float dir = clockwise ? -1.0f : 1.0f;

    // Angles of the fan's edge points, as distances along the sweep.
    float along[6];
    // Six slots are enough: the start, up to four corners and the end.
    int n = 0;
    along[n++] = 0;
    static const Vec2 box[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vec2& k : box) {
        Vec2 d = k - centre;
        // Radial90 has its centre on a corner, which has no direction from itself.
        if (d.x * d.x + d.y * d.y < 1e-8f) continue;
        float a = std::atan2(d.y, d.x);
        float t = wrapAngle(dir > 0 ? a - from : from - a);
        // Corners at either end of the sweep are left out, as the start and end points already
        // stand there and would make a triangle with no area. Clockwise from the top (90 degrees)
        // with a fill of 0.25, the corner at 45 degrees is kept, giving distances 0, 45 and 90 and
        // two triangles.
        if (t > 1e-5f && t < sweep - 1e-5f) along[n++] = t;
    }
    // The sort begins after slot 0, which stays the start of the sweep.
    for (int i = 2; i < n; ++i)  // at most four corners: a few swaps
        for (int j = i; j > 1 && along[j] < along[j - 1]; --j) std::swap(along[j], along[j - 1]);
    along[n++] = sweep;
    auto edge = [&](float t) {
        float a = from + dir * t;
        Vec2 d{std::cos(a), std::sin(a)};
        float k = toEdge(centre, d);
        return Vec2{centre.x + d.x * k, centre.y + d.y * k};
    };
    // Corner fractions double as texture coordinates here too, so the picture stays in place while
    // the fan opens.
    Vec3 pc = at(m, r, centre);
    for (int i = 0; i + 1 < n; ++i) {
        Vec2 a = edge(along[i]), b = edge(along[i + 1]);
        batch_.vertex(pc, c, centre);
        batch_.vertex(at(m, r, a), c, a);
        batch_.vertex(at(m, r, b), c, b);
    }
}

void UiPainter::text(Text& t, const Mat4& vp) {
    Color c = t.drawColor();
    if (c.a <= 0.002f || t.text().empty()) return;
    bool bold = t.fontStyle() == FontStyle::Bold || t.fontStyle() == FontStyle::BoldAndItalic;
    const FontAtlas& font = fonts_.get(t.font(), bold);
    const Mat4& m = t.transform().localToWorldMatrix();
    TextBlock block;
    block.rect = t.rectTransform().rect();
    block.size = static_cast<float>(t.fontSize());
    block.anchor = t.alignment();
    // This relies on the anchors being numbered in rows of left, centre, right: a value of 5 gives
    // 2, the right.
    block.lineAlign = static_cast<int>(t.alignment()) % 3;
    block.lineSpacing = t.lineSpacing();
    // layoutText appends, so the glyphs of the previous text must go first.
    glyphs_.clear();
    layoutText(font, t.text(), block, glyphs_);
    if (wantsOutline(c)) outline(m, vp, font.texture(), c);
    batch_.use(vp, DrawMode::FontAlpha, font.texture());
    for (const GlyphQuad& g : glyphs_)
        batch_.quad(m.multiplyPoint3x4({g.x0, g.y0, 0}), m.multiplyPoint3x4({g.x1, g.y0, 0}),
                    m.multiplyPoint3x4({g.x1, g.y1, 0}), m.multiplyPoint3x4({g.x0, g.y1, 0}), c,
                    {g.u0, g.v0}, {g.u1, g.v1});
}

void UiPainter::paintLabels(const std::vector<GuiLabel>& labels, int width, int height) {
    if (labels.empty()) return;
    const Mat4 ortho = pixelProjection(width, height);
    const FontAtlas& font = fonts_.get("", false);
    for (const GuiLabel& l : labels) {
        TextBlock block;
        // Label rectangles count y downwards from the top, the projection upwards from the bottom.
        // On a screen 600 high, a label at y 10 with height 30 gets its lower edge at 560.
        block.rect = {l.rect.x, static_cast<float>(height) - l.rect.y - l.rect.height, l.rect.width,
                      l.rect.height};
        block.size = l.style.fontSize > 0 ? static_cast<float>(l.style.fontSize) : 24.0f;
        block.anchor = l.style.alignment;
        block.lineAlign = static_cast<int>(l.style.alignment) % 3;
        glyphs_.clear();
        layoutText(font, l.text, block, glyphs_);
        if (wantsOutline(l.style.textColor))
            outline(Mat4::identity(), ortho, font.texture(), l.style.textColor);
        batch_.use(ortho, DrawMode::FontAlpha, font.texture());
        for (const GlyphQuad& g : glyphs_)
            batch_.quad({g.x0, g.y0, 0}, {g.x1, g.y0, 0}, {g.x1, g.y1, 0}, {g.x0, g.y1, 0},
                        l.style.textColor, {g.u0, g.v0}, {g.u1, g.v1});
    }
}

}  // namespace app::gl
