/*
 * Returns the published screen controller's multiplier, or 1 when no controller is live.
 */
#include "game/screens/screen_report.h"

#include "game/screens/ui_controller.h"

namespace game {

float bestCashMultiplier() {
    const UiController* ui = UiController::Instance.get();
    return ui ? ui->cashMultiplier : 1.0f;
}

}  // namespace game
