/*
 * Registers the text widget's fields and style names for reflection and sets its default colour.
 */
#include "platform/ui/text.h"

#include "platform/core/reflect/type_builder.h"

namespace rim {

struct Text::Fields {
    static void describe(TypeBuilder<Text>& t) {
        t.field("text", &Text::text_);
        t.field("font", &Text::font_);
        t.field("fontSize", &Text::fontSize_);
        t.field("fontStyle", &Text::fontStyle_);
        t.field("alignment", &Text::alignment_);
        t.field("lineSpacing", &Text::lineSpacing_);
    }
};

RIM_ENUM_NAMES(FontStyle, "FontStyle",
               ({{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}}));

RIM_REGISTER(Text, Graphic, "Text") {
    Text::Fields::describe(t);
}

// The colour belongs to the base class, so it is assigned in the body; 0.196 is about 50 of 255,
// an opaque dark grey.
Text::Text() {
    color_ = Color(0.196f, 0.196f, 0.196f, 1.0f);
}

}  // namespace rim
