#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class Text;
}

namespace game {

// Shows the stored cash on the start screen in the compact cash format. Refreshed on wake
// and after each purchase; banking at the end of a level does not refresh it.
class DisplayMoney : public rim::Component {
    RIM_OBJECT(DisplayMoney)
public:
    // The most recently woken display; callers test it for a live object first.
    static inline rim::Ref<DisplayMoney> Instance;

    rim::Ref<rim::Text> MoneyText;

    void UpdateMoney();

    void awake() override;
};

}  // namespace game
