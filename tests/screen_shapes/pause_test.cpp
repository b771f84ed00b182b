/*
 * Exercises pausing in a real level through injected taps, keys and app-state changes. The Playing
 * fixture starts level 1 and steers the car before each of its cases; the others build their own
 * LevelWorld to pause on the start screen, lose focus or end the level. The checks read the pause
 * panel, game manager and swipe detector through static Instance handles, and the clock,
 * preferences, sound and haptics through the runtime. Injected input and state changes take effect
 * in a frame, so a step comes before their result is read.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/input_access.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_settings.h"
#include "game/run/run_services.h"
#include "game/run/swipe_detector.h"
#include "game/screens/pause_panel_control.h"
#include "game/screens/ui_controller.h"
#include "level_world.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_recorder.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/app_state.h"
#include "platform/core/log.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/services/haptics.h"
#include "platform/services/haptics_recorder.h"
#include "platform/ui/text.h"

namespace shapes {
namespace {

namespace fs = std::filesystem;

using game::PausePanelControl;

// Throwing makes a missing panel fail the test with a message, where a null dereference would end
// the whole run. The instance is looked up on each call, so no reference is held across a level
// reload.
PausePanelControl& pauser() {
    PausePanelControl* p = PausePanelControl::Instance.get();
    if (!p) throw std::runtime_error("no pause panel in the level");
    return *p;
}

bool panelShown(LevelWorld& w) {
    return w.find("PausePanel") != nullptr;
}

// Level 1 in play, the car under way and steered by a finger moving right.
struct Playing : testing::Test {
    // Declared before the world, so it is built first and destroyed last, and the capture spans
    // the level's loading and teardown.
    rim::LogCapture quiet;
    LevelWorld w{{540, 960}};
    float fingerX = 200;
    void SetUp() override {
        w.step(30);
        // Tapping this widget is what starts the level. If it is not shown, the assertion fails in
        // SetUp and the test body does not run.
        ASSERT_TRUE(w.tap("HandPanel"));
        steer(60);
    }
    // The finger goes down, moves right for the frames given, and lifts.
    void steer(int frames) {
        rim::InputInjector& in = app::injectorOf(w.rt());
        fingerX = 200;
        in.pointerMove({fingerX, 300});
        in.pointerDown({fingerX, 300});
        // The finger gains 3 pixels a frame, so 60 frames take it from x 200 to 380. The release
        // takes one more frame.
        for (int i = 0; i < frames; ++i) {
            fingerX += 3;
            in.pointerMove({fingerX, 300});
            w.step();
        }
        in.pointerUp({fingerX, 300});
        w.step();
    }
};

TEST_F(Playing, PauseStopsGameTimeAndTheCarAndResumeGoesOn) {
    ASSERT_TRUE(w.tap("PauseButton"));
    ASSERT_TRUE(pauser().isPaused);
    EXPECT_TRUE(panelShown(w));
    EXPECT_EQ(w.find("PauseButton"), nullptr) << "the control hides under its panel";
    const rim::Vec3 at = w.carPosition();
    // The position and both clocks are recorded after the pause. They are later compared for exact
    // equality, since a stopped clock adds nothing and needs no tolerance.
    const double gameTime = w.rt().time().timeAsDouble();
    const int64_t fixedSteps = w.rt().time().fixedStepCount();
    steer(120);  // 2 s of a moving finger
    EXPECT_EQ(w.carPosition().x, at.x);
    EXPECT_EQ(w.carPosition().y, at.y);
    EXPECT_EQ(w.carPosition().z, at.z);
    EXPECT_EQ(w.rt().time().timeAsDouble(), gameTime);
    EXPECT_EQ(w.rt().time().fixedStepCount(), fixedSteps);
    EXPECT_FALSE(game::SwipeDetector::Instance->isEnableSwipeControl) << "the finger is ignored";

    ASSERT_TRUE(w.tap("ResumeButton"));
    EXPECT_FALSE(pauser().isPaused);
    EXPECT_FALSE(panelShown(w));
    EXPECT_NE(w.find("PauseButton"), nullptr);
    EXPECT_TRUE(game::SwipeDetector::Instance->isEnableSwipeControl);
    EXPECT_EQ(w.rt().time().timeScale(), 1.0f);
    steer(60);
    EXPECT_GT(w.carPosition().z, at.z + 1.0f) << "the car drives on";
}

TEST_F(Playing, PlayingSoundsAreHeldWhilePaused) {
    rim::AudioSystem& sys = *rim::AudioSystem::of(w.rt());
    // A generated tone is registered as the clip, so the case needs no sound from the game's
    // content.
    sys.addClip("sounds/engine_test", rim::AudioClip::tone("engine_test", 220, 1.0f));
    rim::SceneObject& o = w.rt().activeScene()->createObject("EngineSound");
    auto* engine = o.addComponent<rim::AudioSource>();
    // Without this the source could start by itself; play() below is meant to be the only start.
    engine->setPlayOnAwake(false);
    // A looping sound does not run out, so when it stops playing the pause must be the cause.
    engine->setLoop(true);
    engine->setClip("sounds/engine_test");
    engine->play();
    ASSERT_TRUE(engine->isPlaying());
    auto& out = dynamic_cast<rim::AudioRecorder&>(sys.output());
    // Clearing drops the events recorded so far, which makes the pause event number 0. The exact
    // counts below also show that the button taps add no sound events of their own.
    out.clear();
    ASSERT_TRUE(w.tap("PauseButton"));
    EXPECT_FALSE(engine->isPlaying());
    ASSERT_EQ(out.events().size(), 1u);
    EXPECT_EQ(out.events()[0].kind, rim::AudioRecorder::Kind::Pause);
    ASSERT_TRUE(w.tap("ResumeButton"));
    EXPECT_TRUE(engine->isPlaying());
    ASSERT_EQ(out.events().size(), 2u);
    EXPECT_EQ(out.events()[1].kind, rim::AudioRecorder::Kind::Resume);
}

TEST_F(Playing, EscapeOpensAndClosesThePanel) {
    rim::InputInjector& in = app::injectorOf(w.rt());
    // Press and release fall in separate frames, and the key must be up again before the second
    // press can count as a new one.
    in.keyDown(rim::Key::Escape);
    w.step();
    in.keyUp(rim::Key::Escape);
    w.step();
    EXPECT_TRUE(pauser().isPaused);
    EXPECT_TRUE(panelShown(w));
    in.keyDown(rim::Key::Escape);
    w.step();
    in.keyUp(rim::Key::Escape);
    w.step();
    EXPECT_FALSE(pauser().isPaused);
}

TEST_F(Playing, RestartReloadsTheLevelAndLeavesTheStoredProgressAlone) {
    rim::PrefsStore& store = *w.rt().service<rim::PrefsStore>();
    const std::vector<rim::PrefsEntry> before = store.keys();
    const int level = w.rt().activeScene()->buildIndex();
    // Kept only to compare addresses. The reload replaces the manager, so this pointer must not be
    // dereferenced after the restart.
    const game::GameManager* oldManager = game::GameManager::Instance.get();
    ASSERT_TRUE(w.tap("PauseButton"));
    ASSERT_TRUE(w.tap("RestartButton"));
    w.step(5);
    ASSERT_NE(w.rt().activeScene(), nullptr);
    EXPECT_EQ(w.rt().activeScene()->buildIndex(), level);
    ASSERT_NE(game::GameManager::Instance.get(), nullptr);
    EXPECT_NE(game::GameManager::Instance.get(), oldManager) << "a fresh level";
    EXPECT_EQ(game::GameManager::Instance->currentGameState,
              game::GameManager::GameState::game_idle);
    EXPECT_EQ(w.rt().time().timeScale(), 1.0f) << "the new level does not stand still";
    EXPECT_LT(w.carPosition().z, 1.0f) << "back at the start";
    EXPECT_EQ(store.keys(), before);
}

TEST_F(Playing, SoundAndVibrationSwitchesAreStoredAndObeyed) {
    ASSERT_TRUE(w.tap("PauseButton"));
    rim::PrefsStore& store = *w.rt().service<rim::PrefsStore>();
    EXPECT_FALSE(store.hasKey("AudioMode"));
    EXPECT_TRUE(game::soundOn(w.rt())) << "on until switched off";
    ASSERT_TRUE(w.tap("SoundButton"));
    // The fallback of -1 tells a stored 0 from a key that is missing; before the first tap the key
    // does not exist, although sound counts as on.
    EXPECT_EQ(store.getInt("AudioMode", -1), 0);
    EXPECT_EQ(rim::AudioSystem::of(w.rt())->masterVolume(), 0.0f);
    ASSERT_NE(pauser().soundLabel.get(), nullptr);
    EXPECT_EQ(pauser().soundLabel->text(), "SOUND: OFF");
    ASSERT_TRUE(w.tap("SoundButton"));
    EXPECT_EQ(store.getInt("AudioMode", -1), 1);
    EXPECT_EQ(rim::AudioSystem::of(w.rt())->masterVolume(), 1.0f);

    // A cast to a reference throws if the service is not the recorder, which fails the test at
    // this point.
    auto& haptics = dynamic_cast<rim::HapticsRecorder&>(rim::Haptics::of(w.rt()));
    ASSERT_TRUE(w.tap("VibrationButton"));
    EXPECT_EQ(store.getInt("VibrationMode", -1), 0);
    // The count is taken after the switch, and the checks compare against it, so earlier entries
    // do not matter.
    size_t played = haptics.entries().size();
    game::haptic(w.rt(), rim::HapticPattern::HeavyImpact);
    EXPECT_EQ(haptics.entries().size(), played) << "vibration off plays nothing";
    ASSERT_TRUE(w.tap("VibrationButton"));
    game::haptic(w.rt(), rim::HapticPattern::HeavyImpact);
    // Exactly one more entry: the tap that switched vibration back on added none itself.
    EXPECT_EQ(haptics.entries().size(), played + 1);
}

TEST(PauseAtTheStart, ThePanelTakesTheTapsMeantForTheScreensBelow) {
    rim::LogCapture quiet;
    LevelWorld w({768, 1024});
    w.step(30);
    ASSERT_TRUE(w.tap("PauseButton"));
    // The play control spans the screen's middle band; its left end is beside the panel.
    rim::InputInjector& in = app::injectorOf(w.rt());
    // Raw pointer events are used because tap() aims at a named widget, while this press must land
    // beside the panel: x 20 is near the left edge and y 512 is half of 1024.
    in.pointerMove({20, 512});
    in.pointerDown({20, 512});
    w.step();
    in.pointerUp({20, 512});
    w.step();
    EXPECT_TRUE(pauser().isPaused);
    EXPECT_EQ(game::GameManager::Instance->currentGameState,
              game::GameManager::GameState::game_idle);
    ASSERT_TRUE(w.tap("ResumeButton"));
    // Resuming during play turns swipe control on; here it has to stay off until the tap on
    // HandPanel starts the level.
    EXPECT_FALSE(game::SwipeDetector::Instance->isEnableSwipeControl)
        << "resuming the start screen does not start the level";
    ASSERT_TRUE(w.tap("HandPanel"));
    EXPECT_EQ(game::GameManager::Instance->currentGameState,
              game::GameManager::GameState::level_started);
}

// Focus loss and hiding, as the desktop window and a browser page report them.
TEST(Interruption, FocusLossPausesAndTheProgressIsOnDisk) {
    rim::LogCapture quiet;
    // The process id keeps test processes running at the same time out of each other's files, and
    // the removal below clears anything left under the same name.
    fs::path data = fs::temp_directory_path() / ("rimrush-focus-" + std::to_string(::getpid()));
    fs::remove_all(data);
    {
        // The world lives in an inner block so that it is destroyed before its data directory is
        // deleted.
        LevelWorld w({960, 540}, data);
        w.step(30);
        ASSERT_TRUE(w.tap("HandPanel"));
        w.step(60);
        rim::PrefsStore& store = *w.rt().service<rim::PrefsStore>();
        // The stored 0 differs from the fallback of -1 used when reading it back, so a missing key
        // cannot pass for a saved one.
        store.setInt("VibrationMode", 0);  // a setting changed during the level
        rim::AppState* app = rim::AppState::of(w.rt());
        ASSERT_NE(app, nullptr);
        app->setFocused(false);
        w.step();
        EXPECT_TRUE(pauser().isPaused);
        EXPECT_TRUE(panelShown(w));
        // Saved: a second reader of the same file, as after the process is killed in the
        // background, finds everything the game has stored.
        rim::SqlitePrefsStore reopened(data / "prefs.db");
        EXPECT_EQ(reopened.keys(), store.keys());
        EXPECT_EQ(reopened.getInt("VibrationMode", -1), 0);
        // Coming back leaves the panel up until the player resumes.
        app->setFocused(true);
        w.step(10);
        EXPECT_TRUE(pauser().isPaused);
        ASSERT_TRUE(w.tap("ResumeButton"));
        EXPECT_FALSE(pauser().isPaused);
        // A lost focus and its return within one frame still pause.
        app->setHidden(true);
        // No frame runs between the two calls, so the next step finds the same state as before.
        // The pause has to come from the change having been noted, not from the state at that
        // moment.
        app->setHidden(false);
        w.step();
        EXPECT_TRUE(pauser().isPaused);
    }
    fs::remove_all(data);
}

TEST(Interruption, AfterTheLevelEndsNothingPauses) {
    rim::LogCapture quiet;
    LevelWorld w({540, 960});
    w.step(30);
    ASSERT_TRUE(w.tap("HandPanel"));
    // The failure is triggered directly, so the case does not depend on how the car drives.
    game::GameManager::Instance->Execute_LevelFailedActions();
    w.step(2);
    EXPECT_EQ(w.find("PauseButton"), nullptr);
    rim::AppState::of(w.rt())->setFocused(false);
    w.step();
    EXPECT_FALSE(pauser().isPaused) << "a restart would replay a level already decided";
}

}  // namespace
}  // namespace shapes
