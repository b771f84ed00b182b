/*
 * Ties together a scene node's identity, its flags, the transform linking it to parent and
 * children, and the list that owns its components. The component lookups scan that list in order,
 * skipping components that are no longer alive, and the child and parent searches repeat the scan
 * on objects reached through the transforms. The template bodies stand below the class, along with
 * the one for Component, which needs the complete SceneObject.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/transform.h"

namespace rim {

class Component;
class Transform;
class Scene;
class Runtime;

// A named node of a scene: tag, layer, active flag, a transform and components.
class SceneObject final : public Object {
    RIM_OBJECT(SceneObject)
public:
    SceneObject();
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string_view objectName() const override { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);  // 0..31; anything else is refused with a log line

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool isDestroyed() const { return destroyed_; }

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    Runtime* runtime() const;

    template <class T>
    T* addComponent() {
        // A subclass without type information of its own would be made as its base.
        if constexpr (OwnTypeInfo<T>)
            return static_cast<T*>(addComponent(T::staticType()));
        else
            return static_cast<T*>(attach(std::make_unique<T>()));
    }
    // Returns null, with a log line, for a type that is not a component or has no create function.
    Component* addComponent(const TypeInfo& type);
    // Adds an already constructed component (used by loaders and clones).
    Component* attach(std::unique_ptr<Component> component);

    template <class T>
    T* getComponent() const;
    Component* getComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Ops bound from ActionLists.
    void SetActive(bool active) { setActive(active); }

private:
    friend class Scene;
    friend class Runtime;
    friend class Transform;
    friend class Component;

    std::string name_ = "GameObject";
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Once set, activeInHierarchy is false, setActive does nothing and attached components are no
    // longer reported to the runtime.
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    bool dying_ = false;  // its destruction is running (OnDisable / OnDestroy calls)
    // While a loader or clone assembles the object, adding components runs no lifecycle.
    bool assembling_ = false;
    // Not owned. Null until a scene takes the object in, and runtime() is null for as long.
    Scene* scene_ = nullptr;
    // Points at the transform owned by components_; the constructor sets it.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rim

// Searches the object this component sits on, so it cannot be used in a component's constructor:
// the owner is set only afterwards.
template <class T>
T* rim::Component::getComponent() const {
    return owner_->getComponent<T>();
}

template <class T>
T* rim::SceneObject::getComponent() const {
    // A T without type information of its own takes the slower dynamic_cast branch, since an
    // inherited staticType would describe the base and match components that are not a T.
    if constexpr (OwnTypeInfo<T> && std::is_base_of_v<Component, T>) {
        // Called every frame by layout and game code: pointer compares, no RTTI lookups.
        const TypeInfo& wanted = T::staticType();
        for (const auto& c : components_)
            if (c->isAlive() && c->typeInfo().isA(wanted)) return static_cast<T*>(c.get());
        return nullptr;
    } else {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) return t;
        return nullptr;
    }
}

template <class T>
std::vector<T*> rim::SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) out.push_back(t);
    return out;
}

// Searches depth first, this object before its children. With children A and B, and C under A, the
// order is self, A, C, B, so a match in C wins over one in B. An inactive object ends its whole
// branch unless includeInactive is set, as everything below it is inactive too.
template <class T>
T* rim::SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (T* t = child->sceneObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Gathers matches in the same depth-first order; an inactive starting object gives an empty result
// unless includeInactive is set.
template <class T>
std::vector<T*> rim::SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
        for (T* t : child->sceneObject().getComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

// Starts at this object itself and climbs to the root, so the nearest match wins. Unlike the child
// searches it does not check the active flags, and components on inactive objects are found.
template <class T>
T* rim::SceneObject::getComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* c = t->sceneObject().getComponent<T>()) return c;
    return nullptr;
}
