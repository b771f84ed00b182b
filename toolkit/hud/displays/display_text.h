#pragma once

#include <string>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/core/runtime.h"
#include "platform/tween/tweens.h"

namespace quorvel::hud {

// Every display writes "pre value post": the two spaces are always there, also around an
// empty pre- or post-text. The value goes between beginDisplayText and endDisplayText.
inline void beginDisplayText(std::string& out, std::string_view pre) {
    out.clear();
    out += pre;
    out += ' ';
}
inline void endDisplayText(std::string& out, std::string_view post) {
    out += ' ';
    out += post;
}

// Writes into the widget only when its text changes: a display rewriting every frame then
// costs a comparison, and the widget keeps its storage.
template <class Widget>
void showText(Widget& widget, const std::string& text) {
    if (widget.text() != text) widget.assignText(text);
}

// The tweening service the counting displays run their counts on.
inline rim::Tweens& tweensOf(rim::Runtime& rt) {
    auto* tweens = rt.service<rim::Tweens>();
    if (!tweens) rim::throwMissingReference("Tweens (no tweening service installed)");
    return *tweens;
}

}  // namespace quorvel::hud
