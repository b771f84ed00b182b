/*
 * Schedules the level-complete panel, pops it in and counts its three figures up. EnablePanel only
 * sets a delayed call; showPanel runs later, swaps the in-play screen for this panel, starts three
 * routines that share countUp, and staggers the scale and fade tweens. DisablePanel puts the parts
 * into the folded, transparent state those tweens start from, so it has to run before a show. The
 * figures are read from UiController when the panel appears, not when it is scheduled.
 */
#include "game/screens/level_complete_panel_control.h"

#include <algorithm>
#include <string>

#include "game/run/run_services.h"
#include "game/screens/ui_controller.h"
#include "platform/core/format.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/tween/widget_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

RIM_REGISTER(LevelCompletePanelControl, rim::Component, "LevelCompletePanelControl") {
    t.field("LevelCompletePanel", &LevelCompletePanelControl::LevelCompletePanel);
    t.field("WheelCountText", &LevelCompletePanelControl::WheelCountText);
    t.field("MoneyCountText", &LevelCompletePanelControl::MoneyCountText);
    t.field("MultiplierCountText", &LevelCompletePanelControl::MultiplierCountText);
    t.field("ExtendImage", &LevelCompletePanelControl::ExtendImage);
    t.field("totalCollectionText", &LevelCompletePanelControl::totalCollectionText);
    t.field("totalMoneyImage", &LevelCompletePanelControl::totalMoneyImage);
    t.field("ClaimButton", &LevelCompletePanelControl::ClaimButton);
    t.op("EnablePanel", &LevelCompletePanelControl::EnablePanel);
    t.op("DisablePanel", &LevelCompletePanelControl::DisablePanel);
}

namespace {

constexpr float kShowDelay = 1.75f;

std::string plusWhole(float v) {
    return "+" + rim::formatF0(v);
}
std::string timesOneDecimal(float v) {
    return "X" + rim::formatF1(v);
}

// The counting shared by the three routines; `format` is what each writes.
rim::Routine countUp(rim::Ref<rim::Text> text, float from, float to, float duration,
                     float startDelay, std::string (*format)(float)) {
    co_await rim::waitSeconds(startDelay);
    float timer = 0.0f;
    const rim::Time& time = text->time();
    // Time is added after each write, so the first pass shows `from`. Counting 0 to 40 over 0.75 s
    // with plusWhole shows +20 at 0.375 s.
    while (timer <= duration) {
        // A zero duration still enters the loop once; taking t as 1 avoids dividing by zero and
        // writes the target straight away.
        float t = duration > 0.0f ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
        float value = from + (to - from) * t;
        text->setText(format(value));
        timer += time.deltaTime();
        co_await rim::waitFrame();
    }
    // The frame that crosses the duration leaves the loop without writing, so the last value shown
    // may fall short of `to`; this write lands on it.
    text->setText(format(to));
}

}  // namespace

// Not a coroutine itself: it hands back countUp's routine, which showPanel passes to startRoutine.
rim::Routine LevelCompletePanelControl::IncreaseTireAnimation(rim::Ref<rim::Text> textToModify,
                                                              float _startAmount, float _endAmount,
                                                              float duration, float startDelay) {
    return countUp(textToModify, _startAmount, _endAmount, duration, startDelay, plusWhole);
}

rim::Routine LevelCompletePanelControl::IncreaseCashAnimation(rim::Ref<rim::Text> textToModify,
                                                              float _startAmount, float _endAmount,
                                                              float duration, float startDelay) {
    return countUp(textToModify, _startAmount, _endAmount, duration, startDelay, plusWhole);
}

rim::Routine LevelCompletePanelControl::IncreaseMultiplierAnimation(
    rim::Ref<rim::Text> textToModify, float _startAmount, float _endAmount, float duration,
    float startDelay) {
    return countUp(textToModify, _startAmount, _endAmount, duration, startDelay, timesOneDecimal);
}

void LevelCompletePanelControl::DisablePanel() {
    sceneObject().setActive(false);
    // A zero x scale folds the panel and the extend image sideways at full height, while the claim
    // control shrinks on all axes. showPanel scales all three back to 1.
    LevelCompletePanel->transform().setLocalScale({0, 1, 1});
    ExtendImage->transform().setLocalScale({0, 1, 1});
    rim::Tweens& tw = tweens(runtime());
    rim::fade(tw, *totalMoneyImage, 0.0f, 0.0f);
    rim::fade(tw, *totalCollectionText, 0.0f, 0.0f);
    ClaimButton->transform().setLocalScale({0, 0, 0});
}

void LevelCompletePanelControl::EnablePanel() {
    // The panel may be destroyed during the wait, so the call keeps a Ref and does nothing once
    // the object is gone.
    rim::Ref<LevelCompletePanelControl> self = this;
    tweens(runtime())
        .delayedCall(kShowDelay,
                     [self] {
                         if (LevelCompletePanelControl* panel = self.get()) panel->showPanel();
                     })
        .unscaled();
}

void LevelCompletePanelControl::showPanel() {
    const UiController& ui = *UiController::Instance;
    // The in-play screen stays up through the delay and is swapped out only here; the
    // level-complete trigger hides just its counters and top panel.
    ui.gamePlay_UI->setActive(false);
    sceneObject().setActive(true);

    rim::Tweens& tw = tweens(runtime());
    tw.scale(LevelCompletePanel->transform(), 1.0f, 0.25f).ease(rim::Ease::OutBack);
    float wheels = static_cast<float>(ui.TireCollectedInThisLevel);
    float cash = static_cast<float>(ui.CashCollectedInThisLevel);
    startRoutine(IncreaseTireAnimation(WheelCountText, 0, wheels, 0.75f, 0));
    startRoutine(IncreaseCashAnimation(MoneyCountText, 0, cash, 0.75f, 0));
    startRoutine(IncreaseMultiplierAnimation(MultiplierCountText, 0, ui.cashMultiplier, 0.75f, 0));
    tw.scale(ExtendImage->transform(), 1.0f, 0.25f).delay(0.35f);
    // The total is written complete rather than counted, before its fade begins. With 30 cash, 10
    // wheels and a multiplier of 2.5 it reads "+100 COLLECTED".
    totalCollectionText->setText("+" + rim::formatF0(ui.totalCashInThisLevel()) + " COLLECTED");
    rim::fade(tw, *totalMoneyImage, 1.0f, 0.25f).delay(0.35f);
    rim::fade(tw, *totalCollectionText, 1.0f, 0.25f).delay(0.35f);
    // The claim control comes last: the panel pops at once, the total follows at 0.35 s, and this
    // ends at 0.75 s, about when the counts reach their targets.
    tw.scale(ClaimButton->transform(), 1.0f, 0.25f).delay(0.5f).ease(rim::Ease::OutBack);
}

}  // namespace game
