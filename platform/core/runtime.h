#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/frame_lists.h"
#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/core/random.h"
#include "platform/core/routine_runner.h"
#include "platform/core/scene.h"
#include "platform/core/scheduler.h"
#include "platform/core/services.h"
#include "platform/core/time.h"

namespace rim {

class Component;
class SceneObject;
class Transform;
class TypeInfo;

// Where scenes come from by build index (the scene-file loader in the game; code in tests).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual int sceneCount() const = 0;
    virtual std::string sceneName(int buildIndex) const = 0;
    // Fills `scene` with assembling objects. On failure it logs why and returns false;
    // the scene is then thrown away and the running scenes stay as they were.
    virtual bool build(Runtime& rt, Scene& scene, int buildIndex) = 0;
};

// The engine: owns the loaded scenes and runs the frame loop, one step per frame.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime being stepped, else the last one created.
    static Runtime* current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }
    Services& services() { return services_; }
    const DeviceClock& clock() const { return *clock_; }
    void setClock(std::shared_ptr<DeviceClock> clock);

    // Modules are driven by the frame loop and also reachable as services.
    template <class T>
    T& addModule(std::shared_ptr<T> module) {
        services_.set<T>(module);
        modules_.push_back(module);
        return *module;
    }
    template <class T>
    T* service() const {
        return services_.get<T>();
    }

    // One frame of `frameTime` seconds (clamped to the maximum frame time for game time).
    void step(float frameTime);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Scenes.
    Scene& createScene(std::string name, int buildIndex = -1);
    Scene* activeScene() const { return activeScene_; }
    void setActiveScene(Scene& scene) { activeScene_ = &scene; }
    Scene& persistentScene() { return *persistent_; }
    Scene& prefabScene() { return *prefabs_; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    void setSceneSource(SceneSource* source) { source_ = source; }
    SceneSource* sceneSource() const { return source_; }
    int sceneCountInBuild() const { return source_ ? source_->sceneCount() : 0; }
    // Carried out at the start of the next frame. Unknown indices are refused and logged.
    void loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    void loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // A scene that is not in the build list (build index -1), filled by `build` at the
    // start of the next frame like any other load; a false result keeps the running scenes.
    void loadSceneWith(std::string name, std::function<bool(Runtime&, Scene&)> build,
                       LoadSceneMode mode = LoadSceneMode::Single);
    bool hasPendingLoad() const { return !pendingLoads_.empty(); }
    // Carries out pending loads now (the frame does this first).
    void processPendingLoads();
    // Moves a root object (and its children) to the scene that survives loads.
    void dontDestroyOnLoad(SceneObject& object);
    void unloadScene(Scene& scene);

    // Runs the lifecycle of objects a loader or clone assembled: object by object, wake
    // and enable of each component, for the objects active in the hierarchy.
    void activate(const std::vector<SceneObject*>& objects);

    // Objects.
    SceneObject& instantiate(const SceneObject& original, Transform* parent = nullptr,
                             bool worldPositionStays = false);
    SceneObject& instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                             Transform* parent = nullptr);
    // Deferred to the end of the frame (or `delay` seconds of game time later).
    void destroy(Object* object, float delay = 0);
    void destroyImmediate(Object* object);

    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    SceneObject* find(std::string_view name) const;  // first active object of that name
    Component* findObjectOfType(const TypeInfo& type, bool includeInactive = false) const;
    std::vector<Component*> findObjectsOfType(const TypeInfo& type,
                                              bool includeInactive = false) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        return static_cast<T*>(findObjectOfType(T::staticType(), includeInactive));
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : findObjectsOfType(T::staticType(), includeInactive))
            out.push_back(static_cast<T*>(c));
        return out;
    }
    // Visits every live object of every simulating scene, in scene then creation order.
    void forEachObject(const std::function<void(SceneObject&)>& f) const;

    // Called by components and objects; not for general use.
    void componentAdded(Component& c);
    void setComponentEnabled(Component& c, bool enabled);
    void objectActiveChanged(SceneObject& o, bool wasActiveInHierarchy);
    FrameLists& frameLists() { return lists_; }

private:
    struct PendingLoad {
        int buildIndex;
        LoadSceneMode mode;
        std::string name;                             // with `build`: the scene's name
        std::function<bool(Runtime&, Scene&)> build;  // set for scenes outside the build
    };
    struct TimedDestroy {
        double due;
        ObjectId target;
    };

    void runFixedSteps();
    void runStarts();
    void endOfFrame();
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void awakeComponent(Component& c);
    void activateTree(SceneObject& o);
    void deactivateTree(SceneObject& o);
    void destroyObjectNow(SceneObject& o);
    void destroyComponentNow(Component& c);
    void retire(std::unique_ptr<SceneObject> o);
    void retire(std::unique_ptr<Component> c);
    bool loadNow(const PendingLoad& load);
    // Visits every live object of every simulating scene without building a std::function.
    template <class F>
    void visitObjects(F&& f) const;

    Time time_;
    Random random_;
    Scheduler scheduler_{time_};
    RoutineRunner routines_{time_};
    Services services_;
    std::shared_ptr<DeviceClock> clock_;
    std::vector<std::shared_ptr<RuntimeModule>> modules_;
    FrameLists lists_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> prefabs_;
    Scene* activeScene_ = nullptr;
    SceneSource* source_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<ObjectId> pendingStart_;
    std::vector<ObjectId> pendingDestroy_;
    std::vector<TimedDestroy> timedDestroy_;
    // Destroyed objects and components whose memory is freed at the end of the frame, so
    // that a call still running on one of them finishes safely.
    std::vector<std::unique_ptr<SceneObject>> retiredObjects_;
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    bool quitRequested_ = false;
};

}  // namespace rim
