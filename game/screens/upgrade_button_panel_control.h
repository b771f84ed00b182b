#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace rim {
class RectTransform;
class Text;
}  // namespace rim

namespace game {

class CarUpdateManager;

// The start screen's two upgrade buttons: each shows its level and next price, a bobbing
// hand points at every upgrade the player can afford, a press gives feedback and buys, and
// a refused purchase raises a popup that rises, fades and removes itself. Sits on the same
// object as CarUpdateManager; slides away when play starts.
class UpgradeButtonPanelControl : public rim::Component {
    RIM_OBJECT(UpgradeButtonPanelControl)
public:
    rim::Ref<rim::RectTransform> smashPowerButton;
    rim::Ref<rim::RectTransform> MaxWallButton;
    rim::Vec3 buttonLocalScale;                   // rest scale of both buttons, when enabled
    rim::Ref<CarUpdateManager> carUpdateManager;  // same object, on wake
    rim::Ref<rim::Text> smashLevel;
    rim::Ref<rim::Text> NextSmashUpgradeAmount;
    rim::Ref<rim::RectTransform> smashHandIndicator;
    rim::Ref<rim::Text> maxwallAmountText;
    rim::Ref<rim::Text> maxWallUpgradeAmount;
    rim::Ref<rim::RectTransform> wallHandIndicator;
    rim::Ref<rim::RectTransform> notEnoughCashPrefab;  // template of the refusal popup

    void UpdateButtons();
    void OnSmashButtonPressed();
    void OnMaxWallButtonPressed();
    void DisablePanel();

    void awake() override;
    void onEnable() override;
    void start() override;

private:
    // Starts the hand bobbing after `delay` unless it already bobs; true when started.
    bool showHand(rim::RectTransform& hand, float delay);
    void press(rim::RectTransform& button, bool (CarUpdateManager::*buy)());
    void refuse(const rim::RectTransform& button);
};

}  // namespace game
