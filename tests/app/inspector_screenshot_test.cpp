// The inspector opens in the real window under Xvfb: its picture holds the window with the
// object tree and the selected object's components (their enabled boxes ticked).
#include <gtest/gtest.h>

#include <stb_image.h>

#include "app_test_support.h"

namespace {

struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Pixels within `tolerance` of the colour in the rectangle [x0, x1) x [y0, y1).
    int count(int r, int g, int b, int x0, int y0, int x1, int y1, int tolerance = 6) const {
        int n = 0;
        for (int y = y0; y < y1 && y < height; ++y)
            for (int x = x0; x < x1 && x < width; ++x) {
                const unsigned char* c = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                n += std::abs(c[0] - r) <= tolerance && std::abs(c[1] - g) <= tolerance &&
                     std::abs(c[2] - b) <= tolerance;
            }
        return n;
    }
};

class InspectorShot : public testing::Test {
protected:
    void SetUp() override {
        if (!apptest::onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    }
    Shot play(const std::string& extra, int frames = 20) {
        std::string cmd = "RIMRUSH_CONTENT=" + apptest::quoted(RIMRUSH_CONTENT_DIR) +
                          " xvfb-run -a -s '-screen 0 540x960x24' " + apptest::quoted(RIMRUSH_BIN) +
                          " play --scene toolkit_showcase --frames " + std::to_string(frames) +
                          " --fixed-step --screenshot " +
                          apptest::quoted((tmp_ / "shot.png").string()) + " --data-dir " +
                          apptest::quoted((tmp_ / "data").string()) + " " + extra;
        apptest::Result r = apptest::run(cmd, tmp_);
        EXPECT_EQ(r.code, 0) << r.err;
        err = r.err;
        Shot s;
        int n = 0;
        unsigned char* data =
            stbi_load((tmp_ / "shot.png").string().c_str(), &s.width, &s.height, &n, 4);
        if (!data) return s;
        s.rgba.assign(data, data + static_cast<size_t>(s.width) * s.height * 4);
        stbi_image_free(data);
        return s;
    }
    apptest::TempDir tmp_;
    std::string err;
};

// Dear ImGui's dark style: the focused title bar and the tick of a checkbox.
constexpr int kTitle[3] = {41, 74, 122};
constexpr int kTick[3] = {66, 150, 250};

TEST_F(InspectorShot, ShowsTheTreeAndTheSelectedObjectsComponents) {
    Shot with = play("--inspect 'Timer listener'");
    ASSERT_EQ(with.width, 540);
    // The title bar across the top of the left part.
    EXPECT_GT(with.count(kTitle[0], kTitle[1], kTitle[2], 0, 0, 300, 20), 3000);
    // Ticks: the object's active box and each of its three components' enabled boxes, in
    // the Selected section below the tree.
    int ticks = with.count(kTick[0], kTick[1], kTick[2], 0, 240, 330, 700, 10);
    EXPECT_GT(ticks, 4 * 20) << ticks
                             << " tick pixels: too few ticked boxes for an object and its "
                                "components";
    EXPECT_EQ(err.find("no object of that name"), std::string::npos) << err;

    Shot without = play("");
    EXPECT_EQ(without.count(kTitle[0], kTitle[1], kTitle[2], 0, 0, 300, 20), 0);
    EXPECT_EQ(without.count(kTick[0], kTick[1], kTick[2], 0, 240, 330, 700, 10), 0);
}

TEST_F(InspectorShot, AnUnknownObjectNameIsReported) {
    play("--inspect 'No such object'", 70);
    EXPECT_NE(err.find("--inspect No such object: no object of that name"), std::string::npos)
        << err;
}

}  // namespace
