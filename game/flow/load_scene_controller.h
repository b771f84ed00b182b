#pragma once

#include "platform/core/component.h"

namespace game {

// Decides which level scene is played next and keeps that on the device: regular levels in
// build order, a loop over a fixed range after the last one, and a bonus level every few
// levels. Lives in the start scene and survives every later load.
class LoadSceneController : public rim::Component {
    RIM_OBJECT(LoadSceneController)
public:
    static inline rim::Ref<LoadSceneController> Instance;
    // The level number shown to the player.
    static inline int _currentDisplayIndex = 0;

    int LoadManualLevelNumber = 0;
    bool loadManualLevel = false;
    int _repeatableLevelStartIndex = 11;
    int _repeatableLevelEndIndex = 20;
    int _bonusLevelStartIndex = 21;
    int _bonusLevelLoadGap = 5;
    int _currentLeveIndex = 0;
    int _bonusLevelIndex = 0;
    int _totalSceneCountInBuildSetting = 0;
    bool isBonusLevel = false;

    void awake() override;

    void LoadInitialLevel();
    void OnTrigger_StartCurrentLevel();
    void OnTrigger_LoadNextLevel();
    void OnTrigger_ReloadCurrentLevel();
    void LoadLevel();

private:
    void readIndices();
    int storedLevelIndex();
    int storedBonusLevelIndex();
    void resetBonusIndexIfOutOfBuild();
    void loadCurrent();
};

}  // namespace game
