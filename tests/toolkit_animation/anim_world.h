#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/testing/test_world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/toolkit_core/toolkit_probe.h"

namespace quorvel::testing {

// A world with the tween service, widgets to animate and frames of a chosen length.
class AnimTest : public ::testing::Test {
protected:
    rim::testing::TestWorld w;
    rim::Tweens& tweens = rim::installTweens(w.runtime());

    // A widget with a rectangle transform (and an image, so it can be faded).
    rim::SceneObject& widget(std::string name, rim::Vec2 at = {}) {
        rim::SceneObject& o = w.create(std::move(name));
        w.add<rim::RectTransform>(o).setAnchoredPosition(at);
        w.add<rim::Image>(o);
        return o;
    }
    static rim::RectTransform& rect(rim::SceneObject& o) {
        return *o.getComponent<rim::RectTransform>();
    }
    static rim::Vec2 anchored(rim::SceneObject& o) { return rect(o).anchoredPosition(); }
    // The turn about the world forward axis, in degrees (-180..180].
    static float angleZ(rim::SceneObject& o) {
        rim::Vec3 e = o.transform().rotation().eulerAngles();
        float z = e.z > 180.0f ? e.z - 360.0f : e.z;
        return z;
    }
    void step(int frames, float dt) { w.step(frames, dt); }
    // Steps until `seconds` of game time have passed since now, in frames of dt.
    void seconds(float s, float dt) {
        int frames = static_cast<int>(std::lround(s / dt));
        w.step(frames, dt);
    }
};

}  // namespace quorvel::testing
