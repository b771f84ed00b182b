/*
 * Shows pick-up numbers from a ring of canvas copies that is built when the component is enabled.
 * Each call to OnTrigger_EnableNumber takes the entry at numberIndex, resets it, animates it and
 * moves the index on. Meanwhile update() holds the parent at the car body's position, so the
 * entries' local positions are offsets from the car.
 */
#include "game/run/scaleup_count.h"

#include "game/flow/single_instance.h"
#include "game/run/component_lookup.h"
#include "game/run/counting_canvas.h"
#include "game/run/player_controller.h"
#include "game/run/run_services.h"
#include "platform/core/errors.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/tween/tweens.h"

namespace game {

RIM_REGISTER(ScaleupCount, rim::Component, "ScaleupCount") {
    t.field("countCanvas", &ScaleupCount::countCanvas);
    t.field("canvasAmount", &ScaleupCount::canvasAmount);
    t.hidden("Player", &ScaleupCount::Player);
    t.hidden("canvasList", &ScaleupCount::canvasList);
    t.hidden("numberIndex", &ScaleupCount::numberIndex);
    t.op("OnTrigger_EnableNumber", &ScaleupCount::OnTrigger_EnableNumber);
}

std::string numberTweenId(int index) {
    return "EnableNumber" + std::to_string(index);
}

void ScaleupCount::awake() {
    publishLast(Instance, this);
}

void ScaleupCount::onEnable() {
    rim::Runtime& rt = runtime();
    Player = rt.findObjectOfType<PlayerController>();
    for (int i = 0; i < canvasAmount; ++i) {
        rim::SceneObject& copy = rt.instantiate(*countCanvas, &transform());
        copy.setActive(false);
        canvasList.push_back(&copy);
    }
}

void ScaleupCount::update() {
    transform().setPosition(Player->carVisualBody->position());
}

void ScaleupCount::OnTrigger_EnableNumber(std::string value) {
    rim::Tweens& tw = tweens(runtime());
    std::string id = numberTweenId(numberIndex);
    // The old tween has to go before the entry is reset, or it would keep writing its own scale
    // and position over the new number's.
    tw.kill(id);
    rim::SceneObject& entry = *rim::at(canvasList, numberIndex);
    requireComponent<CountingCanvas>(entry).OnTrigger_DisplayText(value);
    rim::Transform& t = entry.transform();
    t.setLocalScale({0, 0, 0});
    t.setLocalPosition({0, 2, 0});
    entry.setActive(true);

    rim::Random& random = runtime().random();
    // The random end point spreads numbers shown in quick succession, so they don't all rise along
    // one line.
    rim::Vec3 to{random.range(-0.25f, 0.25f), random.range(3.75f, 5.0f), 0.25f};
    tw.sequence()
        .append(tw.scale(t, 2.0f, 0.05f).ease(rim::Ease::OutBack))
        .append(tw.localMove(t, to, 0.25f).ease(rim::Ease::OutSine))
        .id(id);
    numberIndex += 1;
    // With canvasAmount 3 the entries are used in the order 0, 1, 2, 0, so the one reused is the
    // one shown longest ago.
    if (numberIndex == canvasAmount) numberIndex = 0;
}

}  // namespace game
