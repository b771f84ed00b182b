#pragma once

#include <string>

#include "platform/core/action_list.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_events.h"

namespace rim {

class Graphic;
class Text;

enum class InputContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2 };

// A one-line text box. A press on it takes the keyboard: typed characters are appended,
// Backspace removes the last one and Return ends the edit (onEndEdit). The text shows in
// textComponent; placeholder shows while the text is empty.
class InputField : public Component, public PointerDownHandler {
    RIM_OBJECT(InputField)
public:
    struct Fields;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    bool interactable = true;
    ActionList onValueChanged;
    ActionList onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered by the content type and limit, like typing.
    void setText(std::string text);
    bool isFocused() const;
    void activate();
    void deactivate();

    void onPointerDown(PointerEventData& e) override;
    void start() override;
    void update() override;

private:
    bool accepts(char c) const;
    void refresh();
    std::string text_;
};

}  // namespace rim
