#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace rim {
class Image;
class Text;
}  // namespace rim

namespace game {

// The panel after a completed level: pops in 1.75 s (of real time) after completion, counts
// the level's wheels, cash and multiplier up from zero, shows the total won and pops in the
// claim control. It only presents; the cash was banked at completion.
class LevelCompletePanelControl : public rim::Component {
    RIM_OBJECT(LevelCompletePanelControl)
public:
    rim::Ref<rim::Image> LevelCompletePanel;
    rim::Ref<rim::Text> WheelCountText;
    rim::Ref<rim::Text> MoneyCountText;
    rim::Ref<rim::Text> MultiplierCountText;
    rim::Ref<rim::Image> ExtendImage;
    rim::Ref<rim::Text> totalCollectionText;
    rim::Ref<rim::Image> totalMoneyImage;
    rim::Ref<rim::SceneObject> ClaimButton;

    // Schedules the show sequence 1.75 s from now, unaffected by the time scale.
    void EnablePanel();
    // Hides the panel and folds its parts back to their hidden state.
    void DisablePanel();

    // Count from _startAmount to _endAmount over `duration` seconds of game time after
    // `startDelay`, writing "+N" (wheels, cash) or "XN.N" (multiplier) every frame and
    // ending on the exact target.
    rim::Routine IncreaseTireAnimation(rim::Ref<rim::Text> textToModify, float _startAmount,
                                       float _endAmount, float duration, float startDelay);
    rim::Routine IncreaseCashAnimation(rim::Ref<rim::Text> textToModify, float _startAmount,
                                       float _endAmount, float duration, float startDelay);
    rim::Routine IncreaseMultiplierAnimation(rim::Ref<rim::Text> textToModify, float _startAmount,
                                             float _endAmount, float duration, float startDelay);

private:
    void showPanel();
};

}  // namespace game
