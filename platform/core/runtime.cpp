/*
 * Runs the frame loop and the life cycle of scenes, objects and components. A step applies queued
 * scene loads, advances the clocks, then runs starts, fixed steps, updates, late updates,
 * rendering and GUI, with module hooks and routine passes in between. Flags on each component pair
 * OnEnable with OnDisable and keep Awake and Start from repeating. Deferred destruction is queued
 * by id until the frame ends, and destroyed objects are retired before they are freed, because
 * callbacks may change the very tree being walked.
 */
#include "platform/core/runtime.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace rim {

namespace {
Runtime* gWorking = nullptr;  // the runtime inside step(), a load or a teardown

// Runtimes alive, in creation order: outside a step, current() is the last of them.
std::vector<Runtime*>& liveRuntimes() {
    static std::vector<Runtime*> live;
    return live;
}

// Keeps Runtime::current() pointing at the runtime that is working.
struct CurrentScope {
    // Scopes nest: when destroyImmediate runs inside another runtime's step, leaving it puts that
    // other runtime back.
    Runtime* previous;
    explicit CurrentScope(Runtime* rt) : previous(gWorking) { gWorking = rt; }
    ~CurrentScope() { gWorking = previous; }
};

// Calls f on each element of a list that f itself may change (a component adding or
// destroying another). f must be idempotent: when the list changed at or before the
// element just visited, the walk starts over instead of skipping one. f returns false to
// stop the walk.
template <class List, class F>
bool walkChanging(const List& list, F&& f) {
    for (size_t i = 0; i < list.size(); ++i) {
        auto* item = &*list[i];
        if (!f(*item)) return false;
        // The index wraps from the largest size_t to 0 on the next increment. With A, B, C, if
        // visiting B removes A, index 1 now holds C instead of B, so the walk restarts and visits
        // B again before C. Elements added or removed further back need no restart.
        if (i >= list.size() || &*list[i] != item) i = static_cast<size_t>(-1);
    }
    return true;
}

template <class F>
void eachModule(const std::vector<std::shared_ptr<RuntimeModule>>& modules, F&& f) {
    // Index loop: a module may add another while it runs.
    for (size_t i = 0; i < modules.size(); ++i) f(*modules[i]);
}
}  // namespace

Runtime* Runtime::current() {
    if (gWorking) return gWorking;
    const auto& live = liveRuntimes();
    return live.empty() ? nullptr : live.back();
}

Runtime::Runtime() : clock_(std::make_shared<DeviceClock>()) {
    // Neither of these two scenes is put in scenes_, so a Single load, which empties that list,
    // leaves both alone.
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    prefabs_ = std::make_unique<Scene>(*this, "Prefabs", -1, false);
    liveRuntimes().push_back(this);
    pendingStart_.reserve(256);
    pendingDestroy_.reserve(64);
}

Runtime::~Runtime() {
    {
        // Makes current() return this runtime for callbacks that run during teardown.
        CurrentScope scope(this);
        // Scenes go first, while modules (physics, tweens) still exist for their components.
        // unloadScene removes the scene from the list, so take the front until none is left.
        while (!scenes_.empty()) unloadScene(*scenes_.front());
        // Unloaded explicitly because it is not in scenes_; its components get their OnDisable and
        // OnDestroy here.
        if (persistent_) unloadScene(*persistent_);
        // Retired objects are freed while the modules still exist, since their destructors run
        // here.
        retiredObjects_.clear();
        retiredComponents_.clear();
        prefabs_.reset();
        persistent_.reset();
        modules_.clear();
    }
    auto& live = liveRuntimes();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // If the runtime is destroyed inside one of its own scopes, the scope above restored a pointer
    // to it; clear that before it dangles.
    if (gWorking == this) gWorking = nullptr;
}

void Runtime::setClock(std::shared_ptr<DeviceClock> clock) {
    // A null clock is ignored and the present one stays.
    if (clock) clock_ = std::move(clock);
}

// ---- frame ----------------------------------------------------------------------------

void Runtime::step(float frameTime) {
    CurrentScope scope(this);
    // Written as a negated comparison so that NaN, which fails every comparison, becomes 0 just as
    // a negative time does.
    if (!(frameTime >= 0.0f)) frameTime = 0.0f;
    // Scene changes happen before the clocks move and before any component runs, so a scene is not
    // swapped in the middle of a frame.
    processPendingLoads();

    time_.unscaledDeltaTime_ = frameTime;
    time_.unscaledTime_ += frameTime;
    // Only game time is clamped and scaled. With a frame time of 0.5, a maximum of 0.1 and a time
    // scale of 2, deltaTime_ is 0.2 while unscaledDeltaTime_ stays 0.5.
    float clamped = std::min(frameTime, time_.maximumDeltaTime_);
    time_.deltaTime_ = clamped * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;

    // Starts come before the fixed steps and updates, so Start precedes a component's first frame
    // call. A component enabled later in the frame is passed over by the started_ tests below
    // until the next step.
    runStarts();
    runFixedSteps();
    eachModule(modules_, [&](RuntimeModule& m) { m.onInput(*this); });

    lists_.forEach(FrameLists::Update, [](Component& c) {
        if (c.started_) guardedCall(&c, "Update", [&] { c.update(); });
    });
    scheduler_.runDue();
    routines_.runPass(RoutineRunner::Pass::Frame);
    eachModule(modules_, [&](RuntimeModule& m) { m.onAfterUpdate(*this); });

    lists_.forEach(FrameLists::Late, [](Component& c) {
        if (c.started_) guardedCall(&c, "LateUpdate", [&] { c.lateUpdate(); });
    });
    eachModule(modules_, [&](RuntimeModule& m) { m.onAfterLateUpdate(*this); });

    eachModule(modules_, [&](RuntimeModule& m) { m.onRender(*this); });
    lists_.forEach(FrameLists::Gui, [](Component& c) {
        if (c.started_) guardedCall(&c, "OnGUI", [&] { c.onGUI(); });
    });
    routines_.runPass(RoutineRunner::Pass::EndOfFrame);
    eachModule(modules_, [&](RuntimeModule& m) { m.onFrameEnd(*this); });
    endOfFrame();
}

void Runtime::runStarts() {
    // The size is read again each round, because a Start may enable further components; they are
    // queued and started in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        auto* c = static_cast<Component*>(Object::resolve(pendingStart_[i]));
        // A component disabled before its Start is dropped here and queued again by
        // enableComponent. One that was disabled and enabled again may be queued twice, and
        // started_ rejects the second entry.
        if (!c || c->started_ || !c->enableCalled_) continue;
        c->started_ = true;
        guardedCall(c, "Start", [&] { c->start(); });
    }
    pendingStart_.clear();
}

void Runtime::runFixedSteps() {
    // Read once, so a change to the fixed step made during the loop applies from the next frame.
    const double step = time_.fixedDeltaTime_;
    time_.accumulator_ += time_.deltaTime_;
    // The small tolerance lets a step run when rounding leaves the sum just short of it. With a
    // step of 0.02 and 0.05 accumulated, two steps run and about 0.01 carries over to the next
    // frame.
    while (time_.accumulator_ >= step - 1e-9) {
        time_.accumulator_ -= step;
        time_.fixedTime_ += step;
        ++time_.fixedSteps_;
        time_.inFixedStep_ = true;
        lists_.forEach(FrameLists::Fixed, [](Component& c) {
            if (c.started_) guardedCall(&c, "FixedUpdate", [&] { c.fixedUpdate(); });
        });
        eachModule(modules_,
                   [&](RuntimeModule& m) { m.onFixedStep(*this, static_cast<float>(step)); });
        routines_.runPass(RoutineRunner::Pass::Fixed);
        time_.inFixedStep_ = false;
    }
    // The tolerance can leave a tiny negative rest, which must not count against the next frame.
    if (time_.accumulator_ < 0) time_.accumulator_ = 0;
}

void Runtime::endOfFrame() {
    if (!timedDestroy_.empty()) {
        for (size_t i = 0; i < timedDestroy_.size();) {
            // Due times are in game time, so a time scale of 0 holds them back. The last entry
            // fills the gap and i stays put, so the moved entry is checked as well.
            if (timedDestroy_[i].due <= time_.time_) {
                pendingDestroy_.push_back(timedDestroy_[i].target);
                timedDestroy_[i] = timedDestroy_.back();
                timedDestroy_.pop_back();
            } else {
                ++i;
            }
        }
    }
    // An OnDestroy may queue more destructions; the index loop picks them up in the same frame.
    for (size_t i = 0; i < pendingDestroy_.size(); ++i)
        destroyImmediate(Object::resolve(pendingDestroy_[i]));
    pendingDestroy_.clear();
    // Memory is released only here, after the frame's callbacks, so code that destroyed its own
    // object during the frame could still return through it.
    retiredObjects_.clear();
    retiredComponents_.clear();
}

// ---- lifecycle --------------------------------------------------------------------------

void Runtime::awakeComponent(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // Set before the call, so activation triggered from within Awake does not run it again.
    c.awoken_ = true;
    guardedCall(&c, "Awake", [&] { c.awake(); });
}

void Runtime::enableComponent(Component& c) {
    if (c.enableCalled_ || c.destroyed_ || !c.enabled_ || !c.owner_->activeInHierarchy()) return;
    // The flag, the frame lists and the start queue are all updated before OnEnable, so that an
    // OnEnable which disables the component again finds complete state to undo.
    c.enableCalled_ = true;
    lists_.add(c);
    if (!c.started_) pendingStart_.push_back(c.id());
    guardedCall(&c, "OnEnable", [&] { c.onEnable(); });
}

void Runtime::disableComponent(Component& c) {
    // OnDisable runs only after an OnEnable, and a repeated call does nothing, which walkChanging
    // relies on when it restarts.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    lists_.remove(c);
    guardedCall(&c, "OnDisable", [&] { c.onDisable(); });
}

void Runtime::componentAdded(Component& c) {
    // On an inactive object even Awake waits, until activateTree reaches the component.
    if (!c.owner_->activeInHierarchy() || !c.owner_->scene_->simulates()) return;
    awakeComponent(c);
    // Awake may have destroyed the component, so it is checked again.
    if (c.isAlive() && c.enabled_) enableComponent(c);
}

void Runtime::setComponentEnabled(Component& c, bool enabled) {
    // Expects enabled_ to hold the new value already, as enableComponent returns early while it is
    // false. Disabling this way does not stop the component's routines, unlike deactivating its
    // object.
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
    // Setting an object's own flag under an inactive parent leaves its effective state as it was,
    // so nothing runs.
    if (now == wasActive) return;
    if (now)
        activateTree(o);
    else
        deactivateTree(o);
}

void Runtime::activateTree(SceneObject& o) {
    // A component of an ancestor may have deactivated it again meanwhile.
    if (!o.activeInHierarchy()) return;
    // An object's own components are woken and enabled before its children, so parents come first.
    // Repeats after a restart are harmless because of awoken_ and enableCalled_.
    bool stillActive = walkChanging(o.components_, [&](Component& c) {
        if (!o.activeInHierarchy()) return false;  // deactivated again by one of its components
        awakeComponent(c);
        if (c.enabled_) enableComponent(c);
        return true;
    });
    if (!stillActive) return;
    walkChanging(o.transform_->children_, [&](Transform& child) {
        activateTree(child.sceneObject());
        return o.activeInHierarchy();
    });
}

void Runtime::deactivateTree(SceneObject& o) {
    walkChanging(o.components_, [&](Component& c) {
        disableComponent(c);
        routines_.stopAll(c);
        return true;
    });
    walkChanging(o.transform_->children_, [&](Transform& child) {
        // A child switched off by itself was already inactive, so its subtree has nothing to
        // disable.
        if (child.sceneObject().activeSelf_) deactivateTree(child.sceneObject());
        return true;
    });
}

void Runtime::activate(const std::vector<SceneObject*>& objects) {
    CurrentScope scope(this);
    // The marks are cleared for the whole batch first, so an Awake that searches for objects can
    // find those whose own turn has not come yet.
    for (SceneObject* o : objects) o->assembling_ = false;
    for (SceneObject* o : objects) {
        // Checked at each object's turn, since an earlier Awake may have destroyed or deactivated
        // it. Children are not followed here, so the list must name them too.
        if (o->destroyed_ || !o->scene_->simulates() || !o->activeInHierarchy()) continue;
        walkChanging(o->components_, [&](Component& c) {
            if (!o->activeInHierarchy()) return false;
            awakeComponent(c);
            if (c.enabled_) enableComponent(c);
            return true;
        });
    }
}

// ---- destruction ------------------------------------------------------------------------

void Runtime::destroy(Object* object, float delay) {
    if (!object || !object->isAlive()) return;
    if (delay > 0.0f) {
        // With time_ at 10 and a delay of 2, the object goes at the end of the first frame whose
        // game time reaches 12. The id is stored, not the pointer, as the object may be destroyed
        // sooner by other means.
        timedDestroy_.push_back({time_.time_ + delay, object->id()});
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        // Keeps a scene object from being queued twice. The timed branch above returns before this
        // mark, so a delayed object can still be destroyed earlier.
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
    if (root.destroyed_ || root.dying_) return;
    // Stops a callback that destroys this same root from entering the function again.
    root.dying_ = true;
    auto collect = [&] {
        std::vector<SceneObject*> tree{&root};
        // Breadth first: the vector grows while it is walked, so it is indexed instead of
        // iterated. Parents come before their children.
        for (size_t i = 0; i < tree.size(); ++i)
            for (Transform* child : tree[i]->transform_->children_)
                tree.push_back(&child->sceneObject());
        return tree;
    };
    std::vector<SceneObject*> tree = collect();
    // A snapshot: OnDisable and OnDestroy may destroy other components of the tree, which
    // takes them out of their object's list. Their memory lasts until the frame ends.
    std::vector<Component*> parts;
    for (SceneObject* o : tree)
        for (const auto& c : o->components_) parts.push_back(c.get());

    // The whole tree gets OnDisable before the first OnDestroy below, so no component is torn down
    // while a sibling is still enabled for the first time round.
    for (Component* c : parts)
        if (!c->destroyed_) disableComponent(*c);
    for (Component* c : parts) {
        if (c->destroyed_) continue;  // destroyed on its own meanwhile
        routines_.stopAll(*c);
        // Marked first, so that destroying it again from its own OnDestroy is a no-op.
        c->destroyed_ = true;
        // A component that never woke, for example on an object that was never active, gets no
        // OnDestroy.
        if (c->awoken_) guardedCall(c, "OnDestroy", [&] { c->onDestroy(); });
    }
    // Children parented under the tree while it was being destroyed go with it.
    tree = collect();
    for (SceneObject* o : tree) {
        o->destroyed_ = true;
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            // A callback may have enabled a component again after the first pass, before it was
            // marked destroyed, so it is taken off the frame lists once more.
            lists_.remove(*c);
            c->invalidateHandles();
        }
        o->invalidateHandles();
    }
    // Takes the root out of its surviving parent's child list before the tree is handed over.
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
    if (c.destroyed_) return;  // its OnDisable destroyed it already
    c.destroyed_ = true;       // first, so that OnDestroy destroying it again is a no-op
    if (c.awoken_) guardedCall(&c, "OnDestroy", [&] { c.onDestroy(); });
    lists_.remove(c);
    c.invalidateHandles();
    auto& list = c.owner_->components_;
    // Looked up only now, because the callbacks above may have changed the list and shifted
    // positions.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Moved out before the erase, which would otherwise free a component that may be running
        // the call that destroys it.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        retire(std::move(owned));
    }
}

void Runtime::retire(std::unique_ptr<SceneObject> o) {
    retiredObjects_.push_back(std::move(o));
}
void Runtime::retire(std::unique_ptr<Component> c) {
    retiredComponents_.push_back(std::move(c));
}

// ---- scenes -----------------------------------------------------------------------------

Scene& Runtime::createScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    // The first scene created becomes the active one; later ones leave it unchanged.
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
    // The index is checked at once so that the error appears at the call, but the load itself
    // waits for the next step. The empty build function makes loadNow use the scene source.
    pendingLoads_.push_back({buildIndex, mode, {}, {}});
}

void Runtime::loadScene(std::string_view name, LoadSceneMode mode) {
    // When two scenes in the build share a name, the one with the lower index is loaded.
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
    // The queue is emptied before loading, so a load requested by an Awake of these scenes waits
    // for the next step instead of changing the list being walked.
    loads.swap(pendingLoads_);
    for (const PendingLoad& l : loads) loadNow(l);
}

void Runtime::loadSceneWith(std::string name, std::function<bool(Runtime&, Scene&)> build,
                            LoadSceneMode mode) {
    // The build function marks this entry for loadNow; the index of -1 is not looked up.
    pendingLoads_.push_back({-1, mode, std::move(name), std::move(build)});
}

bool Runtime::loadNow(const PendingLoad& load) {
    // The new scene is built completely before any running one is unloaded, so a failed build
    // changes nothing in scenes_.
    std::unique_ptr<Scene> scene;
    if (load.build) {
        scene = std::make_unique<Scene>(*this, load.name, -1);
        if (!load.build(*this, *scene)) return false;  // running scene kept
    } else {
        if (!source_) return false;
        scene =
            std::make_unique<Scene>(*this, source_->sceneName(load.buildIndex), load.buildIndex);
        if (!source_->build(*this, *scene, load.buildIndex)) return false;  // running scene kept
    }

    if (load.mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) unloadScene(*scenes_.front());
        activeScene_ = nullptr;
        time_.levelLoadTime_ = time_.time_;
    }
    // Taken before the move below; the scene stays at the same address when its unique_ptr changes
    // hands.
    Scene& s = *scene;
    s.loadMode_ = load.mode;
    scenes_.push_back(std::move(scene));
    if (!activeScene_) activeScene_ = &s;

    // A snapshot, because Awake and OnEnable may add objects to the scene or remove them while
    // activate walks the list.
    std::vector<SceneObject*> objects;
    objects.reserve(s.objects_.size());
    for (auto& o : s.objects_) objects.push_back(o.get());
    activate(objects);
    // Modules hear of the scene after its Awake and OnEnable calls, but before its Start calls,
    // which come later in the step.
    eachModule(modules_, [&](RuntimeModule& m) { m.onSceneLoaded(*this, s); });
    return true;
}

void Runtime::unloadScene(Scene& scene) {
    CurrentScope scope(this);
    // Modules are told while the scene's objects still exist.
    eachModule(modules_, [&](RuntimeModule& m) { m.onSceneUnloading(*this, scene); });
    // Roots first; each takes its children.
    for (;;) {
        // The search begins again after each root, since destroying one removes its whole tree
        // from objects_ and callbacks may change the rest.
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
    // The persistent scene is not in this list, so unloading it leaves the active scene as it is.
    if (it != scenes_.end()) {
        if (activeScene_ == &scene) activeScene_ = nullptr;
        // This frees the scene, so the reference must not be used afterwards. The first remaining
        // scene then takes over if the active one went.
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
    // A scene owns every object singly, children included, so the whole tree is gathered and
    // moved; moving the root alone would leave its children to be unloaded with the old scene.
    std::vector<SceneObject*> tree{root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform_->children_)
            tree.push_back(&child->sceneObject());
    Scene* from = root->scene_;
    for (SceneObject* o : tree)
        if (auto owned = from->take(*o)) persistent_->put(std::move(owned));
}

// ---- queries ----------------------------------------------------------------------------

// f returns true to stop the visit.
template <class F>
void Runtime::visitObjects(F&& f) const {
    auto visit = [&](const Scene& s) {
        // Indexed because f may add objects to the scene. Objects still being assembled stay
        // hidden until activate clears their mark.
        for (size_t i = 0; i < s.objects_.size(); ++i) {
            SceneObject& o = *s.objects_[i];
            if (!o.destroyed_ && !o.assembling_ && f(o)) return true;
        }
        return false;
    };
    for (const auto& s : scenes_)
        if (visit(*s)) return;
    // The persistent scene is searched last, so a match in a loaded scene wins. The prefab scene
    // is not searched.
    visit(*persistent_);
}

void Runtime::forEachObject(const std::function<void(SceneObject&)>& f) const {
    visitObjects([&](SceneObject& o) {
        f(o);
        return false;
    });
}

SceneObject* Runtime::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    visitObjects([&](SceneObject& o) {
        // Only objects active in the hierarchy match, and the first one found ends the visit.
        if (o.tag_ == tag && o.activeInHierarchy()) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<SceneObject*> Runtime::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    visitObjects([&](SceneObject& o) {
        if (o.tag_ == tag && o.activeInHierarchy()) out.push_back(&o);
        return false;
    });
    return out;
}

SceneObject* Runtime::find(std::string_view name) const {
    SceneObject* found = nullptr;
    visitObjects([&](SceneObject& o) {
        if (o.name_ == name && o.activeInHierarchy()) found = &o;
        return found != nullptr;
    });
    return found;
}

Component* Runtime::findObjectOfType(const TypeInfo& type, bool includeInactive) const {
    Component* found = nullptr;
    visitObjects([&](SceneObject& o) {
        // Returning false skips this object and lets the visit go on. Only the object's activity
        // is tested, so a disabled component on an active object is still found.
        if (!includeInactive && !o.activeInHierarchy()) return false;
        for (auto& c : o.components_)
            if (c->isAlive() && c->typeInfo().isA(type)) {
                found = c.get();
                return true;
            }
        return false;
    });
    return found;
}

std::vector<Component*> Runtime::findObjectsOfType(const TypeInfo& type,
                                                   bool includeInactive) const {
    std::vector<Component*> out;
    visitObjects([&](SceneObject& o) {
        if (!includeInactive && !o.activeInHierarchy()) return false;
        for (auto& c : o.components_)
            if (c->isAlive() && c->typeInfo().isA(type)) out.push_back(c.get());
        return false;
    });
    return out;
}

}  // namespace rim
