#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/gui.h"
#include "platform/core/math.h"

namespace rim {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// Text drawn in the 3D scene, facing along the object's -z (readable from a camera looking
// along +z). characterSize is the world height of one line at fontSize 10.
class TextMesh : public Component {
    RIM_OBJECT(TextMesh)
public:
    struct Fields;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // In place, reusing the text's storage: for texts rewritten every frame.
    void assignText(std::string_view text) { text_.assign(text); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float s) { characterSize_ = s; }
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor a) { anchor_ = a; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }
    const std::string& font() const { return font_; }
    void setFont(std::string font) { font_ = std::move(font); }

private:
    std::string text_;
    Color color_ = Color::white();
    int fontSize_ = 0;  // 0: the font's own size
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    std::string font_;
};

}  // namespace rim
