#include "platform/render/icon_art.h"

#include <algorithm>
#include <cmath>

namespace rim {

namespace {

struct Rgba {
    float r, g, b, a;
};

constexpr Rgba kTyre{0.13f, 0.13f, 0.15f, 1}, kTread{0.06f, 0.06f, 0.07f, 1};
constexpr Rgba kRim{0.78f, 0.8f, 0.84f, 1}, kHub{0.45f, 0.47f, 0.52f, 1};
constexpr Rgba kNote{0.26f, 0.72f, 0.38f, 1}, kNoteDark{0.12f, 0.45f, 0.22f, 1};
constexpr Rgba kNoteLight{0.62f, 0.9f, 0.62f, 1};
constexpr Rgba kSkin{1.0f, 0.84f, 0.68f, 1}, kSkinLine{0.45f, 0.26f, 0.16f, 1};
constexpr Rgba kWhite{1, 1, 1, 1};

// A canvas in unit coordinates (x right, y up, 0..1 across the shorter side's scale) where
// shapes are given by signed distance and blended over what is there, antialiased over
// about a pixel.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Rgba{0, 0, 0, 0}) {}

    template <class Sdf>
    void fill(Sdf sdf, Rgba c) {
        const float pixel = 1.0f / static_cast<float>(std::min(w_, h_));
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float u = (static_cast<float>(x) + 0.5f) * pixel;
                float v = (static_cast<float>(y) + 0.5f) * pixel;
                float cover = std::clamp(0.5f - sdf(u, v) / pixel, 0.0f, 1.0f);
                if (cover > 0) over(px_[static_cast<size_t>(y) * w_ + x], c, cover);
            }
    }
    void write(IconPicture& out) const {
        out.width = w_;
        out.height = h_;
        out.rgba.resize(px_.size() * 4);
        for (size_t i = 0; i < px_.size(); ++i) {
            const Rgba& p = px_[i];
            float a = p.a > 1e-6f ? p.a : 1.0f;
            out.rgba[i * 4 + 0] = byte(p.r / a);
            out.rgba[i * 4 + 1] = byte(p.g / a);
            out.rgba[i * 4 + 2] = byte(p.b / a);
            out.rgba[i * 4 + 3] = byte(p.a);
        }
    }
    float aspect() const { return static_cast<float>(w_) / static_cast<float>(std::min(w_, h_)); }

private:
    static unsigned char byte(float v) {
        return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    // Premultiplied "over".
    static void over(Rgba& d, Rgba c, float cover) {
        float a = c.a * cover;
        d.r = c.r * a + d.r * (1 - a);
        d.g = c.g * a + d.g * (1 - a);
        d.b = c.b * a + d.b * (1 - a);
        d.a = a + d.a * (1 - a);
    }
    int w_, h_;
    std::vector<Rgba> px_;
};

auto disc(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
auto ring(float cx, float cy, float r, float half) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - half; };
}
// A box centred at (cx, cy) with half sizes hx, hy and round corners of radius r, turned by
// `angle` radians.
auto box(float cx, float cy, float hx, float hy, float r, float angle = 0) {
    float cs = std::cos(angle), sn = std::sin(angle);
    return [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        float lx = std::fabs(dx * cs + dy * sn) - (hx - r);
        float ly = std::fabs(-dx * sn + dy * cs) - (hy - r);
        float out = std::hypot(std::max(lx, 0.0f), std::max(ly, 0.0f));
        return out + std::min(std::max(lx, ly), 0.0f) - r;
    };
}
template <class A>
auto grown(A a, float by) {
    return [=](float x, float y) { return a(x, y) - by; };
}

// A tyre seen from the side: tread blocks round a dark tyre, a light rim with five spokes.
void wheel(Canvas& c) {
    for (int k = 0; k < 14; ++k) {
        float t = static_cast<float>(k) * 2.0f * 3.14159265f / 14.0f;
        c.fill(
            box(0.5f + std::cos(t) * 0.44f, 0.5f + std::sin(t) * 0.44f, 0.05f, 0.035f, 0.012f, t),
            kTread);
    }
    c.fill(disc(0.5f, 0.5f, 0.44f), kTyre);
    c.fill(ring(0.5f, 0.5f, 0.36f, 0.012f), kTread);
    c.fill(disc(0.5f, 0.5f, 0.25f), kRim);
    c.fill(ring(0.5f, 0.5f, 0.25f, 0.018f), kHub);
    for (int k = 0; k < 5; ++k) {
        float t = 1.5708f + static_cast<float>(k) * 2.0f * 3.14159265f / 5.0f;
        c.fill(box(0.5f + std::cos(t) * 0.13f, 0.5f + std::sin(t) * 0.13f, 0.11f, 0.028f, 0.02f, t),
               kHub);
    }
    c.fill(disc(0.5f, 0.5f, 0.07f), kRim);
    c.fill(disc(0.5f, 0.5f, 0.035f), kHub);
}

// Two banknotes, one over the other, with a round seal and a darker border.
void cash(Canvas& c) {
    c.fill(box(0.46f, 0.56f, 0.4f, 0.22f, 0.04f, 0.18f), kNoteDark);
    c.fill(box(0.46f, 0.56f, 0.37f, 0.19f, 0.03f, 0.18f), kNote);
    c.fill(box(0.54f, 0.42f, 0.42f, 0.24f, 0.04f, -0.08f), kNoteDark);
    c.fill(box(0.54f, 0.42f, 0.39f, 0.21f, 0.03f, -0.08f), kNote);
    c.fill(ring(0.54f, 0.42f, 0.12f, 0.02f), kNoteLight);
    c.fill(box(0.54f, 0.42f, 0.022f, 0.085f, 0.01f, -0.08f), kNoteLight);
    c.fill(disc(0.27f, 0.45f, 0.03f), kNoteLight);
    c.fill(disc(0.81f, 0.39f, 0.03f), kNoteLight);
}

// A pointing hand, index finger up, outlined so it reads on any background.
void hand(Canvas& c) {
    const float o = 0.025f;  // outline width
    auto finger = box(0.46f, 0.7f, 0.075f, 0.24f, 0.075f);
    auto palm = box(0.52f, 0.34f, 0.22f, 0.2f, 0.1f);
    auto knuckle1 = box(0.61f, 0.5f, 0.065f, 0.11f, 0.06f);
    auto knuckle2 = box(0.73f, 0.46f, 0.06f, 0.1f, 0.055f);
    auto thumb = box(0.31f, 0.42f, 0.06f, 0.15f, 0.06f, 0.6f);
    for (auto part : {finger, palm, knuckle1, knuckle2}) c.fill(grown(part, o), kSkinLine);
    c.fill(grown(thumb, o), kSkinLine);
    c.fill(palm, kSkin);
    c.fill(finger, kSkin);
    c.fill(knuckle1, kSkin);
    c.fill(knuckle2, kSkin);
    c.fill(thumb, kSkin);
    c.fill(box(0.46f, 0.83f, 0.04f, 0.04f, 0.035f), Rgba{1, 0.93f, 0.86f, 1});  // the nail
}

// A white panel with round ends, to be tinted: the plate behind a title.
void rounded(Canvas& c, float radius) {
    float a = c.aspect();
    c.fill(box(a * 0.5f, 0.5f, a * 0.5f - 0.02f, 0.48f, radius), kWhite);
}

}  // namespace

bool isDrawnIcon(std::string_view name) {
    return name.starts_with("drawn/");
}

bool drawIcon(std::string_view name, IconPicture& out) {
    out = {};
    if (name == "drawn/wheel") {
        Canvas c(128, 128);
        wheel(c);
        c.write(out);
    } else if (name == "drawn/cash") {
        Canvas c(128, 128);
        cash(c);
        c.write(out);
    } else if (name == "drawn/hand") {
        Canvas c(112, 128);
        hand(c);
        c.write(out);
    } else if (name == "drawn/plate") {
        Canvas c(480, 80);  // the title plate's own shape, so its ends stay round
        rounded(c, 0.48f);
        c.write(out);
    } else if (name == "drawn/round") {
        Canvas c(96, 96);
        rounded(c, 0.2f);
        c.write(out);
    } else {
        return false;
    }
    return true;
}

}  // namespace rim
