#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class TextMesh;
}

namespace game {

// One floating pick-up number: shows its text, then fades and hides itself.
class CountingCanvas : public rim::Component {
    RIM_OBJECT(CountingCanvas)
public:
    rim::Ref<rim::TextMesh> text;

    void OnTrigger_DisplayText(std::string value);
    void Deactivate();
};

}  // namespace game
