/*
 * Keeps a scene's objects in one flat list that owns them, roots and children alike, while parent
 * links live in the transforms. An object can change scene by going through take on the old one
 * and put on the new one.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"

namespace rim {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex, bool simulates)
    : runtime_(runtime), name_(std::move(name)), buildIndex_(buildIndex), simulates_(simulates) {}

Scene::~Scene() = default;

SceneObject& Scene::createObject(std::string name, bool assembling) {
    auto object = std::make_unique<SceneObject>();
    object->name_ = std::move(name);
    object->scene_ = this;
    // Forced on in a scene that does not simulate, so components attached later are not reported
    // to the runtime.
    object->assembling_ = assembling || !simulates_;
    SceneObject& ref = *object;
    objects_.push_back(std::move(object));
    return ref;
}

std::vector<SceneObject*> Scene::rootObjects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (!o->transform().parent() && !o->isDestroyed()) out.push_back(o.get());
    return out;
}

std::unique_ptr<SceneObject> Scene::take(SceneObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& p) { return p.get() == &object; });
    // Null means the object is not in this scene; put must not be given that result, as it
    // dereferences its argument.
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    objects_.erase(it);
    return out;
}

void Scene::put(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

}  // namespace rim
