#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/engine_setup.h"
#include "app/input_access.h"
#include "app/start_scene.h"
#include "app_test_support.h"
#include "platform/core/gui.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kFrames = 150;  // the run under way: the counters and the title are up

// One level of each theme.
struct Theme {
    const char* name;
    const char* level;
};
constexpr Theme kThemes[] = {{"meadow", "level01"},
                             {"desert", "level05"},
                             {"dusk", "level12"},
                             {"snow", "level16"},
                             {"gold", "bonus01"}};

struct ScreenText {
    std::string label;
    int x0, y0, x1, y1;  // pixels, row 0 at the top
    float r, g, b;
};

float channel(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float luminance(float r, float g, float b) {
    return 0.2126f * channel(r) + 0.7152f * channel(g) + 0.0722f * channel(b);
}
float contrast(float la, float lb) {
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The screen's light texts at the frame the window shows, from the same scene run here:
// their rectangles in pixels and their colours.
std::vector<ScreenText> lightTexts(const char* level) {
    rim::LogCapture quiet;
    rim::Runtime rt;
    app::EngineConfig config;
    config.memoryPrefs = true;
    EXPECT_TRUE(app::installEngine(rt, config));
    app::injectorOf(rt).setScreenSize(kWidth, kHeight);
    rim::Gui::setScreenSize(rt, {static_cast<float>(kWidth), static_cast<float>(kHeight)});
    app::beginAt(rt, app::resolveStartScene(level), 1.0f / 60.0f);
    app::Autoplay driver(1);
    for (int f = 0; f < kFrames; ++f) {
        driver.beforeFrame(rt);
        rt.step(1.0f / 60.0f);
    }
    std::vector<ScreenText> out;
    rt.forEachObject([&](rim::SceneObject& o) {
        auto* t = o.getComponent<rim::Text>();
        if (!o.activeInHierarchy() || !t || !t->enabled() || t->text().empty()) return;
        rim::Canvas* c = t->canvas();
        if (!c || !c->isScreenSpace()) return;
        rim::Color col = t->drawColor();
        if (col.a < 0.9f || luminance(col.r, col.g, col.b) < 0.4f) return;
        // The ink's box, not the whole rectangle: the line's width at about 0.66 of the
        // size a letter (a bold face), aligned in the rectangle as the text is.
        rim::Rect r = t->rectTransform().rect();
        const rim::Mat4& m = t->transform().localToWorldMatrix();
        float size = static_cast<float>(t->fontSize());
        float inkW = std::min(r.width, static_cast<float>(t->text().size()) * size * 0.66f);
        float inkH = std::min(r.height, size * 0.9f);
        int anchor = static_cast<int>(t->alignment());
        const int column = anchor % 3, row = anchor / 3;  // alignments go row by row
        float fx = static_cast<float>(column) * 0.5f, fy = 1.0f - static_cast<float>(row) * 0.5f;
        float x = r.x + (r.width - inkW) * fx, y = r.y + (r.height - inkH) * fy;
        rim::Vec3 a = m.multiplyPoint3x4({x, y, 0});
        rim::Vec3 b = m.multiplyPoint3x4({x + inkW, y + inkH, 0});
        const int pad = 3;
        ScreenText s{
            o.name() + " \"" + t->text() + "\"",
            std::clamp(static_cast<int>(std::min(a.x, b.x)) - pad, 0, kWidth - 1),
            std::clamp(kHeight - static_cast<int>(std::max(a.y, b.y)) - pad, 0, kHeight - 1),
            std::clamp(static_cast<int>(std::max(a.x, b.x)) + pad, 0, kWidth - 1),
            std::clamp(kHeight - static_cast<int>(std::min(a.y, b.y)) + pad, 0, kHeight - 1),
            col.r,
            col.g,
            col.b};
        if (s.x1 > s.x0 && s.y1 > s.y0) out.push_back(s);
    });
    return out;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4];
    }
};

// The contrast between a text's colour and the pixels just outside its glyphs (two pixels
// out, past the glyphs' own smoothing): the share of those pixels at 4.5:1 or better, and
// how many were sampled.
std::pair<float, int> rimContrast(const Picture& p, const ScreenText& t) {
    const int w = t.x1 - t.x0 + 1, h = t.y1 - t.y0 + 1;
    std::vector<char> glyph(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* c = p.at(t.x0 + x, t.y0 + y);
            bool same = std::abs(c[0] - t.r * 255) < 8 && std::abs(c[1] - t.g * 255) < 8 &&
                        std::abs(c[2] - t.b * 255) < 8;
            glyph[static_cast<size_t>(y * w + x)] = same;
        }
    const float text = luminance(t.r, t.g, t.b);
    int good = 0, all = 0;
    auto isGlyph = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && glyph[static_cast<size_t>(y * w + x)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (isGlyph(x, y)) continue;
            // Exactly two pixels from the nearest glyph pixel (in the chessboard sense).
            bool near1 = false, near2 = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    if (!isGlyph(x + dx, y + dy)) continue;
                    (std::max(std::abs(dx), std::abs(dy)) <= 1 ? near1 : near2) = true;
                }
            if (near1 || !near2) continue;
            const unsigned char* c = p.at(t.x0 + x, t.y0 + y);
            float l = luminance(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f);
            ++all;
            good += contrast(text, l) >= 4.5f;
            if (std::getenv("HUD_DEBUG") && contrast(text, l) < 4.5f)
                std::fprintf(stderr, "%s %d %d: %d %d %d\n", t.label.c_str(), t.x0 + x, t.y0 + y,
                             c[0], c[1], c[2]);
        }
    return {all ? static_cast<float>(good) / static_cast<float>(all) : 0.0f, all};
}

class HudContrast : public testing::Test {
protected:
    void SetUp() override {
        if (!apptest::onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    }
    apptest::TempDir tmp_;
};

// Every theme's screenshot, taken in parallel: each light HUD text stands on pixels at
// 4.5:1 or better all round its glyphs (nine in ten samples, the rest being where the rim
// thins at sharp corners).
TEST_F(HudContrast, LightTextsReadOnEveryTheme) {
    std::string cmd;
    for (const Theme& t : kThemes) {
        std::string shot = apptest::quoted((tmp_ / (std::string(t.name) + ".png")).string());
        cmd += "RIMRUSH_CONTENT=" + apptest::quoted(RIMRUSH_CONTENT_DIR) +
               " xvfb-run -a -s '-screen 0 540x960x24' " + apptest::quoted(RIMRUSH_BIN) +
               " play --fixed-step --autoplay --msaa 0 --scene " + t.level + " --frames " +
               std::to_string(kFrames) + " --screenshot " + shot + " --data-dir " +
               apptest::quoted((tmp_ / t.name).string()) + " & ";
    }
    apptest::Result r = apptest::run("{ " + cmd + "wait; }", tmp_);
    ASSERT_EQ(r.code, 0) << r.err;
    if (const char* keep = std::getenv("RIMRUSH_KEEP_SHOTS"))
        for (const Theme& t : kThemes)
            std::filesystem::copy_file(tmp_ / (std::string(t.name) + ".png"),
                                       std::filesystem::path(keep) / (std::string(t.name) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    for (const Theme& t : kThemes) {
        SCOPED_TRACE(t.name);
        Picture p;
        std::string file = (tmp_ / (std::string(t.name) + ".png")).string();
        int n = 0;
        unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &n, 4);
        ASSERT_NE(data, nullptr) << file;
        p.rgba.assign(data, data + static_cast<size_t>(p.width * p.height * 4));
        stbi_image_free(data);
        ASSERT_EQ(p.width, kWidth);
        std::vector<ScreenText> texts = lightTexts(t.level);
        int measured = 0;
        for (const ScreenText& s : texts) {
            auto [share, samples] = rimContrast(p, s);
            if (samples < 40) continue;  // off screen, hidden or under another panel
            ++measured;
            EXPECT_GE(share, 0.9f)
                << s.label << ": " << samples << " samples, " << share << " at 4.5:1";
        }
        EXPECT_GE(measured, 3) << "too few HUD texts found on screen";
    }
}

}  // namespace
