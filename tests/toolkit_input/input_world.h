#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/testing/test_world.h"
#include "toolkit/core/variables/variables.h"

namespace quorvel::testing {

// An ActionList target that records when and in which order it was called.
class Probe : public rim::Component {
    RIM_OBJECT(Probe)
public:
    std::string label;
    std::vector<std::string>* order = nullptr;  // shared by several probes
    std::vector<double> times;                  // game time of each call

    int hits() const { return static_cast<int>(times.size()); }
    void Hit();
};

// A scene with 3D and 2D physics, the UI event system and a main camera at the origin
// looking along +z, on an 800 x 600 screen. Pointer helpers inject input and run the
// frame that sees it.
class InputWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    InputWorld();

    rim::testing::TestWorld w;
    rim::Input& input;
    rim::Camera& camera;
    std::vector<std::string> order;

    rim::InputInjector& inject() { return input.injector(); }
    // A box collider on a layer.
    rim::SceneObject& box(const std::string& name, rim::Vec3 position, rim::Vec3 size, int layer);
    Probe& probe(const std::string& label);
    void bind(rim::ActionList& list, Probe& p) { list.add(&p, "Hit"); }
    rim::Vec2 screenOf(rim::Vec3 world) const { return camera.worldToScreenPoint(world).xy(); }

    void press(rim::Vec2 p);
    void moveTo(rim::Vec2 p);
    // Moves in `steps` frames along a straight line from the pointer's position.
    void glideTo(rim::Vec2 p, int steps);
    void release();
    void frames(int n = 1) { w.step(n, kFrame); }
    void seconds(float s) { w.stepSeconds(s, kFrame); }

    template <class V>
    V& variable() {
        assets_.push_back(std::make_unique<V>());
        return static_cast<V&>(*assets_.back());
    }

    // A component whose fields are set before its object wakes, as a scene file does.
    template <class T, class F>
    T& make(const std::string& name, F&& setup) {
        rim::SceneObject& o = w.create(name);
        o.setActive(false);
        T& c = *o.addComponent<T>();
        setup(c);
        o.setActive(true);
        return c;
    }

private:
    std::vector<std::unique_ptr<rim::Object>> assets_;
};

// Every error line is a logged missing reference.
bool onlyMissingReferenceErrors(const rim::LogCapture& log);

}  // namespace quorvel::testing
