#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace rim {

class Graphic;
class RectTransform;
class Runtime;

// ScreenSpaceCamera is laid out and hit like an overlay; the renderer may place it in
// front of its camera.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of widgets. A screen-space canvas covers the screen: its rectangle is
// the screen size divided by the scale factor (see CanvasScaler), and its transform maps
// its units to screen pixels, so the world space of its widgets is pixels. A world-space
// canvas sits in the scene where its transform puts it. Widgets draw in hierarchy order,
// later siblings on top; canvases with a higher sortingOrder draw over lower ones.
class Canvas : public Component {
    RIM_OBJECT(Canvas)
public:
    struct Fields;

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode m) { renderMode_ = m; }
    bool isScreenSpace() const { return renderMode_ != RenderMode::WorldSpace; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* c) { worldCamera_ = c; }
    float planeDistance() const { return planeDistance_; }

    // Screen pixels per canvas unit: from a CanvasScaler on the same object, else the
    // canvas's own factor (1 unless set).
    float scaleFactor() const;
    void setScaleFactor(float f) { scaleFactor_ = f; }

    // The camera events and hit tests use: none for screen space, the world camera (or
    // the main camera) for world space.
    Camera* eventCamera() const;

    // Not inside another enabled canvas.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform& rectTransform();

    // Fits a screen-space canvas to the screen; then refreshes the widgets' layout.
    void layout();
    // The enabled graphics under this canvas in draw order (back to front), without
    // clearing `out`. Inactive objects are skipped.
    void collectGraphics(std::vector<Graphic*>& out);

    // Enabled root canvases in draw order (sortingOrder, then enable order).
    static void rootCanvases(const Runtime& rt, std::vector<Canvas*>& out);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace rim
