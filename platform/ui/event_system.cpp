/*
 * Turns each frame's touches or mouse state into press, drag and release steps, and calls the
 * handler interfaces of the objects concerned. A raycast walks each root canvas in draw order,
 * collects the hits and sorts them topmost first. The press stores its targets in the pointer's
 * slot, and later frames work from that slot until the release clears it. Layout has to run before
 * the raycasts, since they test the widgets' current rectangles.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/guard.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_utility.h"

namespace rim {

namespace {

// The first object from `start` up whose active, enabled components include an H.
template <class H>
SceneObject* handlerOf(SceneObject* start) {
    // The start object itself is tried first, so a handler on the widget wins over one on its
    // parents.
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->sceneObject().components())
            if (dynamic_cast<H*>(c.get()) && c->isAlive() && c->isActiveAndEnabled())
                return &t->sceneObject();
    return nullptr;
}

// Calls `f` on every active, enabled H of `object`; true when there was one.
template <class H, class F>
bool execute(SceneObject* object, const char* moment, F&& f) {
    if (!object || !object->isAlive()) return false;
    bool any = false;
    const auto& comps = object->components();
    // An index stays usable when the vector grows, where an iterator would not; handlers added
    // during the loop are reached too.
    for (size_t i = 0; i < comps.size(); ++i) {  // handlers may add components
        Component* c = comps[i].get();
        auto* h = dynamic_cast<H*>(c);
        // Tested right before each call, so a handler disabled by an earlier one in the same loop
        // is not called.
        if (!h || !c->isAlive() || !c->isActiveAndEnabled()) continue;
        any = true;
        guardedCall(c, moment, [&] { f(*h); });
    }
    return any;
}

}  // namespace

EventSystem::EventSystem(Runtime& rt) : rt_(rt) {
    hits_.reserve(32);
    canvases_.reserve(8);
}

// Null when no event system is installed, so callers test the result.
EventSystem* EventSystem::of(const Runtime& rt) {
    return rt.service<EventSystem>();
}

// May be called repeatedly: a second call returns the event system that is already there.
EventSystem& installUi(Runtime& rt) {
    installInput(rt);
    if (auto* es = rt.service<EventSystem>()) return *es;
    return rt.addModule(std::make_shared<EventSystem>(rt));
}

void EventSystem::layoutCanvases() {
    Canvas::rootCanvases(rt_, canvases_);
    for (Canvas* c : canvases_) c->layout();
}

// Visits an object, then its children, which is the draw order. `blocks` is passed by value, so a
// group affects its own subtree only, while `depth` is shared by the whole canvas walk.
void EventSystem::gather(Canvas& canvas, SceneObject& object, Vec2 screen, bool blocks,
                         int& depth) {
    // An inactive object ends the walk for its whole subtree, and its graphics take no depth.
    if (!object.activeSelf()) return;
    for (const auto& c : object.components()) {
        auto* group = dynamic_cast<CanvasGroup*>(c.get());
        if (!group || !group->isAlive() || !group->enabled()) continue;
        // Under a parent that lets raycasts through, `blocks` arrives false; a group that ignores
        // its parents and blocks raycasts turns it back to true from here down.
        blocks = (group->ignoreParentGroups() || blocks) && group->blocksRaycasts();
    }
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->isAlive() || !g->enabled()) continue;
        // Counted before the raycast tests, so depth stays the place in the draw order even when
        // some graphics cannot be hit.
        ++depth;
        if (!blocks || !g->raycastTarget()) continue;
        Camera* cam = canvas.eventCamera();
        // A world-space canvas needs a camera to turn the screen point into a ray; without one its
        // widgets cannot be hit.
        if (!canvas.isScreenSpace() && !cam) continue;
        Vec3 world;
        RectTransform& rect = g->rectTransform();
        if (!RectUtility::screenPointToWorldPointInRectangle(rect, screen, cam, world)) continue;
        // Drops points behind the camera or nearer than its near plane, which are not visible.
        if (cam && cam->worldToScreenPoint(world).z < cam->nearClipPlane()) continue;
        Vec2 local = rect.transform().inverseTransformPoint(world).xy();
        Rect r = rect.rect();
        // The edges count as inside: with x = -50 and width = 100, a local x of 50 is a hit and
        // 50.1 is not.
        if (local.x < r.x || local.x > r.x + r.width || local.y < r.y || local.y > r.y + r.height)
            continue;
        if (!g->hitsLocalPoint(local)) continue;
        RaycastResult hit;
        hit.gameObject = &object;
        hit.graphic = g;
        hit.screenPosition = screen;
        hit.worldPosition = world;
        hit.depth = depth;
        hit.sortingOrder = canvas.sortingOrder();
        hit.screenSpace = canvas.isScreenSpace();
        hits_.push_back(hit);
    }
    for (Transform* child : object.transform().children())
        gather(canvas, child->sceneObject(), screen, blocks, depth);
}

// Refills the shared hits_ list, so a caller that needs a result beyond the next raycast must copy
// it, as raycast() does.
const std::vector<RaycastResult>& EventSystem::raycastAll(Vec2 screen) {
    hits_.clear();
    Canvas::rootCanvases(rt_, canvases_);
    for (Canvas* c : canvases_) {
        // gather looks only at each object's own active flag, so inactive parents above the canvas
        // are ruled out here.
        if (!c->sceneObject().activeInHierarchy()) continue;
        int depth = 0;
        gather(*c, c->sceneObject(), screen, true, depth);
    }
    // Screen-space canvases cover the world; then higher sorting orders, then later draws.
    std::stable_sort(hits_.begin(), hits_.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         if (a.screenSpace != b.screenSpace) return a.screenSpace;
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder > b.sortingOrder;
                         return a.depth > b.depth;
                     });
    return hits_;
}

RaycastResult EventSystem::raycast(Vec2 screen) {
    const auto& all = raycastAll(screen);
    return all.empty() ? RaycastResult{} : all.front();
}

// Answers from the hit stored at the press, so it stays true while a held pointer slides off the
// widget, and turns false at the release.
bool EventSystem::isPointerOverWidget(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.inUse && p.data.pointerId == pointerId)
            return p.pressed && p.data.pointerPressRaycast.isValid();
    return false;
}

// Returns the slot that already follows this id, else a free one reset to defaults, so no target
// or flag of an earlier pointer carries over.
EventSystem::Pointer& EventSystem::pointerFor(int id) {
    Pointer* free = nullptr;
    for (Pointer& p : pointers_) {
        if (p.inUse && p.data.pointerId == id) return p;
        if (!p.inUse && !free) free = &p;
    }
    if (!free) free = &pointers_.back();  // more fingers than slots: the last one is reused
    *free = Pointer{};
    free->inUse = true;
    free->data.pointerId = id;
    return *free;
}

void EventSystem::onInput(Runtime& rt) {
    // Comes before the pointers are processed, so that a resized screen or a moved widget is hit
    // where it is now.
    layoutCanvases();
    const Input& in = Input::of(rt);
    // Touches take precedence: the mouse is read only in frames without a touch.
    if (in.touchCount() > 0) {
        for (const Touch& t : in.touches())
            process(t.fingerId, t.position, t.deltaPosition, t.phase == TouchPhase::Began,
                    t.ended());
    } else {
        bool held = in.getMouseButton(0);
        bool down = in.getMouseButtonDown(0), up = in.getMouseButtonUp(0);
        // A mouse that moves with no button involved is not processed, so handlers hear nothing of
        // hovering.
        if (held || down || up) process(-1, in.mousePosition(), in.mouseDelta(), down, up);
    }
    // A pointer that vanished without a release (input lost) is dropped quietly.
    for (Pointer& p : pointers_) {
        // Frees the slots of pointers released in this frame, since release leaves them in use but
        // no longer pressed.
        if (!p.inUse || p.pressed) continue;
        p.inUse = false;
    }
}

// A second layout in the same frame picks up what changed since onInput.
void EventSystem::onAfterLateUpdate(Runtime&) {
    layoutCanvases();
}

// A press and a release in the same frame both run, in that order, so a very quick tap still
// clicks. A frame with a release sends no drag step.
void EventSystem::process(int id, Vec2 position, Vec2 delta, bool down, bool up) {
    Pointer& p = pointerFor(id);
    p.data.position = position;
    p.data.delta = delta;
    if (down) press(p);
    if (up) {
        if (p.pressed) release(p);
        p.pressed = false;
        return;
    }
    if (p.pressed) drag(p);
}

void EventSystem::press(Pointer& p) {
    PointerEventData& e = p.data;
    RaycastResult hit = raycast(e.position);
    e.pointerCurrentRaycast = hit;
    e.pointerPressRaycast = hit;
    e.pressPosition = e.position;
    e.eligibleForClick = true;
    e.dragging = false;
    e.useDragThreshold = true;
    // process() calls drag() right after a press; a zero delta makes that call return at once.
    e.delta = {};
    e.pressEventCamera = nullptr;
    if (hit.graphic)
        if (Canvas* c = hit.graphic->canvas()) e.pressEventCamera = c->rootCanvas()->eventCamera();
    p.pressed = true;

    SceneObject* over = hit.gameObject.get();
    // Dropped before the handlers run, so that a handler of this press can select its own object
    // again, as a text field does.
    if (selected_ && selected_.get() != over) selected_.reset();

    SceneObject* target = handlerOf<PointerDownHandler>(over);
    execute<PointerDownHandler>(target, "OnPointerDown",
                                [&](PointerDownHandler& h) { h.onPointerDown(e); });
    // An object that handles only clicks still becomes the press target, which release() needs to
    // find for the click.
    if (!target) target = handlerOf<PointerClickHandler>(over);
    e.pointerPress = target;
    e.rawPointerPress = over;
    e.clickCount = 1;

    SceneObject* dragTarget = handlerOf<DragHandler>(over);
    e.pointerDrag = dragTarget;
    execute<InitializePotentialDragHandler>(
        dragTarget, "OnInitializePotentialDrag",
        [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(e); });
}

// The drag target was fixed at the press, so it keeps receiving the drag when the pointer leaves
// its rectangle.
void EventSystem::drag(Pointer& p) {
    PointerEventData& e = p.data;
    SceneObject* target = e.pointerDrag.get();
    if (!target || (e.delta.x == 0.0f && e.delta.y == 0.0f)) return;
    if (!e.dragging) {
        Vec2 moved = e.position - e.pressPosition;
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
        // waits; (6, 8) gives 100 and starts the drag.
        if (e.useDragThreshold && moved.sqrLength() < pixelDragThreshold * pixelDragThreshold)
            return;
        execute<BeginDragHandler>(target, "OnBeginDrag",
                                  [&](BeginDragHandler& h) { h.onBeginDrag(e); });
        // Set after the begin call, so onBeginDrag still sees `dragging` as false.
        e.dragging = true;
    }
    // When the drag target is also the press target the press survives, and a release over it can
    // still click. Otherwise the reset below makes sure onPointerUp is sent once; later moves find
    // an empty press target.
    if (e.pointerPress.get() != target) {
        // Another object took the drag: the press ends without a click.
        execute<PointerUpHandler>(e.pointerPress.get(), "OnPointerUp",
                                  [&](PointerUpHandler& h) { h.onPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.reset();
        e.rawPointerPress.reset();
    }
    execute<DragHandler>(target, "OnDrag", [&](DragHandler& h) { h.onDrag(e); });
}

// Handlers are called in the order up, click, end drag, and the targets are cleared last because
// the calls read them from the event data.
void EventSystem::release(Pointer& p) {
    PointerEventData& e = p.data;
    RaycastResult hit = raycast(e.position);
    e.pointerCurrentRaycast = hit;
    SceneObject* pressTarget = e.pointerPress.get();
    execute<PointerUpHandler>(pressTarget, "OnPointerUp",
                              [&](PointerUpHandler& h) { h.onPointerUp(e); });
    // Looked up again under the release point: pressing one button and letting go over its
    // neighbour sends onPointerUp to the first and a click to neither.
    SceneObject* clickTarget = handlerOf<PointerClickHandler>(hit.gameObject.get());
    if (pressTarget && pressTarget == clickTarget && e.eligibleForClick)
        execute<PointerClickHandler>(pressTarget, "OnPointerClick",
                                     [&](PointerClickHandler& h) { h.onPointerClick(e); });
    if (e.dragging)
        execute<EndDragHandler>(e.pointerDrag.get(), "OnEndDrag",
                                [&](EndDragHandler& h) { h.onEndDrag(e); });
    e.eligibleForClick = false;
    e.dragging = false;
    e.pointerPress.reset();
    e.rawPointerPress.reset();
    e.pointerDrag.reset();
}

}  // namespace rim
