#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class TextMesh;
}

namespace game {

// One board of the finish row: where its parked car stands, its multiplier label, the stop
// wall it may carry and the base that rises when its car is smashed.
class FinishBoard : public rim::Component {
    RIM_OBJECT(FinishBoard)
public:
    rim::Ref<rim::Transform> carPosition;
    rim::Ref<rim::TextMesh> text;
    rim::Ref<rim::SceneObject> StopWall;
    rim::Ref<rim::SceneObject> TestBase;
};

}  // namespace game
