/*
 * Drives a text input field through the injected pointer, text and key events of a simulated UI
 * world, then reads back its text, its label and its focus. A press on the field gives it the
 * keyboard, and Return or a press elsewhere takes it away. Injected events only take effect at the
 * next step, so each batch is followed by one before anything is checked.
 */
#include <gtest/gtest.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui_world.h"

namespace rim {

class EditCounter : public Component {
    RIM_OBJECT(EditCounter)
public:
    int ended = 0;
    void Ended() { ++ended; }
};
RIM_REGISTER(EditCounter, Component, "Tests.EditCounter") {
    t.op("Ended", &EditCounter::Ended);
}

namespace {

using testing::UiWorld;

// A 400 x 80 box centred on the 1080 x 1920 screen, so it covers x 340 to 740 and y 920 to 1000. A
// tap at (540, 960) hits its middle.
struct FieldScene {
    UiWorld w;
    InputField* field;
    Text* label;
    EditCounter* counter;
    FieldScene() {
        Image& box = w.image("level input", {0, 0}, {400, 80});
        field = &w.add<InputField>(box.sceneObject());
        SceneObject& t = w.create("Text", {}, &box.sceneObject());
        label = &w.add<Text>(t);
        field->textComponent = label;
        counter = &w.make<EditCounter>("counter");
        // The listener is found by its registered name, so this string must match the op declared
        // above.
        field->onEndEdit.add(counter, "Ended");
    }
};

TEST(InputField, APressTakesTheKeyboardAndReturnEndsTheEdit) {
    FieldScene s;
    s.w.input.injector().text("12");
    s.w.step();
    EXPECT_EQ(s.field->text(), "");  // not focused yet
    s.w.tap({540, 960});
    EXPECT_TRUE(s.field->isFocused());
    s.w.input.injector().text("12");
    s.w.step();
    // Backspace and "7" share one step, and the key must act first: "12" becomes "1", then "17".
    // The other order would leave "12".
    s.w.input.injector().keyDown(Key::Backspace);
    s.w.input.injector().text("7");
    s.w.step();
    EXPECT_EQ(s.field->text(), "17");
    EXPECT_EQ(s.label->text(), "17");
    s.w.input.injector().keyDown(Key::Return);
    s.w.step();
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_EQ(s.counter->ended, 1);
}

TEST(InputField, ContentTypesAndLimitFilterWhatIsTyped) {
    struct Case {
        InputContentType type;
        // Zero means no limit. Otherwise characters count, not bytes: "hél" is three characters
        // but four bytes in UTF-8.
        int limit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {InputContentType::Standard, 0, "ab c", "ab c"},
        {InputContentType::IntegerNumber, 0, "-1a2.5", "-125"},
        {InputContentType::DecimalNumber, 0, "1.2.3", "1.23"},
        {InputContentType::Standard, 3, "héllo", "hél"},
    };
    for (const Case& c : cases) {
        FieldScene s;
        s.field->contentType = c.type;
        s.field->characterLimit = c.limit;
        // Text set from code passes the same filter: "-1a2.5" loses the letter and the point but
        // keeps what follows, giving "-125".
        s.field->setText(c.typed);
        EXPECT_EQ(s.field->text(), c.kept) << c.typed;
    }
}

TEST(InputField, PressingElsewhereLetsGoOfTheKeyboard) {
    FieldScene s;
    s.w.tap({540, 960});
    ASSERT_TRUE(s.field->isFocused());
    s.w.tap({10, 10});
    EXPECT_FALSE(s.field->isFocused());
}

}  // namespace
}  // namespace rim
