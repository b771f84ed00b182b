/*
 * Builds a text from a value when triggered and writes it into a widget, with no per-frame update
 * of its own. Linear writes at once; Counter hands a tween to the tweening service, whose steps
 * store lastValue and write through showCountStep. The two integer displays share one template and
 * one field description, while the float display puts an optional cap in front of the same
 * counting path. Each display builds its text in its own text_ buffer, which showText compares
 * with the widget.
 */
#include "toolkit/hud/displays/value_displays.h"

#include <charconv>
#include <cmath>

#include "platform/core/number_text.h"
#include "platform/core/reflect/type_builder.h"
#include "toolkit/hud/displays/display_text.h"

namespace quorvel {

using hud::beginDisplayText;
using hud::endDisplayText;
using hud::showText;
using hud::tweensOf;

RIM_ENUM_NAMES(hud::DisplayType, "DisplayType", ({{"Nothing", 0}, {"Linear", 1}, {"Counter", 2}}));

namespace {

// Describes the members both integer displays inherit from IntegerDisplay, so a field added there
// is registered for the two of them by one line here.
template <class T>
void describeIntegerDisplay(rim::TypeBuilder<T>& t) {
    t.field("targetText", &T::targetText);
    t.field("selectDisplayType", &T::selectDisplayType);
    t.field("counterUpdateTime", &T::counterUpdateTime);
    t.field("preText", &T::preText);
    t.field("targetIntegerValue", &T::targetIntegerValue);
    t.field("postText", &T::postText);
    t.hidden("lastValue", &T::lastValue);
    t.op("OnTriggerDisplayText", &T::OnTriggerDisplayText);
}

void appendInt(std::string& out, int value) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so to_chars has room and its
    // result needs no check.
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

// A count step: the value rounded up to a whole number, written without decimals. The
// text may have gone away during the count.
template <class Widget>
void showCountStep(const rim::Ref<Widget>& target, std::string& text, const Reference_String& pre,
                   float value, const Reference_String& post) {
    Widget* widget = target.get();
    if (!widget) return;
    beginDisplayText(text, pre.Value());
    // Rounding up makes a rising count show its end early and a falling one late: 9.2 on the way
    // to 10 shows 10, and so does 9.2 on the way down to 9.
    rim::appendFixed(text, std::ceil(value), 0);
    endDisplayText(text, post.Value());
    showText(*widget, text);
}

// Counts `lastValue` towards `end` over `seconds` on the linear curve, calling write with
// every step. The tween belongs to the component, so it ends with it.
template <class C, class Write>
void launchCount(C& c, float end, float seconds, Write write) {
    // `end` is fixed at launch, so a target value changed during the count has no effect until the
    // next trigger.
    tweensOf(c.runtime())
        .to([&c] { return c.lastValue; },
            [&c, write](float v) {
                // Kept unrounded, so a count launched in the middle of another starts from 4.3 and
                // not from the 5 on show.
                c.lastValue = v;
                write(v);
            },
            end, seconds)
        .from(c.lastValue)
        .ease(rim::Ease::Linear)
        .target(&c);
}

}  // namespace

RIM_REGISTER(UI_AddDisplayIntegerText, rim::Component, "Quorvel.UI.UI_AddDisplayIntegerText") {
    describeIntegerDisplay(t);
}
RIM_REGISTER(UI_AddDisplayIntegerTextMesh, rim::Component,
             "Quorvel.UI.UI_AddDisplayIntegerTextMesh") {
    describeIntegerDisplay(t);
    t.op("OnTriggerSetTargetIntegerValue",
         &UI_AddDisplayIntegerTextMesh::OnTriggerSetTargetIntegerValue);
}
RIM_REGISTER(UI_AddDisplayFloatText, rim::Component, "Quorvel.UI.UI_AddDisplayFloatText") {
    t.field("targetText", &UI_AddDisplayFloatText::targetText);
    t.field("selectDisplayType", &UI_AddDisplayFloatText::selectDisplayType);
    t.field("counterUpdateTime", &UI_AddDisplayFloatText::counterUpdateTime);
    t.field("preText", &UI_AddDisplayFloatText::preText);
    t.field("targetFloatValue", &UI_AddDisplayFloatText::targetFloatValue);
    t.field("postText", &UI_AddDisplayFloatText::postText);
    t.hidden("isEnableDisplayText", &UI_AddDisplayFloatText::isEnableDisplayText);
    t.hidden("lastValue", &UI_AddDisplayFloatText::lastValue);
    t.field("Speed_Only", &UI_AddDisplayFloatText::Speed_Only);
    t.field("Time_Travel", &UI_AddDisplayFloatText::Time_Travel);
    t.field("Time_Travel_Hint_text", &UI_AddDisplayFloatText::Time_Travel_Hint_text);
    t.op("OnTriggerDisplayText", &UI_AddDisplayFloatText::OnTriggerDisplayText);
    t.op("OnTriggerIsEnableDisplayText", &UI_AddDisplayFloatText::OnTriggerIsEnableDisplayText);
}
RIM_REGISTER(UI_AddDisplayStringText, rim::Component, "Quorvel.UI.UI_AddDisplayStringText") {
    t.field("targetTextReference", &UI_AddDisplayStringText::targetTextReference);
    t.field("preText", &UI_AddDisplayStringText::preText);
    t.field("targetStringValue", &UI_AddDisplayStringText::targetStringValue);
    t.field("postText", &UI_AddDisplayStringText::postText);
    t.op("OnTriggerDisplayText", &UI_AddDisplayStringText::OnTriggerDisplayText);
}

// ---- integer displays ----

template <class Widget>
void IntegerDisplay<Widget>::OnTriggerDisplayText() {
    // Also keeps a Counter without a text from launching a tween whose steps would have nothing to
    // write.
    if (!targetText.get()) return;
    switch (selectDisplayType) {
        case DisplayType::Linear:
            beginDisplayText(text_, preText.Value());
            appendInt(text_, targetIntegerValue.Value());
            endDisplayText(text_, postText.Value());
            showText(*targetText, text_);
            break;
        case DisplayType::Counter:
            launchCount(
                *this, static_cast<float>(targetIntegerValue.Value()), counterUpdateTime.Value(),
                [this](float v) { showCountStep(targetText, text_, preText, v, postText); });
            break;
        default:
            break;
    }
}

// The template's body is in this .cpp, so other code can link only against the widgets named here;
// another widget type needs its own line.
template class IntegerDisplay<rim::Text>;
template class IntegerDisplay<rim::TextMesh>;

void UI_AddDisplayIntegerTextMesh::awake() {
    if (rim::TextMesh* mesh = targetText.get())
        lastValue = rim::parseNumber(mesh->text()).value_or(0.0f);
}

// ---- float display ----

void UI_AddDisplayFloatText::OnTriggerDisplayText() {
    // A disabled display leaves before the hint is touched, so it neither writes nor shows it.
    if (!isEnableDisplayText || !targetText.get()) return;
    // The cap works on this copy, so the referenced value keeps its real size.
    float v = targetFloatValue.Value();
    if (Speed_Only) {
        if (Time_Travel)
            if (rim::SceneObject* hint = Time_Travel_Hint_text.get()) hint->setActive(true);
        // A value of 99 becomes 98 without Time_Travel and stays 99 with it; 120 becomes 98 or
        // 100.
        if (v >= 98 && !Time_Travel)
            v = 98;
        else if (v >= 100 && Time_Travel)
            v = 100;
    }
    switch (selectDisplayType) {
        case DisplayType::Linear:
            beginDisplayText(text_, preText.Value());
            // Keeps the decimals, where a count step does not: 12.5 is written as 12.5 here and as
            // 13 by a count.
            rim::appendGeneral(text_, v);
            endDisplayText(text_, postText.Value());
            showText(*targetText, text_);
            break;
        case DisplayType::Counter:
            launchCount(*this, v, counterUpdateTime.Value(), [this](float step) {
                showCountStep(targetText, text_, preText, step, postText);
            });
            break;
        default:
            break;
    }
}

// ---- string display ----

// An empty text is a text too: it is written as "pre  post".
void UI_AddDisplayStringText::OnTriggerDisplayText() {
    rim::Text* widget = targetTextReference.get();
    if (!widget) return;
    beginDisplayText(text_, preText.Value());
    text_ += targetStringValue.Value();
    endDisplayText(text_, postText.Value());
    showText(*widget, text_);
}

}  // namespace quorvel
