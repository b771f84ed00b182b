/*
 * Checks that steering keys become a pointer drag which the game reads like a finger. The fixture
 * drives the key steering with a bare game manager and looks at the input state after each step;
 * the last test plays a real level and compares where the car ends up. In both, steering must run
 * before the runtime's step, so that the step sees the pointer it injected. The level's state
 * decides whether a drag may exist at all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>

#include "app/engine_setup.h"
#include "app/input_access.h"
#include "app/key_steering.h"
#include "app/script_player.h"
#include "app/start_scene.h"
#include "game/flow/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/gui.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"

namespace {

using State = game::GameManager::GameState;

// A held steering key is a finger held down and moved by the same amount every frame;
// letting go, or the level not running, lifts it.
struct KeyDrag : ::testing::Test {
    // Declared before the runtime, so it is destroyed after it.
    rim::LogCapture log;
    rim::Runtime rt;
    game::GameManager* gm = nullptr;
    app::KeySteering keys;
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        rt.services().set<rim::PrefsStore>(std::make_shared<rim::MemoryPrefsStore>());
        rim::installInput(rt).injector().setScreenSize(540, 960);
        gm = rt.createScene("Level", 1).createObject("Rig").addComponent<game::GameManager>();
        // Set by hand because no level is loaded here; a drag is made only in this state.
        gm->currentGameState = State::level_started;
        rt.step(kFrame);  // the screen size takes effect
    }
    const rim::Input& input() { return rim::Input::of(rt); }
    // Direction is -1 for left, +1 for right and 0 for no key. After the step, input() shows the
    // result of this very frame.
    void frame(int direction) {
        keys.beforeFrame(rt, direction, kFrame);
        rt.step(kFrame);
    }
};

TEST_F(KeyDrag, AHeldKeyMovesThePointerSteadilyThatWay) {
    // The first frame only presses the pointer down, so movement is measured from the next one.
    frame(+1);
    ASSERT_TRUE(input().getMouseButtonDown(0));
    float x = input().mousePosition().x;
    for (int i = 0; i < 30; ++i) {
        frame(+1);
        ASSERT_TRUE(input().getMouseButton(0));
        EXPECT_NEAR(input().mouseDelta().x, app::KeySteering::kPixelsPerSecond * kFrame, 1e-3);
        EXPECT_EQ(input().mouseDelta().y, 0.0f);
    }
    EXPECT_GT(input().mousePosition().x, x);
    frame(0);
    EXPECT_TRUE(input().getMouseButtonUp(0));
    EXPECT_FALSE(keys.dragging());
}

TEST_F(KeyDrag, LeftMovesLeftAndTheDragStartsAgainBeforeTheEdge) {
    frame(-1);
    float lowest = input().mousePosition().x;
    int restarts = 0;
    // Ten seconds of holding, long enough for the pointer to run out of room and start again at
    // least once.
    for (int i = 0; i < 600; ++i) {
        frame(-1);
        // Lifting and pressing again take a frame each, and neither is a steady move to the left,
        // so both are left out of the movement checks.
        if (input().getMouseButtonUp(0)) continue;  // lifted for one frame
        if (input().getMouseButtonDown(0)) {
            ++restarts;
            continue;
        }
        ASSERT_TRUE(input().getMouseButton(0));
        EXPECT_LT(input().mouseDelta().x, 0.0f);
        lowest = std::min(lowest, input().mousePosition().x);
    }
    EXPECT_GE(restarts, 1);
    // A tenth of the 540-pixel width: the drag must restart before passing 54.
    EXPECT_GE(lowest, 540 * 0.1f);
}

TEST_F(KeyDrag, OnlyWhileTheLevelRuns) {
    for (State s : {State::game_idle, State::level_complete, State::level_failed}) {
        gm->currentGameState = s;
        frame(+1);
        EXPECT_FALSE(input().getMouseButton(0)) << static_cast<int>(s);
    }
    gm->currentGameState = State::level_started;
    // One frame to press and one to hold, so that a drag is under way when the state changes.
    frame(+1);
    frame(+1);
    gm->currentGameState = State::level_complete;
    frame(+1);
    EXPECT_TRUE(input().getMouseButtonUp(0)) << "the drag ends with the run";
}

// In a real level a held right key takes the car to the right and a left key to the
// left, through the game's own swipe steering; untouched it keeps to the middle.
TEST(KeySteeringInALevel, TheCarFollowsTheHeldKey) {
    ::setenv("RIMRUSH_CONTENT", RIMRUSH_CONTENT_DIR, 0);
    // Each call plays the level afresh with its own runtime and in-memory save. A run that cannot
    // be measured returns 1e9.
    auto carXAfter = [](rim::Key key) {
        rim::LogCapture quiet;
        rim::Runtime rt;
        app::EngineConfig config;
        config.memoryPrefs = true;
        if (!app::installEngine(rt, config)) return 1e9f;
        rim::InputInjector& in = app::injectorOf(rt);
        in.setScreenSize(540, 960);
        rim::Gui::setScreenSize(rt, {540.0f, 960.0f});
        app::beginAt(rt, app::resolveStartScene("level01"), 1.0f / 60.0f);
        app::ScriptPlayer script(app::parseInputScript("tap TAP TO PLAY\nwait 1\n", "s"));
        app::KeySteering keys;
        for (int frame = 0; frame < 60 * 3; ++frame) {
            script.beforeFrame(rt, 1.0f / 60.0f);
            // The key goes down one second in and is never released, so it is held for the
            // remaining 120 of 180 frames.
            if (frame == 60 && key != rim::Key::None) in.keyDown(key);
            keys.beforeFrame(rt, app::KeySteering::heldDirection(rim::Input::of(rt)), 1.0f / 60.0f);
            rt.step(1.0f / 60.0f);
        }
        game::GameManager* gm = game::GameManager::Instance.get();
        // The position counts only while the level is still running.
        if (!gm || gm->currentGameState != State::level_started || !gm->playerController)
            return 1e9f;
        return gm->playerController->sceneObject().transform().position().x;
    };
    float none = carXAfter(rim::Key::None);
    float right = carXAfter(rim::Key::RightArrow);
    float d = carXAfter(rim::Key::D);
    float left = carXAfter(rim::Key::LeftArrow);
    float a = carXAfter(rim::Key::A);
    // The untouched run is the baseline, so it is checked first: the car must be within 0.5 of the
    // middle, x = 0, before the others are compared with it.
    ASSERT_LT(std::fabs(none), 0.5f) << "the level did not run";
    EXPECT_GT(right, none + 1.5f);
    EXPECT_GT(d, none + 1.5f);
    EXPECT_LT(left, none - 1.5f);
    EXPECT_LT(a, none - 1.5f);
}

}  // namespace
