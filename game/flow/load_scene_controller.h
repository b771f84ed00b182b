#pragma once

#include <memory>

#include "platform/core/component.h"

namespace rim {
class PrefsStore;
}

namespace game {

// A level to try (`--scene`), set as a runtime service before the start scene loads. The
// sequencer then starts at that level with the indices a player has on first reaching it,
// kept in memory until the player wins it and goes on to the next level: trying a level
// leaves the stored progress as it was, playing on from it carries on from there.
struct LevelUnderTest {
    int scene = 0;
};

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

    // True while the indices live in memory for a level under test.
    bool tryingLevel() const { return trial_ != nullptr; }

private:
    rim::PrefsStore& store();
    void beginLevelUnderTest(int scene);
    void readIndices();
    int storedLevelIndex();
    int storedBonusLevelIndex();
    void resetBonusIndexIfOutOfBuild();
    void loadCurrent();

    std::shared_ptr<rim::PrefsStore> trial_;
    int trialDisplay_ = 0;  // the display number the level under test started at
};

}  // namespace game
