#include "platform/core/gui.h"

#include <cstdint>
#include <memory>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"

namespace rim {

RIM_ENUM_NAMES(TextAnchor, "TextAnchor",
               ({{"UpperLeft", 0},
                 {"UpperCenter", 1},
                 {"UpperRight", 2},
                 {"MiddleLeft", 3},
                 {"MiddleCenter", 4},
                 {"MiddleRight", 5},
                 {"LowerLeft", 6},
                 {"LowerCenter", 7},
                 {"LowerRight", 8}}));

namespace {

// Per-runtime store of the frame's labels, kept as a service so it dies with its runtime.
struct GuiFrame {
    int64_t frame = -1;
    std::vector<GuiLabel> labels;
    Vec2 screen{1080, 1920};  // a portrait phone until the app says otherwise
};

GuiFrame& frameOf(Runtime& rt) {
    if (GuiFrame* f = rt.services().get<GuiFrame>()) return *f;
    auto made = std::make_shared<GuiFrame>();
    rt.services().set<GuiFrame>(made);
    return *made;
}

}  // namespace

namespace Gui {

void label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    Runtime* rt = Runtime::current();
    if (!rt) return;
    GuiFrame& f = frameOf(*rt);
    if (f.frame != rt->time().frameCount()) {
        f.labels.clear();  // keeps the capacity: a steady read-out allocates only its text
        f.frame = rt->time().frameCount();
    }
    f.labels.push_back(GuiLabel{rect, std::string(text), style});
}

const std::vector<GuiLabel>& labels(Runtime& rt) {
    static const std::vector<GuiLabel> none;
    GuiFrame& f = frameOf(rt);
    return f.frame == rt.time().frameCount() ? f.labels : none;
}

Vec2 screenSize() {
    Runtime* rt = Runtime::current();
    return rt ? screenSize(*rt) : GuiFrame{}.screen;
}

Vec2 screenSize(Runtime& rt) {
    return frameOf(rt).screen;
}

void setScreenSize(Runtime& rt, Vec2 size) {
    frameOf(rt).screen = size;
}

}  // namespace Gui

}  // namespace rim
