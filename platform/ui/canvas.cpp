/*
 * Tracks the enabled canvases of each runtime, fits root screen-space canvases to the screen and
 * gathers the graphics beneath a canvas. Enabling adds a canvas to a registry kept as a runtime
 * service and lays it out; disabling takes it out again. rootCanvases reads that registry to list
 * the roots in sorting order, and collectGraphics walks one canvas's objects.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <memory>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace rim {

namespace {

// Enabled canvases of a runtime, in enable order.
struct CanvasRegistry {
    // Plain pointers that own nothing; onDisable must remove each one before its canvas goes away.
    std::vector<Canvas*> canvases;
};

CanvasRegistry& ensureRegistry(Runtime& rt) {
    if (auto* r = rt.service<CanvasRegistry>()) return *r;
    auto made = std::make_shared<CanvasRegistry>();
    made->canvases.reserve(16);
    rt.services().set<CanvasRegistry>(made);
    return *made;
}

// Depth first, an object's own graphics before its children's. An inactive object cuts off its
// whole branch, while a disabled graphic leaves out only itself.
void collect(SceneObject& o, std::vector<Graphic*>& out) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isAlive() && g->enabled())
            out.push_back(g);
    for (Transform* child : o.transform().children()) collect(child->sceneObject(), out);
}

}  // namespace

struct Canvas::Fields {
    static void describe(TypeBuilder<Canvas>& t) {
        t.field("renderMode", &Canvas::renderMode_);
        t.field("worldCamera", &Canvas::worldCamera_);
        t.field("planeDistance", &Canvas::planeDistance_);
        t.field("sortingOrder", &Canvas::sortingOrder_);
        t.field("scaleFactor", &Canvas::scaleFactor_);
    }
};

RIM_ENUM_NAMES(RenderMode, "RenderMode",
               ({{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}}));

RIM_REGISTER(Canvas, Component, "Canvas") {
    Canvas::Fields::describe(t);
}

void Canvas::awake() {
    // Called for its side effect: it adds the RectTransform if the object has none.
    rectTransform();
}

void Canvas::onEnable() {
    ensureRegistry(runtime()).canvases.push_back(this);
    layout();
}

void Canvas::onDisable() {
    // Looks the registry up without creating it, since there is nothing to remove when none
    // exists.
    if (auto* r = runtime().service<CanvasRegistry>()) std::erase(r->canvases, this);
}

RectTransform& Canvas::rectTransform() {
    if (auto* r = getComponent<RectTransform>()) return *r;
    return *sceneObject().addComponent<RectTransform>();
}

// An enabled CanvasScaler overrides the stored factor. A stored factor of zero or less counts as
// 1, because layout divides by the result.
float Canvas::scaleFactor() const {
    if (const auto* s = getComponent<CanvasScaler>(); s && s->enabled())
        return s->scaleFor(Input::of(runtime()).screenSize());
    return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
}

Camera* Canvas::eventCamera() const {
    if (isScreenSpace()) return nullptr;
    if (Camera* c = worldCamera_.get()) return c;
    return Camera::main(runtime());
}

// A disabled canvas above does not count, so this one can be a root beneath it.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (const Canvas* c = t->sceneObject().getComponent<Canvas>(); c && c->enabled())
            return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs to the top without stopping, so the highest enabled canvas wins over nearer ones.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->sceneObject().getComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

void Canvas::layout() {
    RectTransform& rect = rectTransform();
    // Nested and world-space canvases keep their own placement and only have their rect refreshed.
    if (isScreenSpace() && isRootCanvas()) {
        Vec2 screen = Input::of(runtime()).screenSize();
        float s = scaleFactor();
        Transform& tr = transform();
        Vec3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
        if (!approximately(tr.position(), centre, 1e-4f)) tr.setPosition(centre);
        if (!(tr.rotation() == Quat::identity())) tr.setRotation(Quat::identity());
        Vec3 parentScale = tr.parent() ? tr.parent()->lossyScale() : Vec3::one();
        // Dividing by the parent's scale makes the overall scale come out as s: with s = 2 under a
        // parent scaled by 4, the local scale is 0.5.
        Vec3 scale(s / parentScale.x, s / parentScale.y, s / parentScale.z);
        if (!(tr.localScale() == scale)) tr.setLocalScale(scale);
        rect.setPivot({0.5f, 0.5f});
        // Size in canvas units: a 1920 by 1080 screen at s = 2 gives 960 by 540, which the scale
        // brings back to the full screen.
        rect.setSizeDelta(screen / s);
    }
    rect.refreshLayout();
}

// Appends to out without clearing it, unlike rootCanvases.
void Canvas::collectGraphics(std::vector<Graphic*>& out) {
    collect(sceneObject(), out);
}

void Canvas::rootCanvases(const Runtime& rt, std::vector<Canvas*>& out) {
    out.clear();
    auto* r = rt.service<CanvasRegistry>();
    if (!r) return;
    for (Canvas* c : r->canvases)
        if (c->isRootCanvas()) out.push_back(c);
    // Stable, so equal orders stay in enable order: A, B, C with orders 1, 0, 1 come out as B, A,
    // C.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder_ < b->sortingOrder_;
    });
}

}  // namespace rim
