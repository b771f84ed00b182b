#pragma once

#include <string>

#include "platform/core/engine.h"

namespace rim::testing {

// A runtime with one empty scene, driven frame by frame with chosen frame times, and a
// capture of everything logged. Modules (physics, tweens, ...) are added by the test.
class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    Runtime& runtime() { return *runtime_; }
    // The active scene: the world's own until a scene load replaces it.
    Scene& scene();
    LogCapture& log() { return log_; }
    Time& time() { return runtime_->time(); }

    SceneObject& create(std::string name = "GameObject", Vec3 position = {},
                        SceneObject* parent = nullptr);
    template <class T>
    T& add(SceneObject& object) {
        return *object.addComponent<T>();
    }
    // A new object holding one component of type T.
    template <class T>
    T& make(std::string name = "GameObject") {
        return add<T>(create(std::move(name)));
    }

    void step(int frames = 1, float frameTime = 1.0f / 60.0f);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void stepSeconds(float seconds, float frameTime = 1.0f / 60.0f);

private:
    LogCapture log_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace rim::testing
