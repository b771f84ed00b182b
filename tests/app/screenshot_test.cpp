#include <gtest/gtest.h>

#include <stb_image.h>

#include <map>

#include "app_test_support.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Row 0 is the top of the window.
    const unsigned char* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                      static_cast<size_t>(x)) *
                     4];
    }
};

bool load(const std::filesystem::path& file, Picture& p) {
    int n = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &n, 4);
    if (!data) return false;
    p.rgba.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
    stbi_image_free(data);
    return true;
}

class Screenshot : public testing::Test {
protected:
    void SetUp() override {
        if (!apptest::onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    }
    // Opens the window on a virtual screen with software GL and keeps the last frame.
    apptest::Result play(const std::string& content, int frames = 120) {
        std::string shot = apptest::quoted((tmp_ / "shot.png").string());
        std::string cmd = "RIMRUSH_CONTENT=" + apptest::quoted(content) +
                          " xvfb-run -a -s '-screen 0 540x960x24' " + apptest::quoted(RIMRUSH_BIN) +
                          " play --frames " + std::to_string(frames) + " --screenshot " + shot +
                          " --data-dir " + apptest::quoted((tmp_ / "data").string());
        return apptest::run(cmd, tmp_);
    }
    apptest::TempDir tmp_;
};

TEST_F(Screenshot, TheStartSceneShowsMoreThanABlankFrame) {
    apptest::Result r = play(RIMRUSH_CONTENT_DIR);
    ASSERT_EQ(r.code, 0) << r.err;
    Picture p;
    ASSERT_TRUE(load(tmp_ / "shot.png", p));
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);
    std::map<uint32_t, size_t> colours;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
        // Coarse colours, so a smooth gradient counts as one or two.
        uint32_t key = (p.rgba[i] >> 4) << 8 | (p.rgba[i + 1] >> 4) << 4 | (p.rgba[i + 2] >> 4);
        ++colours[key];
    }
    size_t most = 0;
    for (const auto& [c, n] : colours) most = std::max(most, n);
    EXPECT_GE(colours.size(), 20u) << "too few colours for a drawn scene";
    EXPECT_LT(static_cast<double>(most), 0.7 * static_cast<double>(p.width * p.height))
        << "one colour covers most of the frame";
}

// A scene with things at known places: the frame must show each where the scene puts it.
TEST_F(Screenshot, DrawsMeshesAndWidgetsWhereTheSceneSays) {
    apptest::writeFile(tmp_ / "content/build.json", R"({"scenes": ["scenes/layout"]})");
    apptest::writeFile(tmp_ / "content/scenes/layout.json", R"({"objects": [
      {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
       "components": [{"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": "#000000"}}]},
      {"id": "sun", "name": "Sun", "transform": {"rotation": [30, 20, 0]},
       "components": [{"type": "Light", "fields": {"type": "Directional"}}]},
      {"id": "box", "name": "Box", "transform": {"scale": [2, 2, 2]},
       "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer"}]},
      {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}]},
      {"id": "corner", "name": "Corner", "parent": "canvas", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                             "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}},
        {"type": "Image", "fields": {"color": "#00FF00"}}]},
      {"id": "half", "name": "Half", "parent": "canvas", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                             "sizeDelta": [200, 50]}},
        {"type": "Image", "fields": {"color": "#0000FF", "type": "Filled", "fillMethod": "Horizontal",
                                     "fillAmount": 0.5}}]}
    ]})");
    apptest::Result r = play((tmp_ / "content").string(), 10);
    ASSERT_EQ(r.code, 0) << r.err;
    Picture p;
    ASSERT_TRUE(load(tmp_ / "shot.png", p));
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    auto is = [&](int x, int y, int r, int g, int b) {
        const unsigned char* c = p.at(x, y);
        return std::abs(c[0] - r) < 8 && std::abs(c[1] - g) < 8 && std::abs(c[2] - b) < 8;
    };
    // The green square sits in the top left corner, and only there.
    EXPECT_TRUE(is(10, 10, 0, 255, 0));
    EXPECT_TRUE(is(95, 95, 0, 255, 0));
    EXPECT_FALSE(is(110, 50, 0, 255, 0));
    EXPECT_FALSE(is(10, 950, 0, 255, 0));
    // The bar in the bottom right shows the left half of its rectangle, which starts 200
    // pixels from the right edge.
    EXPECT_TRUE(is(400, 940, 0, 0, 255));
    EXPECT_FALSE(is(530, 940, 0, 0, 255));
    // The lit white box fills the middle; the background stays black around it.
    const unsigned char* mid = p.at(270, 480);
    EXPECT_GT(mid[0], 60);
    EXPECT_NEAR(mid[0], mid[1], 30);
    EXPECT_TRUE(is(20, 480, 0, 0, 0));
}

}  // namespace
