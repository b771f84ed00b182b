// The input showcase in content/ loads as the program loads it and behaves as its header
// says, played by a scripted mouse and by fingers.
#include <gtest/gtest.h>

#include "app/engine_setup.h"
#include "app/input_script.h"
#include "app/script_player.h"
#include "app/start_scene.h"
#include "platform/core/gui.h"
#include "platform/core/scenes/asset_database.h"
#include "tests/toolkit_input/input_world.h"

namespace quorvel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A headless run of scenes/input_showcase on the window's default 540 x 960 pixels, where
// the orthographic camera shows 50 pixels a world unit around the screen's centre.
class ShowcaseRun {
public:
    ShowcaseRun() {
        app::EngineConfig cfg;
        cfg.memoryPrefs = true;
        ok = app::installEngine(rt, cfg);
        if (!ok) return;
        rim::Input& input = rim::installInput(rt);
        input.setScreenSize(540, 960);
        rim::Gui::setScreenSize(rt, {540, 960});
        app::StartScene start = app::resolveStartScene("input_showcase");
        ok = start.error == 0;
        if (ok) app::beginAt(rt, start, kFrame);
    }

    // Plays a script to its end.
    void play(const std::string& script) {
        app::ScriptPlayer player(app::parseInputScript(script, "showcase.txt"));
        for (int i = 0; i < 60 * 60 && !player.finished() && !player.quitRequested(); ++i) {
            player.beforeFrame(rt, kFrame);
            rt.step(kFrame);
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.step(kFrame);
    }
    rim::InputInjector& fingers() { return rim::installInput(rt).injector(); }
    bool active(std::string_view name) {
        rim::SceneObject* o = find(name);
        return o && o->activeInHierarchy();
    }
    rim::SceneObject* find(std::string_view name) {
        rim::SceneObject* found = nullptr;
        rt.forEachObject([&](rim::SceneObject& o) {
            if (!found && o.name() == name) found = &o;
        });
        return found;
    }
    // A child of a named object, by name, active or not.
    bool childActive(std::string_view parent, std::string_view child) {
        rim::SceneObject* p = find(parent);
        rim::Transform* t = p ? p->transform().find(child) : nullptr;
        return t && t->sceneObject().activeInHierarchy();
    }
    template <class V>
    V* variable(const char* path) {
        return rim::AssetDatabase::of(rt).load<V>(path);
    }
    float ballX() { return find("Ball")->transform().position().x; }
    float ballY() { return find("Ball")->transform().position().y; }

    rim::LogCapture log;
    rim::Runtime rt;
    bool ok = false;
};

// The token's path runs right and then under the red strip, onto the goal.
constexpr const char* kDeliver = R"(
wait 0.3
press 75 780
move 85 765
move 95 750
move 140 745
move 200 722
move 260 720
move 320 720
move 380 722
move 420 740
move 450 770
move 465 780
wait 0.2
release
wait 0.3
)";
constexpr const char* kSwipes = R"(
swipe -200 0.25
wait 0.3
press 100 560
move 100 600
move 100 640
move 100 680
release
wait 0.3
)";
// The stick's background is 150 pixels wide: 75 to the right is its edge.
constexpr const char* kHoldRight = R"(
press 270 100
move 300 100
move 345 100
wait 1
)";
constexpr const char* kTaps = R"(
release
wait 0.3
tap Cube A
wait 0.3
tap Cube B
wait 0.3
tap Cube C
wait 0.5
quit
)";

TEST(InputShowcase, ScriptedMouseDeliversSwipesRollsAndTaps) {
    ShowcaseRun run;
    ASSERT_TRUE(run.ok) << run.log.joined();
    run.frames(5);
    ASSERT_NE(run.find("Ball"), nullptr);
    const float ballStart = run.ballX();
    EXPECT_FALSE(run.active("Delivered token"));

    // The token went round the strip and was delivered.
    run.play(kDeliver);
    auto* complete = run.variable<Var_Boolean>("input_showcase/drag_complete");
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->Value);
    EXPECT_TRUE(run.active("Delivered token"));
    EXPECT_FALSE(run.active("Token"));
    EXPECT_TRUE(run.active("Delivered"));
    EXPECT_FALSE(run.active("Spoiled"));
    EXPECT_FALSE(run.active("Carrying"));

    // Swiped left and up: those arrows are lit (the token's drag lit "right").
    run.play(kSwipes);
    EXPECT_TRUE(run.childActive("Arrow left", "Lit"));
    EXPECT_TRUE(run.childActive("Arrow up", "Lit"));
    EXPECT_TRUE(run.childActive("Arrow right", "Lit"));
    EXPECT_FALSE(run.childActive("Arrow down", "Lit"));

    // Held right: the stick leans fully right, the right push is on and the drag meter
    // shows 1.5 units to the right (two segments).
    run.play(kHoldRight);
    EXPECT_TRUE(run.variable<Var_Boolean>("input_showcase/joy_down")->Value);
    EXPECT_NEAR(run.variable<Var_Float>("input_showcase/joy_h")->Value, 1.0f, 1e-4f);
    EXPECT_TRUE(run.active("Push right"));
    EXPECT_FALSE(run.active("Push left"));
    EXPECT_NEAR(run.variable<Var_Float>("input_showcase/drag_h")->Value, -1.5f, 1e-3f);
    EXPECT_TRUE(run.childActive("Segment R0", "Lit"));
    EXPECT_TRUE(run.childActive("Segment R1", "Lit"));
    EXPECT_FALSE(run.childActive("Segment R2", "Lit"));
    EXPECT_FALSE(run.childActive("Segment L0", "Lit"));

    // Released and tapped: the ball rolled right, the stick rests, two cubes are lit and
    // the one behind the glass wall was blocked.
    run.play(kTaps);
    EXPECT_GT(run.ballX() - ballStart, 1.0f);
    EXPECT_FALSE(run.variable<Var_Boolean>("input_showcase/joy_down")->Value);
    EXPECT_EQ(run.variable<Var_Float>("input_showcase/joy_h")->Value, 0);
    EXPECT_FALSE(run.active("Push right"));
    EXPECT_TRUE(run.childActive("Cube A", "Lit"));
    EXPECT_TRUE(run.childActive("Cube B", "Lit"));
    EXPECT_FALSE(run.childActive("Cube C", "Lit"));
    EXPECT_EQ(run.variable<Var_Float>("input_showcase/drag_h")->Value, 0);
    EXPECT_FALSE(run.childActive("Segment R0", "Lit"));

    // Reset puts the token back.
    run.play("tap Reset\nwait 0.2\n");
    EXPECT_TRUE(run.active("Token"));
    EXPECT_FALSE(run.active("Delivered token"));
    EXPECT_FALSE(run.childActive("Cube A", "Lit"));
    EXPECT_FALSE(complete->Value);

    EXPECT_EQ(run.log.errorCount(), 0u) << run.log.joined();
    EXPECT_EQ(run.log.count(rim::LogLevel::Warning), 0u) << run.log.joined();
}

// On a touch screen: a finger that crosses the red strip spoils the drag, finger taps
// answer on the 2D sprite and the interface item, and the stick follows a finger.
TEST(InputShowcase, PlaysWithTouch) {
    ShowcaseRun run;
    ASSERT_TRUE(run.ok) << run.log.joined();
    run.frames(5);
    rim::InputInjector& f = run.fingers();

    f.touchBegin(1, {75, 780});
    run.frames(1);
    for (int i = 1; i <= 20; ++i) {
        f.touchMove(1, {75.0f + 19.5f * i, 780});
        run.frames(1);
    }
    f.touchEnd(1, {465, 780});
    run.frames(10);
    EXPECT_TRUE(run.active("Spoiled"));
    EXPECT_FALSE(run.active("Delivered"));
    EXPECT_TRUE(run.active("Token"));

    // Sprite A (purple) answers, sprite B (grey, another layer) does not.
    f.touchBegin(2, {170, 480 - 2.1f * 50});
    run.frames(1);
    f.touchEnd(2, {170, 480 - 2.1f * 50});
    run.frames(10);
    EXPECT_TRUE(run.childActive("Sprite A", "Lit"));

    // "Hold me" is lit while the finger stays on it.
    const rim::Vec2 hold{145, 480 - 4.2f * 50};
    f.touchBegin(3, hold);
    run.frames(3);
    EXPECT_TRUE(run.childActive("Hold item", "Lit"));
    f.touchEnd(3, hold);
    run.frames(3);
    EXPECT_FALSE(run.childActive("Hold item", "Lit"));
    f.touchBegin(4, {395, 480 - 4.2f * 50});
    run.frames(1);
    f.touchEnd(4, {395, 480 - 4.2f * 50});
    run.frames(3);
    EXPECT_FALSE(run.childActive("Switched-off item", "Lit"));

    // The stick pushed up rolls the ball up.
    const float y0 = run.ballY();
    f.touchBegin(5, {270, 100});
    run.frames(1);
    for (int i = 1; i <= 3; ++i) {
        f.touchMove(5, {270, 100.0f + 25 * i});
        run.frames(1);
    }
    run.frames(45);
    EXPECT_GT(run.variable<Var_Float>("input_showcase/joy_v")->Value, 0.9f);
    EXPECT_GT(run.ballY() - y0, 0.5f);
    f.touchEnd(5, {270, 175});
    run.frames(2);
    EXPECT_EQ(run.variable<Var_Float>("input_showcase/joy_v")->Value, 0);

    EXPECT_EQ(run.log.errorCount(), 0u) << run.log.joined();
}

}  // namespace
}  // namespace quorvel
