/*
 * Loads level 1 at each size in kSizes and compares the screen rectangles of named widgets with
 * the screen's edges and with the box the car covers. Each parameterised case builds its own
 * LevelWorld, steps it until the wanted screen is up and hands it to a checking helper or measures
 * a widget itself. Panels and play are reached through taps or UiController triggers. A separate
 * case resizes a running world and expects the new layout after a single frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/screens/ui_controller.h"
#include "level_world.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace shapes {
namespace {

// The comparisons are strict, so boxes that only share an edge do not overlap: one spanning x 0 to
// 10 and one starting at x 10 fail on 10 < 10.
bool overlaps(const rim::Rect& a, const rim::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The casts drop fractions, so a failure by less than a pixel can look like a fit in the message.
std::string describe(const rim::Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ") " +
           std::to_string(int(r.width)) + "x" + std::to_string(int(r.height));
}

// Every named widget that shows is inside the screen and clear of the car.
void expectClear(LevelWorld& w, Size size, const std::vector<const char*>& names) {
    rim::Rect car = carScreenBox(w.rt());
    // carScreenBox gives an empty rectangle when there is no camera or car, and the overlap checks
    // below would then prove nothing. The assertion leaves this helper only; the calling test goes
    // on.
    ASSERT_GT(car.width, 0) << "the car is not in view";
    // On a 540 x 960 screen s is 540, so the car's box must be between 64.8 and 243 pixels wide.
    const float s = static_cast<float>(std::min(size.w, size.h));
    // The car itself reads the same on every screen: a similar share of the shorter side.
    EXPECT_LT(car.width, 0.45f * s) << "car box " << describe(car);
    EXPECT_GT(car.width, 0.12f * s) << "car box " << describe(car);
    for (const char* name : names) {
        rim::SceneObject* o = w.find(name);
        if (!o) {
            // A missing widget is recorded and skipped, so the rest of the list is still checked.
            ADD_FAILURE() << name << " does not show";
            continue;
        }
        rim::Rect r = screenRect(*o);
        EXPECT_GE(r.x, 0) << name << " " << describe(r);
        EXPECT_GE(r.y, 0) << name << " " << describe(r);
        EXPECT_LE(r.x + r.width, size.w + 0.5f) << name << " " << describe(r);
        EXPECT_LE(r.y + r.height, size.h + 0.5f) << name << " " << describe(r);
        EXPECT_FALSE(overlaps(r, car))
            << name << " " << describe(r) << " covers the car " << describe(car);
    }
}

class HudFitTest : public testing::TestWithParam<Size> {};

TEST_P(HudFitTest, TheHudStaysOnScreenAndOffTheCarAtStartAndInPlay) {
    Size size = GetParam();
    LevelWorld w(size);
    w.step(30);
    {
        SCOPED_TRACE("start screen");
        expectClear(w, size,
                    {"LevelText", "ProgressBar", "MoneyDisplay", "PauseButton", "SmashPowerButton",
                     "MaxWallButton"});
    }
    ASSERT_NE(game::UiController::Instance.get(), nullptr);
    game::UiController::Instance->OnTrigger_PlayGame();
    w.step(120);
    {
        SCOPED_TRACE("in play");
        expectClear(w, size, {"LevelText", "ProgressBar", "PauseButton", "CollectablePanel"});
    }
}

TEST_P(HudFitTest, TheHudScalesByTheShorterSide) {
    Size size = GetParam();
    LevelWorld w(size);
    w.step(2);
    rim::SceneObject* button = w.find("PauseButton");
    ASSERT_NE(button, nullptr);
    // 110 units of a 1080 x 1920 layout, turned for landscape; a tablet too square for it
    // scales by its longer side.
    float shorter = static_cast<float>(std::min(size.w, size.h));
    float longer = static_cast<float>(std::max(size.w, size.h));
    // For 1920 x 1080 both ratios are 1 and the button is 110 pixels wide. For 768 x 1024 they are
    // 0.711 and 0.533; the smaller wins and the button is about 58.7 pixels wide.
    float scale = std::min(shorter / 1080.0f, longer / 1920.0f);
    EXPECT_NEAR(screenRect(*button).width, 110.0f * scale, 0.5f);
    // Sizes of exactly 16:9 pass this test too; of the sizes in kSizes only 768 x 1024, with a
    // ratio of 1.33, skips the check.
    if (longer / shorter >= 1920.0f / 1080.0f) {
        EXPECT_NEAR(scale, shorter / 1080.0f, 1e-6f) << "phones and wide windows";
    }
}

// Every drawn widget under the named object lies on the screen.
void expectInside(LevelWorld& w, Size size, const char* name) {
    rim::SceneObject* root = w.find(name);
    ASSERT_NE(root, nullptr) << name << " does not show";
    for (rim::Graphic* g : root->getComponentsInChildren<rim::Graphic>()) {
        // Fully transparent widgets draw nothing, so they may lie off the screen.
        if (g->alpha() <= 0.0f) continue;
        rim::Rect r = g->rectTransform().worldRect();
        SCOPED_TRACE(std::string(name) + "/" + std::string(g->sceneObject().name()) + " " +
                     describe(r));
        EXPECT_GE(r.x, -0.5f);
        EXPECT_GE(r.y, -0.5f);
        EXPECT_LE(r.x + r.width, size.w + 0.5f);
        EXPECT_LE(r.y + r.height, size.h + 0.5f);
    }
}

TEST_P(HudFitTest, ThePanelsFitTheScreen) {
    Size size = GetParam();
    LevelWorld w(size);
    w.step(30);
    ASSERT_TRUE(w.tap("PauseButton"));
    expectInside(w, size, "PausePanel");
    ASSERT_TRUE(w.tap("ResumeButton"));
    // Resuming only closes the pause panel, so play still has to be started before the level can
    // be completed.
    game::UiController::Instance->OnTrigger_PlayGame();
    w.step(10);
    game::UiController::Instance->OnTrigger_LevelComplete();
    // 170 frames are about 2.8 s of game time, which leaves room for the panel to appear.
    w.step(170);
    expectInside(w, size, "LevelCompletePanel");
}

INSTANTIATE_TEST_SUITE_P(Screens, HudFitTest, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<Size>& info) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // plain "x" between the numbers.
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

// Resizing lays the HUD and the view out again in the next frame.
TEST(Resize, ReLaysTheHudAndTheViewAtOnce) {
    LevelWorld w({540, 960});
    w.step(5);
    rim::SceneObject* button = w.find("PauseButton");
    ASSERT_NE(button, nullptr);
    w.resize({1920, 1080});
    w.step(1);
    rim::Rect r = screenRect(*button);
    EXPECT_NEAR(r.width, 110.0f, 0.5f);
    // Screen y grows upwards here, so the button's top edge at 1040 lies 40 below the top of a
    // 1080-high screen.
    EXPECT_NEAR(r.y + r.height, 1080.0f - 40.0f, 0.5f) << "still in the top-left corner";
    rim::Camera* cam = rim::Camera::main(w.rt());
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->aspect(), 1920.0f / 1080.0f, 1e-4f);
}

}  // namespace
}  // namespace shapes
