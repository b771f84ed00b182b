#pragma once

namespace rim {
class Runtime;
class InputInjector;
}  // namespace rim

namespace app::web {

// Touch, mouse and keys from the page through emscripten's HTML5 API, fed to the runtime's
// input in drawing-buffer pixels with y up, as the desktop window feeds them. Touches are
// taken whole (no page scrolling, zooming or copied mouse events). Any press also wakes
// the page's sound, which browsers keep silent until the player touches the page.
class PageInput {
public:
    PageInput(rim::Runtime& rt, const char* canvas);
    ~PageInput();
    PageInput(const PageInput&) = delete;
    PageInput& operator=(const PageInput&) = delete;

    rim::InputInjector& injector() { return in_; }
    const char* canvas() const { return canvas_; }

private:
    rim::InputInjector& in_;
    const char* canvas_;
};

}  // namespace app::web
