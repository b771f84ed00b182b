/*
 * Pausing takes a snapshot of the time scale, the steering switch and the sounds then playing, and
 * stops them; release() puts the snapshot back, and both resuming and restarting go through it.
 * update() drives this from the app's interruption count and the Escape key, and the registered
 * operations reach the same methods by name. isPaused guards the pair: pausing does nothing while
 * it is set, releasing does nothing while it is clear. The sound and vibration switches work apart
 * from the pause state.
 */
#include "game/screens/pause_panel_control.h"

#include "game/flow/game_manager.h"
#include "game/flow/level_roles.h"
#include "game/flow/load_scene_controller.h"
#include "game/flow/player_settings.h"
#include "game/flow/single_instance.h"
#include "game/screens/ui_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app_state.h"
#include "platform/core/log.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace game {

RIM_REGISTER(PausePanelControl, rim::Component, "PausePanelControl") {
    t.field("pauseButton", &PausePanelControl::pauseButton);
    t.field("pausePanel", &PausePanelControl::pausePanel);
    t.field("soundLabel", &PausePanelControl::soundLabel);
    t.field("vibrationLabel", &PausePanelControl::vibrationLabel);
    t.hidden("isPaused", &PausePanelControl::isPaused);
    t.op("OnTrigger_PauseGame", &PausePanelControl::OnTrigger_PauseGame);
    t.op("OnTrigger_ResumeGame", &PausePanelControl::OnTrigger_ResumeGame);
    t.op("OnTrigger_RestartLevel", &PausePanelControl::OnTrigger_RestartLevel);
    t.op("OnTrigger_SwitchSound", &PausePanelControl::OnTrigger_SwitchSound);
    t.op("OnTrigger_SwitchVibration", &PausePanelControl::OnTrigger_SwitchVibration);
}

void PausePanelControl::awake() {
    Instance = this;
    heldSounds.reserve(8);
    // Interruptions before this level are not this level's.
    if (const rim::AppState* app = rim::AppState::of(runtime()))
        seenInterruptions = app->interruptions();
}

void PausePanelControl::onEnable() {
    if (pausePanel) pausePanel->setActive(false);
    applySound(runtime());
    showSettings();
}

bool PausePanelControl::canPause() const {
    // Once the level is won or lost its outcome is stored: a restart then would replay a
    // level the sequence has moved past.
    GameManager* gm = GameManager::Instance.get();
    // With no game manager there is no stored outcome to protect, so a level played on its own can
    // be paused at any time.
    if (!gm) return true;
    return gm->currentGameState == GameManager::GameState::game_idle ||
           gm->currentGameState == GameManager::GameState::level_started;
}

void PausePanelControl::update() {
    rim::Runtime& rt = runtime();
    if (const rim::AppState* app = rim::AppState::of(rt);
        app && app->interruptions() != seenInterruptions) {
        // Taken over even when no pause follows, so an interruption after the level has ended is
        // not acted on in a later frame. Several interruptions between two frames count as one
        // change.
        seenInterruptions = app->interruptions();
        // Everything stored reaches the disk when it is written; the run itself waits here
        // for the player to come back.
        if (!isPaused && canPause()) OnTrigger_PauseGame();
    }
    if (rim::Input::of(rt).getKeyDown(rim::Key::Escape)) {
        if (isPaused)
            OnTrigger_ResumeGame();
        else
            OnTrigger_PauseGame();
    }
    if (pauseButton) {
        bool show = !isPaused && canPause();
        // Compared first so that setActive is called just on a change. The button also vanishes
        // here once canPause() turns false at the end of the level.
        if (pauseButton->activeSelf() != show) pauseButton->setActive(show);
    }
}

void PausePanelControl::OnTrigger_PauseGame() {
    // A second pause would read the frozen scale: timeScaleBefore would become 0, and resuming
    // would leave the level standing still.
    if (isPaused || !canPause()) return;
    rim::Runtime& rt = runtime();
    isPaused = true;
    timeScaleBefore = rt.time().timeScale();
    rt.time().setTimeScale(0);
    if (SteeringRole* steering = Published<SteeringRole>::get()) {
        steeringBefore = steering->IsEnableSwipeControl();
        steering->IsEnableSwipeControl(false);
    }
    heldSounds.clear();
    for (rim::AudioSource* s : rt.findObjectsOfType<rim::AudioSource>())
        if (s->isPlaying()) {
            // Sounds that are not playing stay out of the list, so resuming does not start them.
            s->pause();
            heldSounds.emplace_back(s);
        }
    if (pausePanel) pausePanel->setActive(true);
    if (pauseButton) pauseButton->setActive(false);
    showSettings();
}

void PausePanelControl::release() {
    if (!isPaused) return;
    isPaused = false;
    runtime().time().setTimeScale(timeScaleBefore);
    // Steering comes back on only if it was on before the pause and the level can still be played;
    // had the outcome been decided meanwhile, true before still gives false now.
    if (SteeringRole* steering = Published<SteeringRole>::get())
        steering->IsEnableSwipeControl(steeringBefore && canPause());
    for (auto& s : heldSounds)
        if (rim::AudioSource* source = s.get()) source->unPause();
    heldSounds.clear();
}

void PausePanelControl::OnTrigger_ResumeGame() {
    if (!isPaused) return;
    release();
    if (pausePanel) pausePanel->setActive(false);
}

void PausePanelControl::OnTrigger_RestartLevel() {
    // Goes ahead of the load so that the time scale is restored first; onDestroy() then finds
    // isPaused clear and leaves the scale alone. Without a pause this does nothing, so a restart
    // needs none.
    release();
    rim::Runtime& rt = runtime();
    // The sequencer loads the level it has stored, which is this one until the level ends;
    // a level played on its own reloads itself.
    if (LoadSceneController::Instance && UiController::Instance) {
        UiController::Instance->OnTrigger_ReloadCurrentLevel();
    } else if (rim::Scene* active = rt.activeScene(); active && active->buildIndex() >= 0) {
        rt.loadScene(active->buildIndex());
    } else {
        rim::Log::warning("Restart: this scene is not in the build list");
    }
}

void PausePanelControl::OnTrigger_SwitchSound() {
    setSoundOn(runtime(), !soundOn(runtime()));
    showSettings();
}

void PausePanelControl::OnTrigger_SwitchVibration() {
    setVibrationOn(runtime(), !vibrationOn(runtime()));
    showSettings();
}

// Reads both settings afresh, so the labels show what is in force after a switch, on enabling and
// on each pause.
void PausePanelControl::showSettings() {
    rim::Runtime& rt = runtime();
    if (soundLabel) soundLabel->setText(soundOn(rt) ? "SOUND: ON" : "SOUND: OFF");
    if (vibrationLabel)
        vibrationLabel->setText(vibrationOn(rt) ? "VIBRATION: ON" : "VIBRATION: OFF");
}

void PausePanelControl::onDestroy() {
    // Time is the runtime's, not the level's: a level unloaded while paused must not leave
    // the next one standing still.
    if (isPaused) runtime().time().setTimeScale(timeScaleBefore);
    isPaused = false;
}

}  // namespace game
