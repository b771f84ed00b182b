#pragma once

#include "platform/input/input.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rim::testing {

// A test world with input, the event system and one screen-space canvas on a
// 1080 x 1920 screen.
class UiWorld : public TestWorld {
public:
    UiWorld() : input(installInput(runtime())), events(installUi(runtime())) {
        input.setScreenSize(1080, 1920);
        canvasObject = &create("Canvas");
        canvas = &add<Canvas>(*canvasObject);
    }

    // An image widget under `parent` (the canvas when null), centred on its anchors.
    Image& image(const char* name, Vec2 anchoredPosition, Vec2 size,
                 SceneObject* parent = nullptr) {
        SceneObject& o = create(name, {}, parent ? parent : canvasObject);
        auto& img = add<Image>(o);
        RectTransform& r = img.rectTransform();
        r.setSizeDelta(size);
        r.setAnchoredPosition(anchoredPosition);
        return img;
    }

    // Screen point of a widget's centre.
    static Vec2 centreOf(Component& c) {
        return c.getComponent<RectTransform>()->worldRect().center();
    }

    void press(Vec2 p) {
        input.injector().pointerDown(p);
        step();
    }
    void moveTo(Vec2 p) {
        input.injector().pointerMove(p);
        step();
    }
    void release(Vec2 p) {
        input.injector().pointerUp(p);
        step();
    }
    void tap(Vec2 p) {
        press(p);
        release(p);
    }

    Input& input;
    EventSystem& events;
    SceneObject* canvasObject;
    Canvas* canvas;
};

}  // namespace rim::testing
