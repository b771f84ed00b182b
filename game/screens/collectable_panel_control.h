#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class Image;
class Text;
}  // namespace rim

namespace game {

// The in-play counters of wheels and cash picked up in this run.
class CollectablePanelControl : public rim::Component {
    RIM_OBJECT(CollectablePanelControl)
public:
    rim::Ref<rim::Image> Wheel;
    rim::Ref<rim::Image> Money;
    rim::Ref<rim::Text> WheelCountText;
    rim::Ref<rim::Text> MoneyCollectText;

    void EnablePanel();
    void DisablePanel();
    // From the screen controller's counters; called after each pick-up.
    void UpdateTexts();

private:
    void fadeAll(float alpha);
};

}  // namespace game
