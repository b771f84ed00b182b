/*
 * Edits a line of text while its object is the event system's selected one. A press selects the
 * object, update() then builds a candidate text from the frame's keys, and setText() filters it,
 * refreshes the display and reports a change. Focus is not stored here: it lives in the event
 * system, so at most one object has it.
 */
#include "platform/ui/input_field.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace rim {

RIM_ENUM_NAMES(InputContentType, "InputContentType",
               ({{"Standard", 0}, {"IntegerNumber", 1}, {"DecimalNumber", 2}}));

struct InputField::Fields {
    static void describe(TypeBuilder<InputField>& t) {
        t.field("textComponent", &InputField::textComponent);
        t.field("placeholder", &InputField::placeholder);
        t.field("text", &InputField::text_);
        t.field("contentType", &InputField::contentType);
        t.field("characterLimit", &InputField::characterLimit);
        t.field("interactable", &InputField::interactable);
        t.field("onValueChanged", &InputField::onValueChanged);
        t.field("onEndEdit", &InputField::onEndEdit);
    }
};

RIM_REGISTER(InputField, Component, "InputField") {
    InputField::Fields::describe(t);
}

namespace {
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts characters instead of
    // bytes.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

// Judges a byte against the text accepted so far, so a minus sign passes only at the start and a
// point only once.
bool InputField::accepts(char c) const {
    if (static_cast<unsigned char>(c) < 0x20) return false;  // control characters
    switch (contentType) {
        case InputContentType::Standard:
            return true;
        case InputContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && text_.empty());
        case InputContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && text_.empty()) ||
                   (c == '.' && text_.find('.') == std::string::npos);
    }
    return false;
}

// Rebuilds text_ byte by byte, because accepts() reads it: as a decimal number, "1.2.3" becomes
// "1.23".
void InputField::setText(std::string text) {
    std::string old = text_;
    text_.clear();
    for (char c : text) {
        bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        // Tested only where a new character starts, so the last one allowed keeps all its bytes.
        if (characterLimit > 0 && !continuation &&
            utf8Length(text_) >= static_cast<size_t>(characterLimit))
            break;
        if (continuation || accepts(c)) text_.push_back(c);
    }
    refresh();
    // Compares the filtered result, so typing a rejected letter reports nothing. The display is
    // already up to date when the callbacks run.
    if (text_ != old) onValueChanged.invoke();
}

bool InputField::isFocused() const {
    EventSystem* es = EventSystem::of(runtime());
    return es && es->selected() == &sceneObject();
}

void InputField::activate() {
    // Both the field and the groups above it must allow interaction.
    if (!interactable || !CanvasGroup::effectOn(sceneObject()).interactable) return;
    if (EventSystem* es = EventSystem::of(runtime())) es->setSelected(&sceneObject());
}

// Does nothing without focus, so a repeated call does not report the end twice. Focus is cleared
// first, so callbacks see isFocused() as false.
void InputField::deactivate() {
    if (!isFocused()) return;
    EventSystem::of(runtime())->setSelected(nullptr);
    onEndEdit.invoke();
}

void InputField::onPointerDown(PointerEventData&) {
    activate();
}

void InputField::start() {
    // Shows the initial text as it is, without filtering or onValueChanged.
    refresh();
}

void InputField::update() {
    if (!isFocused()) return;
    const Input& in = Input::of(runtime());
    std::string next = text_;
    if (in.getKeyDown(Key::Backspace) && !next.empty()) {
        // Steps back over continuation bytes to the lead byte, so a two-byte "é" is removed whole.
        size_t i = next.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(next[i]) & 0xC0) == 0x80) --i;
        next.erase(i);
    }
    next += in.inputString();
    if (next != text_) setText(std::move(next));
    // Comes last, so characters typed in the same frame as Return are in the text when onEndEdit
    // runs.
    if (in.getKeyDown(Key::Return)) deactivate();
}

void InputField::refresh() {
    if (Text* t = textComponent.get()) t->setText(text_);
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

}  // namespace rim
