#pragma once

#include <string>
#include <string_view>

#include "platform/core/gui.h"
#include "platform/ui/graphic.h"

namespace rim {

// The numbers must agree with the names registered in text.cpp. BoldAndItalic is also Bold |
// Italic, 1 + 2 = 3.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A run of text laid out in the rectangle.
class Text : public Graphic {
    RIM_OBJECT(Text)
public:
    struct Fields;

    Text();

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // In place, reusing the text's storage: for texts rewritten every frame.
    void assignText(std::string_view text) { text_.assign(text); }
    // A font in content/ by name; empty for the default font.
    const std::string& font() const { return font_; }
    void setFont(std::string font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }

private:
    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
};

}  // namespace rim
