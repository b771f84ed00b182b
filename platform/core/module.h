#pragma once

namespace rim {

class Runtime;
class Scene;

// A subsystem the frame loop drives (physics, input, tweens, rendering). Hooks run in
// the order modules were added.
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    virtual void onFixedStep(Runtime& rt, float dt) {}  // after fixed ticks: step, contacts
    virtual void onInput(Runtime& rt) {}                // the frame's input snapshot
    virtual void onAfterUpdate(Runtime& rt) {}          // after ticks, scheduled calls, routines
    virtual void onAfterLateUpdate(Runtime& rt) {}
    virtual void onRender(Runtime& rt) {}
    virtual void onFrameEnd(Runtime& rt) {}
    virtual void onSceneLoaded(Runtime& rt, Scene& scene) {}
    virtual void onSceneUnloading(Runtime& rt, Scene& scene) {}
};

}  // namespace rim
