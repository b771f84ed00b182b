/*
 * Hides its effects on awake; when triggered, moves to the car's z at x and y zero and starts a
 * routine that switches the effects on one by one, timeDelay apart.
 */
#include "game/run/finish_vfx.h"

#include "game/flow/single_instance.h"
#include "game/run/player_controller.h"
#include "platform/core/errors.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"

namespace game {

RIM_REGISTER(Finish_VFX, rim::Component, "Finish_VFX") {
    t.field("timeDelay", &Finish_VFX::timeDelay);
    t.field("VFX_group", &Finish_VFX::VFX_group);
    t.field("vfx_index", &Finish_VFX::vfx_index);
    t.op("OnTrigger_EnableVFX", &Finish_VFX::OnTrigger_EnableVFX);
}

void Finish_VFX::awake() {
    publishLast(Instance, this);
    Published<FinishEffectsRole>::publishLast(*this, *this);
    for (const auto& vfx : VFX_group) vfx->setActive(false);
}

void Finish_VFX::OnTrigger_EnableVFX() {
    float carZ = PlayerController::Instance->transform().position().z;
    transform().setPosition({0, 0, carZ});
    startRoutine(showInTurn());
}

rim::Routine Finish_VFX::showInTurn() {
    // VFX_group needs five entries from vfx_index on. Starting at 0 with the default delay, entry
    // 0 shows at once and entry 4 after one second.
    rim::at(VFX_group, vfx_index)->setActive(true);
    for (int i = 0; i < 4; ++i) {
        co_await rim::waitSeconds(timeDelay);
        ++vfx_index;
        rim::at(VFX_group, vfx_index)->setActive(true);
    }
}

}  // namespace game
