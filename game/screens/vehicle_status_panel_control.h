#pragma once

#include <string>
#include <vector>

#include "game/run/run_roles.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class Image;
class Text;
}  // namespace rim

namespace game {

class PlayerController;

// A small panel riding with the player's car that shows how big its wheels are: a fill bar
// and a status word, or an emoji popping up on every growth (happy) and shrink (angry).
// The preferences text "parametername" picks the presentation: "emoji" or "status".
class VehicleStatusPanelControl : public rim::Component, public VehicleStatusRole {
    RIM_OBJECT(VehicleStatusPanelControl)
public:
    static inline rim::Ref<VehicleStatusPanelControl> Instance;

    rim::Ref<rim::SceneObject> EmojiPanel;
    rim::Ref<rim::SceneObject> StatusPanel;
    rim::Ref<PlayerController> Player;  // found when enabled
    rim::Ref<rim::Image> FillImage;
    float MinWheelScale = 0.6f;
    float MaxWheelScale = 6.0f;
    rim::Ref<rim::Text> StatusText;
    rim::Ref<rim::Image> EmojiImage;
    std::vector<std::string> HappyEmoji;  // sprites, shown in turn
    int HappyEmojiIndex = 0;
    std::vector<std::string> AngryEmoji;
    int AngryEmojiIndex = 0;

    void StatusActivity();
    void EmojiStatus(bool scaleUp) override;

    void awake() override;
    void onEnable() override;
    void update() override;
};

}  // namespace game
