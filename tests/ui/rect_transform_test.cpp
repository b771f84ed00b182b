/*
 * Checks how anchors, pivot, size and position become a screen rectangle, and how canvas scaling,
 * fill amount and alpha behave. Most tests build a fresh UI world, set layout values on one widget
 * and compare its world rectangle with numbers worked out by hand. Rectangles are given by their
 * lower-left corner and size, with y pointing up. Where the screen size changes, a step must run
 * before the layout is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "ui_world.h"

namespace rim {
namespace {

using testing::UiWorld;

// Allows a thousandth of a unit on each value, since the rectangles come from float sums. The
// label names the failing case.
void expectRect(Rect got, Rect want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

TEST(RectTransform, AnchorsPivotAndPositionPlaceTheRectangleOnScreen) {
    // The pivot lands at the anchor point plus the position, and the rectangle extends around it.
    // For "centred", the anchor (540, 960) plus (100, 50) gives (640, 1010), and taking off half
    // of 200 x 100 puts the corner at (540, 960). With split anchors the size is added to the span
    // between them: 1080 - 20 = 1060 wide.
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect screen;
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {200, 100},
         {540, 960, 200, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {100, 50},
         {1080 - 105, 1920 - 55, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {10, 20, 1060, 1880}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}, {0, 30, 1080, 100}},
    };
    for (const Case& c : cases) {
        UiWorld w;
        SceneObject& o = w.create(c.what, {}, w.canvasObject);
        auto& r = w.add<RectTransform>(o);
        r.setAnchorMin(c.anchorMin);
        r.setAnchorMax(c.anchorMax);
        r.setPivot(c.pivot);
        r.setSizeDelta(c.size);
        r.setAnchoredPosition(c.position);
        expectRect(r.worldRect(), c.screen, c.what);
        // Reading the position back must give exactly the value set, whatever the anchors and
        // pivot.
        EXPECT_EQ(r.anchoredPosition(), c.position) << c.what;
    }
}

TEST(RectTransform, TransformAndAnchoredPositionStayInStep) {
    UiWorld w;
    Image& img = w.image("box", {0, 0}, {100, 100});
    RectTransform& r = img.rectTransform();
    r.setAnchorMin({0, 0});
    r.setAnchorMax({0, 0});
    // The canvas's pivot is its centre, so the bottom-left anchor sits at (-540, -960).
    EXPECT_EQ(img.transform().localPosition(), Vec3(-540, -960, 0));
    // Moving the transform directly must show up in the anchored position: -500 + 540 = 40 and
    // -900 + 960 = 60.
    img.transform().setLocalPosition({-500, -900, 3});
    EXPECT_EQ(r.anchoredPosition(), Vec2(40, 60));
    // The reverse direction changes x and y only. The depth of 3 set through the transform must
    // survive.
    r.setAnchoredPosition({1, 2});
    EXPECT_EQ(img.transform().localPosition(), Vec3(-539, -958, 3));
}

TEST(RectTransform, AResizedParentKeepsChildrenOnTheirAnchors) {
    UiWorld w;
    Image& corner = w.image("corner", {-10, -10}, {50, 50});
    RectTransform& r = corner.rectTransform();
    r.setAnchorMin({1, 1});
    r.setAnchorMax({1, 1});
    r.setPivot({1, 1});
    // The new size reaches the canvas during the next step. The corner widget then ends 10 units
    // inside the new top-right corner, so its left edge is 720 - 10 - 50 = 660.
    w.input.injector().setScreenSize(720, 1280);
    w.step();
    expectRect(r.worldRect(), {720 - 60, 1280 - 60, 50, 50}, "after resize");
    EXPECT_EQ(r.anchoredPosition(), Vec2(-10, -10));
}

TEST(RectTransform, OffsetsEditTheEdges) {
    UiWorld w;
    SceneObject& o = w.create("bar", {}, w.canvasObject);
    auto& r = w.add<RectTransform>(o);
    r.setAnchorMin({0, 0});
    r.setAnchorMax({1, 1});
    // The minimum offset runs from the lower-left anchor to the lower-left corner, and the maximum
    // from the upper-right anchor to the upper-right corner, so negative values there pull the
    // edge inwards. The width is 1080 - 10 - 30 = 1040.
    r.setOffsetMin({10, 20});
    r.setOffsetMax({-30, -40});
    expectRect(r.worldRect(), {10, 20, 1080 - 40, 1920 - 60}, "offsets");
    EXPECT_EQ(r.offsetMin(), Vec2(10, 20));
    EXPECT_EQ(r.offsetMax(), Vec2(-30, -40));
}

TEST(RectTransform, ClonesKeepTheirAnchoredPositionUnderANewParent) {
    UiWorld w;
    Image& panel = w.image("panel", {0, 0}, {400, 400});
    Image& popup = w.image("popup", {25, 75}, {10, 10});
    // The panel is centred on the canvas, so a clone that keeps its offset of 25 from the new
    // parent has its centre at x = 565.
    SceneObject& copy = w.runtime().instantiate(popup.sceneObject(), &panel.transform(), false);
    auto* r = copy.getComponent<RectTransform>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->anchoredPosition(), Vec2(25, 75));
    EXPECT_NEAR(r->worldRect().center().x, 540 + 25, 1e-3f);
}

TEST(CanvasScaler, ScalesAReferenceLayoutToTheScreen) {
    // With a match of 0 the width ratio decides, with 1 the height ratio, and values between blend
    // the two on a log scale. For 1080 x 3840 the ratios are 1 and 2, so halfway gives the square
    // root of 2.
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{540, 960}, 0, 0.5f},
        {{1080, 1920}, 0.5f, 1.0f},
        {{2160, 1920}, 1, 1.0f},    // matching the height ignores the width
        {{2160, 960}, 0.5f, 1.0f},  // double width, half height cancel on a log scale
        {{1080, 3840}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        UiWorld w;
        auto& scaler = w.add<CanvasScaler>(*w.canvasObject);
        scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1080, 1920};
        scaler.matchWidthOrHeight = c.match;
        w.input.setScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        w.step();
        EXPECT_NEAR(w.canvas->scaleFactor(), c.scale, 1e-4f);
        Image& img = w.image("box", {0, 0}, {100, 100});
        EXPECT_NEAR(img.rectTransform().worldRect().width, 100 * c.scale, 1e-3f);
        // The canvas measures itself in layout units, not pixels: a 540 pixel screen at scale 0.5
        // is 1080 units wide.
        EXPECT_NEAR(w.canvas->rectTransform().size().x, c.screen.x / c.scale, 1e-2f);
    }
}

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    // NaN needs its own case because every ordered comparison with it is false, so a simple clamp
    // could let it through. It must read back as 0.
    struct Case {
        float set, read;
    } cases[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    UiWorld w;
    Image& img = w.image("bar", {0, 0}, {10, 10});
    for (const Case& c : cases) {
        img.setFillAmount(c.set);
        EXPECT_EQ(img.fillAmount(), c.read) << c.set;
    }
}

TEST(Graphic, AlphaFollowsTheColourAndEnclosingGroups) {
    UiWorld w;
    Image& img = w.image("img", {0, 0}, {10, 10});
    img.setColor({1, 0, 0, 0.5f});
    // This replaces the alpha of 0.5 rather than multiplying it, and leaves red, green and blue
    // alone.
    img.setAlpha(0.8f);
    EXPECT_EQ(img.color(), Color(1, 0, 0, 0.8f));
    auto& group = w.add<CanvasGroup>(*w.canvasObject);
    group.setAlpha(0.5f);
    // The drawn alpha is the image's own times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(img.drawColor().a, 0.4f, 1e-6f);
}

}  // namespace
}  // namespace rim
