#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace rim {

class Camera;
class Graphic;
class SceneObject;

// One widget under a screen point, as the event system's raycast finds it.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Graphic* graphic = nullptr;  // valid during the frame of the raycast
    Vec2 screenPosition;
    Vec3 worldPosition;
    int depth = 0;  // draw order inside its canvas: higher is drawn later (on top)
    int sortingOrder = 0;
    bool screenSpace = true;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// What a pointer handler is told. Positions are screen pixels, bottom-left origin.
struct PointerEventData {
    int pointerId = -1;  // -1 for the mouse, else the finger id
    int button = 0;
    Vec2 position;
    Vec2 delta;          // movement since the previous frame
    Vec2 pressPosition;  // where the press began
    // The camera of the press (null on screen-space canvases): what screen points must be
    // converted with to reach the widget's rectangle.
    Camera* pressEventCamera = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerPress;     // the object that took the press
    Ref<SceneObject> rawPointerPress;  // the object hit by the press
    Ref<SceneObject> pointerDrag;      // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
};

// Interfaces a component implements to receive pointer events on its widget (or on any
// widget below its object that has no handler of its own). They are called while the
// component is active and enabled, right after the frame's input snapshot.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
// Press and release on the same object, without a drag taken by another object between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
// Told when a press lands on a drag handler; may switch off the drag threshold.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
// Each frame the pointer moves once the drag has begun (past the drag threshold).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};

}  // namespace rim
