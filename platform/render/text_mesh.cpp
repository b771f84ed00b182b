/*
 * Makes the text mesh's private fields and the alignment names known to the reflection layer.
 */
#include "platform/render/text_mesh.h"

#include "platform/core/reflect/type_builder.h"

namespace rim {

// Being nested in TextMesh, it may name the private members that the registration needs.
struct TextMesh::Fields {
    static void describe(TypeBuilder<TextMesh>& t) {
        t.field("text", &TextMesh::text_);
        t.field("color", &TextMesh::color_);
        t.field("fontSize", &TextMesh::fontSize_);
        t.field("characterSize", &TextMesh::characterSize_);
        t.field("lineSpacing", &TextMesh::lineSpacing_);
        t.field("anchor", &TextMesh::anchor_);
        t.field("alignment", &TextMesh::alignment_);
        t.field("font", &TextMesh::font_);
    }
};

// These numbers must match the TextAlignment values.
RIM_ENUM_NAMES(TextAlignment, "TextAlignment", ({{"Left", 0}, {"Center", 1}, {"Right", 2}}));

RIM_REGISTER(TextMesh, Component, "TextMesh") {
    TextMesh::Fields::describe(t);
}

}  // namespace rim
