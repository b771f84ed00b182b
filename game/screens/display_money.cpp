/*
 * Reads the stored "Money" value and writes it to the text in compact form. Waking publishes the
 * object as Instance and then draws once; a later change to the store shows only after another
 * UpdateMoney call.
 */
#include "game/screens/display_money.h"

#include "game/flow/game_services.h"
#include "game/flow/single_instance.h"
#include "game/screens/cash_format.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/text.h"

namespace game {

RIM_REGISTER(DisplayMoney, rim::Component, "DisplayMoney") {
    t.field("MoneyText", &DisplayMoney::MoneyText);
    t.op("UpdateMoney", &DisplayMoney::UpdateMoney);
}

void DisplayMoney::awake() {
    publishLast(Instance, this);
    UpdateMoney();
}

void DisplayMoney::UpdateMoney() {
    float money = prefs(runtime()).getFloat("Money");
    MoneyText->setText(compactCash(money));
}

}  // namespace game
