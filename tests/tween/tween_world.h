#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/engine.h"
#include "platform/testing/test_world.h"
#include "platform/tween/tweens.h"

namespace rim::testing {

// Runs test code at a component's update and late update, to launch tweens mid-frame and to
// see what the frame's ticks see.
class FrameProbe : public Component {
    RIM_OBJECT(FrameProbe)
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    void update() override {
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

// A world with the tween service and one object to animate. Frames of a quarter second
// keep the expected values exact.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.25f;

    TestWorld w;
    Tweens& tweens = installTweens(w.runtime());
    SceneObject& box = w.create("Box");
    Transform& tr = box.transform();

    void step(int frames = 1, float dt = kStep) { w.step(frames, dt); }
    float x() const { return tr.localPosition().x; }
};

}  // namespace rim::testing
