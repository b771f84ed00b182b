#include "game/flow/load_scene_controller.h"

#include <string>

#include "game/flow/game_services.h"
#include "game/flow/single_instance.h"
#include "game/flow/stored_values.h"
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
    readIndices();
    LoadInitialLevel();
}

// Stored indices outside the build are damage, and read as the first level (see
// stored_values.h), so that a damaged store never leaves the start scene stuck.
int LoadSceneController::storedLevelIndex() {
    return stored::levelIndex(runtime(), runtime().sceneCountInBuild());
}

int LoadSceneController::storedBonusLevelIndex() {
    return stored::bonusLevelIndex(runtime(), runtime().sceneCountInBuild(), _bonusLevelStartIndex);
}

void LoadSceneController::readIndices() {
    _currentLeveIndex = storedLevelIndex();
    _currentDisplayIndex = stored::displayIndex(runtime());
    _bonusLevelIndex = storedBonusLevelIndex();
}

void LoadSceneController::resetBonusIndexIfOutOfBuild() {
    if (_bonusLevelIndex == 0 || _bonusLevelIndex >= _totalSceneCountInBuildSetting) {
        _bonusLevelIndex = _bonusLevelStartIndex;
        prefs(runtime()).setInt(kBonusKey, _bonusLevelIndex);
    }
}

void LoadSceneController::loadCurrent() {
    runtime().loadScene(isBonusLevel ? _bonusLevelIndex : _currentLeveIndex);
}

void LoadSceneController::LoadInitialLevel() {
    rim::PrefsStore& store = prefs(runtime());
    if (_currentLeveIndex == 0) {
        _currentLeveIndex = 1;
        store.setInt(kLevelKey, 1);
    }
    if (_currentDisplayIndex == 0) {
        _currentDisplayIndex = 1;
        store.setInt(kDisplayKey, 1);
    }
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
    readIndices();
    rim::PrefsStore& store = prefs(runtime());
    ++_currentDisplayIndex;
    store.setInt(kDisplayKey, _currentDisplayIndex);
    analytics(runtime()).levelFinished(true, 0, std::to_string(_currentLeveIndex));

    int r = rim::imod(_currentDisplayIndex, _bonusLevelLoadGap);
    if (r == 0) {
        // The next level is a bonus level; the regular index waits for after it.
        isBonusLevel = true;
        resetBonusIndexIfOutOfBuild();
        return;
    }
    if (r == 1 && _currentDisplayIndex > _bonusLevelLoadGap) {
        ++_bonusLevelIndex;
        store.setInt(kBonusKey, _bonusLevelIndex);
    }
    isBonusLevel = false;
    if (_currentLeveIndex <= _repeatableLevelEndIndex) ++_currentLeveIndex;
    if (_currentLeveIndex > _repeatableLevelEndIndex)
        _currentLeveIndex = _repeatableLevelStartIndex;
    store.setInt(kLevelKey, _currentLeveIndex);
}

void LoadSceneController::LoadLevel() {
    _currentLeveIndex = storedLevelIndex();
    _bonusLevelIndex = storedBonusLevelIndex();
    loadCurrent();
}

}  // namespace game
