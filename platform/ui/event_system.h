#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_events.h"

namespace rim {

class Canvas;
class Graphic;
class Runtime;
class SceneObject;

// Delivers pointer events to widgets. Each frame, right after the input snapshot, it fits
// the canvases to the screen, then follows every pointer (each finger on a touch screen,
// else the mouse): a press goes to the topmost raycast-target widget under it, and from
// there up the hierarchy to the first object with a handler; drags, releases and clicks
// follow the press.
class EventSystem final : public RuntimeModule {
public:
    explicit EventSystem(Runtime& rt);

    // Movement in pixels from the press before a drag begins.
    float pixelDragThreshold = 10.0f;

    // Raycast-target widgets under the screen point, topmost first. The list is reused by
    // the next call.
    const std::vector<RaycastResult>& raycastAll(Vec2 screen);
    // The topmost one (invalid when nothing is hit).
    RaycastResult raycast(Vec2 screen);
    // A pointer (-1 for the mouse, else a finger id) is pressed on a widget.
    bool isPointerOverWidget(int pointerId = -1) const;

    // The widget that has the keyboard (a text field being edited), if any.
    SceneObject* selected() const { return selected_.get(); }
    void setSelected(SceneObject* object) { selected_ = object; }

    // Fits every root canvas to the screen and refreshes the layout of their widgets.
    void layoutCanvases();

    void onInput(Runtime& rt) override;
    void onAfterLateUpdate(Runtime& rt) override;

    static EventSystem* of(const Runtime& rt);

private:
    struct Pointer {
        bool inUse = false;
        bool pressed = false;
        PointerEventData data;
    };
    Pointer& pointerFor(int id);
    void process(int id, Vec2 position, Vec2 delta, bool down, bool up);
    void press(Pointer& p);
    void drag(Pointer& p);
    void release(Pointer& p);
    void gather(Canvas& canvas, SceneObject& object, Vec2 screen, bool blocks, int& depth);

    Runtime& rt_;
    std::array<Pointer, 11> pointers_{};
    std::vector<RaycastResult> hits_;
    std::vector<Canvas*> canvases_;
    Ref<SceneObject> selected_;
};

// Installs the input module (when missing) and the event system; returns the latter.
EventSystem& installUi(Runtime& rt);

}  // namespace rim
