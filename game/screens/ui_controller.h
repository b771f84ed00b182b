#pragma once

#include "game/flow/level_roles.h"
#include "game/run/run_roles.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class Text;
}

namespace game {

class HandPanelControl;
class UpgradeButtonPanelControl;
class TopPanelControl;
class CollectablePanelControl;
class LevelCompletePanelControl;

// The screen controller of a level scene: switches between the start, in-play, complete and
// failed screens, keeps the level's pick-up counters (in RunScreenRole) and the best cash
// multiplier reached on the finish boards, banks the level's cash when it completes, and
// shows the level number and the bonus and maximum-wall badges.
class UiController : public rim::Component, public ScreenControllerRole, public RunScreenRole {
    RIM_OBJECT(UiController)
public:
    rim::Ref<rim::SceneObject> gamePlay_UI;
    rim::Ref<rim::SceneObject> levelComplete_UI;
    rim::Ref<rim::SceneObject> levelFailed_UI;
    rim::Ref<rim::Text> displayLevelIndex;  // optional
    rim::Ref<HandPanelControl> handPanelControl;
    rim::Ref<UpgradeButtonPanelControl> upgradeButtonPanelControl;
    rim::Ref<TopPanelControl> topPanelControl;
    rim::Ref<CollectablePanelControl> collectablePanelControl;
    rim::Ref<LevelCompletePanelControl> levelCompletePanelControl;
    rim::Ref<rim::SceneObject> UpdateMaxWallImage;
    rim::Ref<rim::SceneObject> BonusLevel;

    // The first controller woken while no live one is published.
    static inline rim::Ref<UiController> Instance;

    // Best multiplier reported by a smashed parked car; the designer's value stands when
    // none is smashed.
    float cashMultiplier = 0;

    void UpdateCashMultiplier(float currentMultiplier) override;
    void EnableUpdateMaxWallImage() override;
    void UpdateCollectableTexts() override;
    // cashMultiplier x (cash + wheels), the counters summed as integers.
    float totalCashInThisLevel() const;
    void UpdateCashAmount() override;
    void OnTrigger_PlayGame();
    void OnTrigger_LevelComplete() override;
    void OnTrigger_LevelFailed() override;
    void OnTrigger_LoadNextLevel();
    void OnTrigger_ReloadCurrentLevel();

    void awake() override;
    void onEnable() override;
};

}  // namespace game
