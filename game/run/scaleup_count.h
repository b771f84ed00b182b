#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class PlayerController;

// A small pool of floating pick-up numbers that ride with the car's body.
class ScaleupCount : public rim::Component {
    RIM_OBJECT(ScaleupCount)
public:
    rim::Ref<rim::SceneObject> countCanvas;
    int canvasAmount = 0;
    rim::Ref<PlayerController> Player;
    std::vector<rim::Ref<rim::SceneObject>> canvasList;
    int numberIndex = 0;
    static inline rim::Ref<ScaleupCount> Instance;

    void OnTrigger_EnableNumber(std::string value);

    void awake() override;
    void onEnable() override;
    void update() override;
};

// The tween identifier of pool entry `index`: a new number on an entry cancels the old one.
std::string numberTweenId(int index);

}  // namespace game
