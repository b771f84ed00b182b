#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class Image;
}

namespace game {

class DisplayMoney;

// The top of the in-play screen: the track progress bar, filled by how far the car has come
// towards the end line, and the money display, hidden when play starts.
class TopPanelControl : public rim::Component {
    RIM_OBJECT(TopPanelControl)
public:
    rim::Ref<rim::Transform> endCollider;  // the object tagged "EndLine", found on wake
    rim::Ref<rim::Transform> player;       // the object tagged "Player", found on wake
    float totalDistance = 0;               // end line z - car z at wake
    rim::Ref<rim::Image> fillbar;
    rim::Ref<DisplayMoney> displayMoney;

    void disableMoneyPanel();

    void awake() override;
    void update() override;
};

}  // namespace game
