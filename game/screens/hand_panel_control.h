#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace rim {
class Image;
}

namespace game {

// The start screen's tutorial hand, swinging left and right along its slider for as long
// as the panel is shown.
class HandPanelControl : public rim::Component {
    RIM_OBJECT(HandPanelControl)
public:
    rim::Ref<rim::Image> Hand;
    rim::Ref<rim::Image> HandSlider;

    // Fades the hand and slider out, then deactivates the panel.
    void DiablePanel();

    void onEnable() override;
    void onDisable() override;

private:
    // The endless swing, ended when the panel goes away so it does not run on unseen.
    rim::Sequence swing_;
};

}  // namespace game
