#include "platform/core/runtime.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace rim {

namespace {
Runtime* gCurrent = nullptr;

// Keeps Runtime::current() pointing at the runtime that is working.
struct CurrentScope {
    Runtime* previous;
    explicit CurrentScope(Runtime* rt) : previous(gCurrent) { gCurrent = rt; }
    ~CurrentScope() { gCurrent = previous ? previous : gCurrent; }
};
}  // namespace

Runtime* Runtime::current() { return gCurrent; }

Runtime::Runtime() : clock_(std::make_shared<DeviceClock>()) {
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    prefabs_ = std::make_unique<Scene>(*this, "Prefabs", -1, false);
    previousCurrent_ = gCurrent;
    gCurrent = this;
    pendingStart_.reserve(256);
    pendingDestroy_.reserve(64);
}

Runtime::~Runtime() {
    gCurrent = this;
    // Scenes go first, while modules (physics, tweens) still exist for their components.
    for (auto& s : scenes_) unloadScene(*s);
    scenes_.clear();
    if (persistent_) unloadScene(*persistent_);
    retiredObjects_.clear();
    retiredComponents_.clear();
    prefabs_.reset();
    persistent_.reset();
    modules_.clear();
    gCurrent = previousCurrent_ == this ? nullptr : previousCurrent_;
}

void Runtime::setClock(std::shared_ptr<DeviceClock> clock) {
    if (clock) clock_ = std::move(clock);
}

// ---- frame ----------------------------------------------------------------------------

void Runtime::step(float frameTime) {
    CurrentScope scope(this);
    if (!(frameTime >= 0.0f)) frameTime = 0.0f;
    processPendingLoads();

    time_.unscaledDeltaTime_ = frameTime;
    time_.unscaledTime_ += frameTime;
    float clamped = std::min(frameTime, time_.maximumDeltaTime_);
    time_.deltaTime_ = clamped * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;

    runStarts();
    runFixedSteps();
    for (auto& m : modules_) m->onInput(*this);

    lists_.forEach(FrameLists::Update, [](Component& c) {
        if (c.started_) guardedCall(&c, "Update", [&] { c.update(); });
    });
    scheduler_.runDue();
    routines_.runPass(RoutineRunner::Pass::Frame);
    for (auto& m : modules_) m->onAfterUpdate(*this);

    lists_.forEach(FrameLists::Late, [](Component& c) {
        if (c.started_) guardedCall(&c, "LateUpdate", [&] { c.lateUpdate(); });
    });
    for (auto& m : modules_) m->onAfterLateUpdate(*this);

    for (auto& m : modules_) m->onRender(*this);
    lists_.forEach(FrameLists::Gui, [](Component& c) {
        if (c.started_) guardedCall(&c, "OnGUI", [&] { c.onGUI(); });
    });
    routines_.runPass(RoutineRunner::Pass::EndOfFrame);
    for (auto& m : modules_) m->onFrameEnd(*this);
    endOfFrame();
}

void Runtime::runStarts() {
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        auto* c = static_cast<Component*>(Object::resolve(pendingStart_[i]));
        if (!c || c->started_ || !c->enableCalled_) continue;
        c->started_ = true;
        guardedCall(c, "Start", [&] { c->start(); });
    }
    pendingStart_.clear();
}

void Runtime::runFixedSteps() {
    const double step = time_.fixedDeltaTime_;
    time_.accumulator_ += time_.deltaTime_;
    while (time_.accumulator_ >= step - 1e-9) {
        time_.accumulator_ -= step;
        time_.fixedTime_ += step;
        ++time_.fixedSteps_;
        time_.inFixedStep_ = true;
        lists_.forEach(FrameLists::Fixed, [](Component& c) {
            if (c.started_) guardedCall(&c, "FixedUpdate", [&] { c.fixedUpdate(); });
        });
        for (auto& m : modules_) m->onFixedStep(*this, static_cast<float>(step));
        routines_.runPass(RoutineRunner::Pass::Fixed);
        time_.inFixedStep_ = false;
    }
    if (time_.accumulator_ < 0) time_.accumulator_ = 0;
}

void Runtime::endOfFrame() {
    if (!timedDestroy_.empty()) {
        for (size_t i = 0; i < timedDestroy_.size();) {
            if (timedDestroy_[i].due <= time_.time_) {
                pendingDestroy_.push_back(timedDestroy_[i].target);
                timedDestroy_[i] = timedDestroy_.back();
                timedDestroy_.pop_back();
            } else {
                ++i;
            }
        }
    }
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) destroyImmediate(Object::resolve(pendingDestroy_[i]));
    pendingDestroy_.clear();
    retiredObjects_.clear();
    retiredComponents_.clear();
}

// ---- lifecycle --------------------------------------------------------------------------

void Runtime::awakeComponent(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    c.awoken_ = true;
    guardedCall(&c, "Awake", [&] { c.awake(); });
}

void Runtime::enableComponent(Component& c) {
    if (c.enableCalled_ || c.destroyed_ || !c.enabled_ || !c.owner_->activeInHierarchy()) return;
    c.enableCalled_ = true;
    lists_.add(c);
    if (!c.started_) pendingStart_.push_back(c.id());
    guardedCall(&c, "OnEnable", [&] { c.onEnable(); });
}

void Runtime::disableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    lists_.remove(c);
    guardedCall(&c, "OnDisable", [&] { c.onDisable(); });
}

void Runtime::componentAdded(Component& c) {
    if (!c.owner_->activeInHierarchy() || !c.owner_->scene_->simulates()) return;
    awakeComponent(c);
    if (c.isAlive() && c.enabled_) enableComponent(c);
}

void Runtime::setComponentEnabled(Component& c, bool enabled) {
    if (!c.owner_->activeInHierarchy() || !c.owner_->scene_->simulates()) return;
    if (enabled) {
        awakeComponent(c);
        enableComponent(c);
    } else {
        disableComponent(c);
    }
}

void Runtime::objectActiveChanged(SceneObject& o, bool wasActive) {
    if (!o.scene_ || !o.scene_->simulates()) return;
    bool now = o.activeInHierarchy();
    if (now == wasActive) return;
    if (now)
        activateTree(o);
    else
        deactivateTree(o);
}

void Runtime::activateTree(SceneObject& o) {
    if (!o.activeSelf_ || o.destroyed_) return;
    // Index loops: awake and enable may add components or children.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!o.activeInHierarchy()) return;  // deactivated again by one of its components
        awakeComponent(c);
        if (c.enabled_) enableComponent(c);
    }
    auto& kids = o.transform_->children_;
    for (size_t i = 0; i < kids.size(); ++i) activateTree(kids[i]->sceneObject());
}

void Runtime::deactivateTree(SceneObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        disableComponent(c);
        routines_.stopAll(c);
    }
    auto& kids = o.transform_->children_;
    for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->sceneObject().activeSelf_) deactivateTree(kids[i]->sceneObject());
}

void Runtime::activate(const std::vector<SceneObject*>& objects) {
    CurrentScope scope(this);
    for (SceneObject* o : objects) o->assembling_ = false;
    for (SceneObject* o : objects) {
        if (o->destroyed_ || !o->scene_->simulates() || !o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!o->activeInHierarchy()) break;
            awakeComponent(c);
            if (c.enabled_) enableComponent(c);
        }
    }
}

// ---- destruction ------------------------------------------------------------------------

void Runtime::destroy(Object* object, float delay) {
    if (!object || !object->isAlive()) return;
    if (delay > 0.0f) {
        timedDestroy_.push_back({time_.time_ + delay, object->id()});
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        if (o->pendingDestroy_) return;
        o->pendingDestroy_ = true;
    }
    pendingDestroy_.push_back(object->id());
}

void Runtime::destroyImmediate(Object* object) {
    if (!object || !object->isAlive()) return;
    CurrentScope scope(this);
    if (auto* o = dynamic_cast<SceneObject*>(object))
        destroyObjectNow(*o);
    else if (auto* c = dynamic_cast<Component*>(object))
        destroyComponentNow(*c);
    else
        Log::error("Destroy: data assets belong to the asset database and are not destroyed");
}

void Runtime::destroyObjectNow(SceneObject& root) {
    if (root.destroyed_) return;
    std::vector<SceneObject*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform_->children_)
            tree.push_back(&child->sceneObject());

    for (SceneObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i) disableComponent(*o->components_[i]);
    for (SceneObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            routines_.stopAll(c);
            if (c.awoken_ && !c.destroyed_) guardedCall(&c, "OnDestroy", [&] { c.onDestroy(); });
        }
    for (SceneObject* o : tree) {
        o->destroyed_ = true;
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            lists_.remove(*c);
            c->invalidateHandles();
        }
        o->invalidateHandles();
    }
    root.transform_->detachFromParent();
    for (SceneObject* o : tree)
        if (o->scene_)
            if (auto owned = o->scene_->take(*o)) retire(std::move(owned));
}

void Runtime::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    if (&c == c.owner_->transform_) {
        Log::error("A transform cannot be destroyed on its own; destroy '" + c.owner_->name_ +
                   "' instead");
        return;
    }
    disableComponent(c);
    routines_.stopAll(c);
    if (c.awoken_) guardedCall(&c, "OnDestroy", [&] { c.onDestroy(); });
    c.destroyed_ = true;
    lists_.remove(c);
    c.invalidateHandles();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        retire(std::move(owned));
    }
}

void Runtime::retire(std::unique_ptr<SceneObject> o) { retiredObjects_.push_back(std::move(o)); }
void Runtime::retire(std::unique_ptr<Component> c) { retiredComponents_.push_back(std::move(c)); }

// ---- scenes -----------------------------------------------------------------------------

Scene& Runtime::createScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    if (!activeScene_) activeScene_ = scenes_.back().get();
    return *scenes_.back();
}

void Runtime::loadScene(int buildIndex, LoadSceneMode mode) {
    int count = sceneCountInBuild();
    if (buildIndex < 0 || buildIndex >= count) {
        Log::error("Scene with build index " + std::to_string(buildIndex) +
                   " cannot be loaded: the build holds " + std::to_string(count) + " scenes");
        return;
    }
    pendingLoads_.push_back({buildIndex, mode});
}

void Runtime::loadScene(std::string_view name, LoadSceneMode mode) {
    for (int i = 0; i < sceneCountInBuild(); ++i)
        if (source_->sceneName(i) == name) {
            loadScene(i, mode);
            return;
        }
    Log::error("Scene '" + std::string(name) + "' is not in the build list");
}

void Runtime::processPendingLoads() {
    if (pendingLoads_.empty()) return;
    CurrentScope scope(this);
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    for (const PendingLoad& l : loads) loadNow(l);
}

bool Runtime::loadNow(const PendingLoad& load) {
    if (!source_) return false;
    auto scene = std::make_unique<Scene>(*this, source_->sceneName(load.buildIndex), load.buildIndex);
    if (!source_->build(*this, *scene, load.buildIndex)) return false;  // running scene kept

    if (load.mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) unloadScene(*scenes_.front());
        activeScene_ = nullptr;
    }
    Scene& s = *scene;
    scenes_.push_back(std::move(scene));
    if (!activeScene_) activeScene_ = &s;

    std::vector<SceneObject*> objects;
    objects.reserve(s.objects_.size());
    for (auto& o : s.objects_) objects.push_back(o.get());
    activate(objects);
    for (auto& m : modules_) m->onSceneLoaded(*this, s);
    return true;
}

void Runtime::unloadScene(Scene& scene) {
    CurrentScope scope(this);
    for (auto& m : modules_) m->onSceneUnloading(*this, scene);
    // Roots first; each takes its children.
    for (;;) {
        SceneObject* root = nullptr;
        for (auto& o : scene.objects_)
            if (!o->transform_->parent_ && !o->destroyed_) {
                root = o.get();
                break;
            }
        if (!root) break;
        destroyObjectNow(*root);
    }
    scene.objects_.clear();
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& p) { return p.get() == &scene; });
    if (it != scenes_.end()) {
        if (activeScene_ == &scene) activeScene_ = nullptr;
        scenes_.erase(it);
        if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.front().get();
    }
}

void Runtime::dontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object.transform().root().sceneObject();
    if (root != &object)
        Log::warning("DontDestroyOnLoad only works for root objects; applied to '" + root->name_ +
                     "'");
    if (root->scene_ == persistent_.get() || !root->scene_) return;
    std::vector<SceneObject*> tree{root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform_->children_) tree.push_back(&child->sceneObject());
    Scene* from = root->scene_;
    for (SceneObject* o : tree)
        if (auto owned = from->take(*o)) persistent_->put(std::move(owned));
}

// ---- queries ----------------------------------------------------------------------------

void Runtime::forEachObject(const std::function<void(SceneObject&)>& f) const {
    auto visit = [&](const Scene& s) {
        for (size_t i = 0; i < s.objects_.size(); ++i) {
            SceneObject& o = *s.objects_[i];
            if (!o.destroyed_ && !o.assembling_) f(o);
        }
    };
    for (const auto& s : scenes_) visit(*s);
    visit(*persistent_);
}

SceneObject* Runtime::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && o.tag_ == tag && o.activeInHierarchy()) found = &o;
    });
    return found;
}

std::vector<SceneObject*> Runtime::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEachObject([&](SceneObject& o) {
        if (o.tag_ == tag && o.activeInHierarchy()) out.push_back(&o);
    });
    return out;
}

SceneObject* Runtime::find(std::string_view name) const {
    SceneObject* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && o.name_ == name && o.activeInHierarchy()) found = &o;
    });
    return found;
}

Component* Runtime::findObjectOfType(const TypeInfo& type, bool includeInactive) const {
    Component* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (found || (!includeInactive && !o.activeInHierarchy())) return;
        for (auto& c : o.components_)
            if (c->isAlive() && c->typeInfo().isA(type)) {
                found = c.get();
                return;
            }
    });
    return found;
}

std::vector<Component*> Runtime::findObjectsOfType(const TypeInfo& type,
                                                   bool includeInactive) const {
    std::vector<Component*> out;
    forEachObject([&](SceneObject& o) {
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (auto& c : o.components_)
            if (c->isAlive() && c->typeInfo().isA(type)) out.push_back(c.get());
    });
    return out;
}

}  // namespace rim
