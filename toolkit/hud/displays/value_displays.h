#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/text.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

namespace hud {
// How a number display writes its value: not at all, at once, or counting from the value
// it showed last. One enum for the three number displays, each naming it DisplayType.
enum class DisplayType { Nothing = 0, Linear = 1, Counter = 2 };
}  // namespace hud

// An integer written into a text: "pre value post". A count runs as a linear value tween
// from the value shown last and writes each step rounded up to a whole number, so a count
// from 0 shows 1 as soon as it passes 0. Counts launched while one runs do not stop it.
template <class Widget>
class IntegerDisplay : public rim::Component {
public:
    using DisplayType = hud::DisplayType;

    rim::Ref<Widget> targetText;
    DisplayType selectDisplayType = DisplayType::Nothing;
    Reference_Float counterUpdateTime;
    Reference_String preText;
    Reference_Integer targetIntegerValue;
    Reference_String postText;
    float lastValue = 0;

    void OnTriggerDisplayText();

protected:
    std::string text_;  // reused for every write
};

class UI_AddDisplayIntegerText : public IntegerDisplay<rim::Text> {
    RIM_OBJECT(UI_AddDisplayIntegerText)
};

// The same for a text in the world; the first count starts from the number the mesh
// shows on wake (0 when its text is not a number).
class UI_AddDisplayIntegerTextMesh : public IntegerDisplay<rim::TextMesh> {
    RIM_OBJECT(UI_AddDisplayIntegerTextMesh)
public:
    void awake() override;
    void OnTriggerSetTargetIntegerValue(int value) { targetIntegerValue.SetValue(value); }
};

// A float written into a text, in the shortest form that reads back as the same float
// (12.5, 98). As a speed read-out (Speed_Only) it is capped at 98, or at 100 with
// Time_Travel on, which also shows the hint object.
class UI_AddDisplayFloatText : public rim::Component {
    RIM_OBJECT(UI_AddDisplayFloatText)
public:
    using DisplayType = hud::DisplayType;

    rim::Ref<rim::Text> targetText;
    DisplayType selectDisplayType = DisplayType::Nothing;
    Reference_Float counterUpdateTime;
    Reference_String preText;
    Reference_Float targetFloatValue;
    Reference_String postText;
    bool isEnableDisplayText = true;
    float lastValue = 0;
    bool Speed_Only = false;
    bool Time_Travel = false;
    rim::Ref<rim::SceneObject> Time_Travel_Hint_text;

    void OnTriggerDisplayText();
    void OnTriggerIsEnableDisplayText(bool value) { isEnableDisplayText = value; }

private:
    std::string text_;
};

// A text written between a pre- and a post-text.
class UI_AddDisplayStringText : public rim::Component {
    RIM_OBJECT(UI_AddDisplayStringText)
public:
    rim::Ref<rim::Text> targetTextReference;
    Reference_String preText;
    Reference_String targetStringValue;
    Reference_String postText;

    void OnTriggerDisplayText();

private:
    std::string text_;
};

}  // namespace quorvel
