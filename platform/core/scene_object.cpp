/*
 * Keeps an object's component list, with a Transform put in first by the constructor, and passes
 * changes on to the runtime. A new component gets its owner, runtime and tick settings before the
 * runtime hears of it, so lifecycle code finds them filled in. Nothing is reported while the
 * object is assembling or has no scene; a loader then starts the lifecycle itself.
 */
#include "platform/core/scene_object.h"

#include "platform/core/log.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"

namespace rim {

RIM_REGISTER_ROOT(SceneObject, "SceneObject") {
    t.op("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject() {
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    // Children are owned by the scene, not by their parent; just unlink.
    for (Transform* child : transform_->children_) child->parent_ = nullptr;
    // transform_ points into components_, which is still alive here because members are destroyed
    // after this body.
    transform_->children_.clear();
    transform_->detachFromParent();
}

Runtime* SceneObject::runtime() const {
    return scene_ ? &scene_->runtime() : nullptr;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("A layer must be in 0..31, got " + std::to_string(layer) + " for '" + name_ +
                   "'");
        return;
    }
    layer_ = layer;
}

bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->sceneObject().activeSelf_) return false;
    return !destroyed_;
}

void SceneObject::setActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    // Must be read before the flag changes: under an inactive parent it is false before and after,
    // though activeSelf_ flips.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    if (!assembling_ && scene_) scene_->runtime().objectActiveChanged(*this, was);
}

Component* SceneObject::addComponent(const TypeInfo& type) {
    if (type.kind != TypeKind::Component || !type.create) {
        Log::error("Cannot add '" + type.fullName + "' to '" + name_ +
                   "': not a concrete component type");
        return nullptr;
    }
    // Keeps one Transform per object: asking for another returns the first.
    if (&type == &Transform::staticType()) return transform_;
    std::unique_ptr<Object> made = type.create();
    return attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

Component* SceneObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    c->runtime_ = scene_ ? &scene_->runtime() : nullptr;
    c->ticks_ = c->typeInfo().ticks;
    components_.push_back(std::move(component));
    if (!assembling_ && scene_ && !destroyed_) scene_->runtime().componentAdded(*c);
    return c;
}

Component* SceneObject::getComponent(const TypeInfo& type) const {
    // Goes in order of attachment and skips components no longer alive, so the earliest match
    // wins.
    for (const auto& c : components_)
        if (c->isAlive() && c->typeInfo().isA(type)) return c.get();
    return nullptr;
}

}  // namespace rim
