#pragma once

#include <string>

#include "platform/core/component.h"

namespace rim {
class InputField;
}

namespace game {

// A hidden tester panel: type a level number to load it, or choose how the vehicle status
// is shown.
class ParameterPanelControl : public rim::Component {
    RIM_OBJECT(ParameterPanelControl)
public:
    rim::Ref<rim::InputField> levelNumberInput;

    void activatePanel();
    void LoadLevelFromInput();
    void LoadLevel();
    void SelectPramterType(std::string parametername);
};

}  // namespace game
