#pragma once

#include <string>

#include "app/inspector/wiring_log.h"
#include "platform/core/object.h"

namespace rim {
class Runtime;
class SceneObject;
}  // namespace rim

namespace app {

class SceneWatcher;

// The in-game inspector (F1): the scene's object tree, the selected object's components
// with their live fields, the variable assets, the last seconds of wiring, and pause,
// single step and time scale. Drawn with Dear ImGui into the frame being built.
class Inspector {
public:
    static constexpr double kWiringSeconds = 10.0;

    explicit Inspector(rim::Runtime& rt) : rt_(rt), log_(rt) {}

    void setOpen(bool open);
    void toggle() { setOpen(!open_); }
    bool open() const { return open_; }
    // Selects the first object of that name, active or not; false when there is none.
    bool select(const std::string& name);
    rim::SceneObject* selected() const;

    // Whether the game should step this frame: not while paused, except for one step.
    bool shouldStep();
    bool paused() const { return paused_; }

    // Draws the inspector (when open) and the watcher's faults (always, when there are any).
    void draw(const SceneWatcher* watcher);

private:
    void drawControls();
    void drawTree();
    void drawNode(rim::SceneObject& o);
    void drawSelected();
    void drawVariables();
    void drawWiring();

    rim::Runtime& rt_;
    WiringLog log_;
    bool open_ = false;
    bool paused_ = false;
    bool stepOnce_ = false;
    bool scrollToSelected_ = false;
    rim::Ref<rim::SceneObject> selected_;
};

// Draws the faults of a watched edit that did not read (red, on top of the game).
void drawWatchFaults(const SceneWatcher& watcher);
// A red panel along the window's bottom: a heading and fault lines, scrolled when long.
void drawFaultPanel(const std::string& heading, const std::vector<std::string>& faults);

}  // namespace app
