/*
 * Keeps three stored indices (regular level, display number, bonus level) and turns them into the
 * scene to load. On waking it reads them, takes 0 as a fresh start and loads at once. A win then
 * takes two calls: OnTrigger_LoadNextLevel moves the indices on and stores them, and LoadLevel
 * reads them back and loads. LoadLevel without a win before it loads the same scene again. Apart
 * from the hand-over that ends a trial, the indices go through store(), which is an in-memory
 * store while a level is being tried.
 */
#include "game/flow/load_scene_controller.h"

#include <string>

#include "game/flow/game_services.h"
#include "game/flow/level_sequence.h"
#include "game/flow/single_instance.h"
#include "game/flow/stored_values.h"
#include "platform/core/log.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/services/analytics.h"

namespace game {

namespace {
constexpr const char* kLevelKey = "_currentLeveIndex";
constexpr const char* kDisplayKey = "_currentDisplayIndex";
constexpr const char* kBonusKey = "_bonusLevelIndex";
}  // namespace

RIM_REGISTER(LoadSceneController, rim::Component, "LoadSceneController") {
    t.field("LoadManualLevelNumber", &LoadSceneController::LoadManualLevelNumber);
    t.field("loadManualLevel", &LoadSceneController::loadManualLevel);
    t.field("_repeatableLevelStartIndex", &LoadSceneController::_repeatableLevelStartIndex);
    t.field("_repeatableLevelEndIndex", &LoadSceneController::_repeatableLevelEndIndex);
    t.field("_bonusLevelStartIndex", &LoadSceneController::_bonusLevelStartIndex);
    t.field("_bonusLevelLoadGap", &LoadSceneController::_bonusLevelLoadGap);
    t.field("_currentLeveIndex", &LoadSceneController::_currentLeveIndex);
    t.field("_bonusLevelIndex", &LoadSceneController::_bonusLevelIndex);
    t.field("_totalSceneCountInBuildSetting", &LoadSceneController::_totalSceneCountInBuildSetting);
    t.hidden("isBonusLevel", &LoadSceneController::isBonusLevel);
    t.op("LoadInitialLevel", &LoadSceneController::LoadInitialLevel);
    t.op("OnTrigger_StartCurrentLevel", &LoadSceneController::OnTrigger_StartCurrentLevel);
    t.op("OnTrigger_LoadNextLevel", &LoadSceneController::OnTrigger_LoadNextLevel);
    t.op("OnTrigger_ReloadCurrentLevel", &LoadSceneController::OnTrigger_ReloadCurrentLevel);
    t.op("LoadLevel", &LoadSceneController::LoadLevel);
}

void LoadSceneController::awake() {
    publishLast(Instance, this);
    runtime().dontDestroyOnLoad(sceneObject());
    _totalSceneCountInBuildSetting = runtime().sceneCountInBuild();
    // The trial has to be set up after the scene count, since the search rejects every scene when
    // the count is 0, and before readIndices, which would otherwise read the player's stored
    // progress.
    if (auto* trial = runtime().services().get<LevelUnderTest>(); trial && trial->scene > 0)
        beginLevelUnderTest(trial->scene);
    readIndices();
    LoadInitialLevel();
}

rim::PrefsStore& LoadSceneController::store() {
    return trial_ ? *trial_ : prefs(runtime());
}

void LoadSceneController::beginLevelUnderTest(int scene) {
    std::optional<SequencerIndices> at = firstVisitOf(scene, settingsOf(*this));
    if (!at) {
        rim::Log::warning("scene " + std::to_string(scene) +
                          " is not a level of the sequence; retry and next follow the stored "
                          "progress");
        return;
    }
    // The display number decides whether the trial is a bonus level: with the default settings and
    // a build of more than 21 scenes, scene 21 gives level 4, display 5 and bonus 21, and 5 mod 5
    // = 0 makes LoadInitialLevel pick the bonus index.
    trial_ = std::make_shared<rim::MemoryPrefsStore>();
    trial_->setInt(kLevelKey, at->level);
    trial_->setInt(kDisplayKey, at->display);
    trial_->setInt(kBonusKey, at->bonus);
    trialDisplay_ = at->display;
}

// Stored indices outside the build are damage, and read as the first level (see
// stored_values.h), so that a damaged store never leaves the start scene stuck.
int LoadSceneController::storedLevelIndex() {
    return stored::levelIndex(runtime(), store(), runtime().sceneCountInBuild());
}

int LoadSceneController::storedBonusLevelIndex() {
    return stored::bonusLevelIndex(runtime(), store(), runtime().sceneCountInBuild(),
                                   _bonusLevelStartIndex);
}

void LoadSceneController::readIndices() {
    _currentLeveIndex = storedLevelIndex();
    _currentDisplayIndex = stored::displayIndex(runtime(), store());
    _bonusLevelIndex = storedBonusLevelIndex();
}

// A bonus index of 0 or past the last scene starts over and is stored, so the next read agrees
// with the member. In a build of 24 scenes, 24 becomes 21.
void LoadSceneController::resetBonusIndexIfOutOfBuild() {
    if (_bonusLevelIndex == 0 || _bonusLevelIndex >= _totalSceneCountInBuildSetting) {
        _bonusLevelIndex = _bonusLevelStartIndex;
        store().setInt(kBonusKey, _bonusLevelIndex);
    }
}

void LoadSceneController::loadCurrent() {
    runtime().loadScene(isBonusLevel ? _bonusLevelIndex : _currentLeveIndex);
}

void LoadSceneController::LoadInitialLevel() {
    rim::PrefsStore& store = this->store();
    if (_currentLeveIndex == 0) {
        _currentLeveIndex = 1;
        store.setInt(kLevelKey, 1);
    }
    if (_currentDisplayIndex == 0) {
        _currentDisplayIndex = 1;
        store.setInt(kDisplayKey, 1);
    }
    // isBonusLevel is not stored; after a restart it is worked out again from the display number.
    if (rim::imod(_currentDisplayIndex, _bonusLevelLoadGap) == 0) {
        isBonusLevel = true;
        resetBonusIndexIfOutOfBuild();
        _bonusLevelIndex = storedBonusLevelIndex();
    }
    loadCurrent();
}

void LoadSceneController::OnTrigger_StartCurrentLevel() {
    _currentLeveIndex = storedLevelIndex();
    analytics(runtime()).levelStarted(std::to_string(_currentLeveIndex));
}

void LoadSceneController::OnTrigger_ReloadCurrentLevel() {
    _currentLeveIndex = storedLevelIndex();
    analytics(runtime()).levelFinished(false, 0, std::to_string(_currentLeveIndex));
}

void LoadSceneController::OnTrigger_LoadNextLevel() {
    // Starts from the stored indices, not from what the members last held.
    readIndices();
    rim::PrefsStore& store = this->store();
    ++_currentDisplayIndex;
    store.setInt(kDisplayKey, _currentDisplayIndex);
    // Sent before the regular index moves, so the report carries the old one.
    analytics(runtime()).levelFinished(true, 0, std::to_string(_currentLeveIndex));

    int r = rim::imod(_currentDisplayIndex, _bonusLevelLoadGap);
    if (r == 0) {
        // The next level is a bonus level; the regular index waits for after it.
        isBonusLevel = true;
        resetBonusIndexIfOutOfBuild();
        return;
    }
    // The first regular level after a bonus moves on to the next bonus scene. The second condition
    // leaves out display 1, where the remainder is also 1 but no bonus has been played.
    if (r == 1 && _currentDisplayIndex > _bonusLevelLoadGap) {
        ++_bonusLevelIndex;
        store.setInt(kBonusKey, _bonusLevelIndex);
    }
    isBonusLevel = false;
    // With the default range, 20 goes up to 21, passes the end and wraps to 11; an index already
    // beyond the range also lands on 11.
    if (_currentLeveIndex <= _repeatableLevelEndIndex) ++_currentLeveIndex;
    if (_currentLeveIndex > _repeatableLevelEndIndex)
        _currentLeveIndex = _repeatableLevelStartIndex;
    store.setInt(kLevelKey, _currentLeveIndex);
}

void LoadSceneController::LoadLevel() {
    // The display number rises with each win, so a difference from the starting one means a win;
    // an unchanged one is a retry and stays in memory.
    if (trial_ && trial_->getInt(kDisplayKey, 0) != trialDisplay_) {
        // The level under test was won and the player goes on: from here the game is played
        // for real, on from that level.
        rim::PrefsStore& kept = prefs(runtime());
        // Copied while trial_ still exists; after the reset, store() gives the runtime's store and
        // the reads below pick up the copied numbers.
        for (const char* key : {kLevelKey, kDisplayKey, kBonusKey})
            kept.setInt(key, trial_->getInt(key, 0));
        trial_.reset();
    }
    _currentLeveIndex = storedLevelIndex();
    _bonusLevelIndex = storedBonusLevelIndex();
    loadCurrent();
}

}  // namespace game
