#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/routine.h"

namespace rim {

class SceneObject;
class Transform;
class Runtime;
class Time;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

// A behaviour attached to a scene object. The engine calls its hooks at fixed moments:
// awake (once, when its object first becomes active, even if the component is disabled),
// onEnable, start (once, before its first tick), update / fixedUpdate / lateUpdate / onGUI
// while active and enabled, onDisable, onDestroy. Only overridden tick hooks are called.
class Component : public Object {
    RIM_OBJECT(Component)
public:
    Component();
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    Runtime& runtime() const;
    const Time& time() const;
    std::string_view objectName() const override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onGUI() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Contact moments, delivered in the physics tick.
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(const Collision& collision) {}
    virtual void onCollisionStay(const Collision& collision) {}
    virtual void onCollisionExit(const Collision& collision) {}
    virtual void onTriggerEnter2D(Collider2D& other) {}
    virtual void onTriggerStay2D(Collider2D& other) {}
    virtual void onTriggerExit2D(Collider2D& other) {}
    virtual void onCollisionEnter2D(const Collision2D& collision) {}
    virtual void onCollisionStay2D(const Collision2D& collision) {}
    virtual void onCollisionExit2D(const Collision2D& collision) {}

    // Scheduled calls of this component's own operations, by name, in game time.
    void invoke(std::string_view operation, float delay);
    void invoke(const OpInfo& operation, float delay);
    void invokeRepeating(std::string_view operation, float delay, float period);
    bool isInvoking(std::string_view operation) const;
    bool isInvoking() const;
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();

    // Routines: run to their first wait now, then resumed by the frame loop. Stopped when
    // the object is deactivated or the component destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    bool wasAwoken() const { return awoken_; }
    bool wasStarted() const { return started_; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class Scheduler;
    friend class FrameLists;
    friend class RoutineRunner;

    struct PendingOp {
        const OpInfo* op;
        uint32_t count;
        uint32_t epoch;
    };

    // Laid out so that what scheduling and raises read per component (the flags, the
    // runtime, the first scheduled-call entries) shares one cache line with the object's
    // own header: the flags fill the header's tail padding.
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not
    bool destroyed_ = false;
    uint8_t pendingInline_ = 0;   // entries in use in pendingFirst_
    Runtime* runtime_ = nullptr;  // set when attached, so hot paths skip the object chain
    // Scheduled-call bookkeeping per operation: a few inline (no allocation, and on the
    // component's own cache line, for components that schedule every raise or tick), the
    // rest in a list. An operation gets an entry only once it was checked to be one of
    // this component's, so finding the entry stands for that check.
    static constexpr uint32_t kInlinePending = 2;
    PendingOp pendingFirst_[kInlinePending] = {};
    SceneObject* owner_ = nullptr;
    uint32_t ticks_ = kTickNone;
    uint32_t routines_ = 0;  // routines running on it, so most stops cost nothing
    int32_t tickSlot_[4] = {-1, -1, -1, -1};
    std::vector<PendingOp> pendingMore_;

    PendingOp* findPending(const OpInfo* op) {
        for (uint32_t i = 0; i < pendingInline_; ++i)
            if (pendingFirst_[i].op == op) return &pendingFirst_[i];
        return pendingMore_.empty() ? nullptr : findPendingMore(op);
    }
    PendingOp* findPendingMore(const OpInfo* op);
    PendingOp& addPending(const OpInfo* op);
    template <class F>
    void forEachPending(F&& f) {
        for (uint32_t i = 0; i < pendingInline_; ++i) f(pendingFirst_[i]);
        for (PendingOp& p : pendingMore_) f(p);
    }
};

// Which tick hooks T overrides.
template <class T>
constexpr uint32_t tickMaskOf() {
    uint32_t m = kTickNone;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= kTickUpdate;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
        m |= kTickFixed;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) m |= kTickLate;
    if constexpr (!std::is_same_v<decltype(&T::onGUI), void (Component::*)()>) m |= kTickGui;
    return m;
}

}  // namespace rim
