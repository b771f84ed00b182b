#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace rim {

class Runtime;

// A screen rectangle in pixels, origin at the top left.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const GuiRect&) const = default;
};

// Where a label's text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct GuiStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontSize = 0;  // 0: the renderer's default size
    Color textColor = Color::white();
};

struct GuiLabel {
    GuiRect rect;
    std::string text;
    GuiStyle style;
};

// Immediate-mode labels. Components draw them from onGUI; each runtime keeps the labels
// of its current frame, which the app draws after the step and tests read. A label
// drawn outside a runtime's step goes to the last runtime created.
namespace Gui {
void label(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
// The labels drawn during `rt`'s current frame (empty once the next frame begins).
const std::vector<GuiLabel>& labels(Runtime& rt);

// Screen size in pixels of the runtime being stepped; the app sets it from its window.
Vec2 screenSize();
Vec2 screenSize(Runtime& rt);
void setScreenSize(Runtime& rt, Vec2 size);
}  // namespace Gui

}  // namespace rim
