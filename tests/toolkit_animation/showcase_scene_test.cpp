// The animation_showcase scene in content/ loads headless and its objects follow their
// curves at fixed game times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/scene_file_loader.h"
#include "platform/render/animator.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace quorvel {
namespace {

constexpr float kDt = 1.0f / 64;  // exact in binary: frame counts are game times

// Loads and activates the scene, then uses a frame count as the clock. `until()` only moves
// forward, so the times within a test must rise, and curve checks work from `now()` rather than
// the requested time.
class AnimationShowcase : public ::testing::Test {
protected:
    void SetUp() override {
        rim::installTweens(rt);
        auto root = rim::ContentRoot::find();
        ASSERT_TRUE(root) << "no content folder";
        rim::AssetDatabase::install(rt, *root);
        rim::Scene& scene = rt.createScene("animation_showcase");
        rim::SceneFileLoader loader(rt);
        bool loaded = loader.loadFile(scene, "scenes/animation_showcase");
        std::string errors;
        for (const auto& e : loader.errors()) errors += std::string(e.what()) + "\n";
        ASSERT_TRUE(loaded) << errors;
        // Activation waits until the load is known to have worked. No step has run yet, so `frames
        // == 0` is game time zero.
        rt.activate(loader.objects());
    }
    rim::SceneObject& object(std::string_view name) {
        rim::SceneObject* o = rt.find(name);
        // A reference has to be returned, so a missing object throws; gtest turns the exception
        // into a failure of the test.
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    // Steps on to `seconds` of game time since the scene was activated.
    void until(float seconds) {
        // Rounds to the nearest whole frame: 0.3 s is 19.2 frames, so 19 run and `now()` is
        // 0.296875, not 0.3. A time already reached runs no steps.
        while (frames < static_cast<int>(std::lround(seconds / kDt))) {
            rt.step(kDt);
            ++frames;
        }
    }
    float now() const { return static_cast<float>(frames) * kDt; }

    // Declared before `rt`, so it is built first and destroyed last and can hold messages from the
    // runtime's whole life.
    rim::LogCapture log;
    rim::Runtime rt;
    int frames = 0;
};

// The fraction of the current pass of `period`.
float wrap(float t, float period) {
    float passes = t / period;
    return passes - std::floor(passes);
}

// Where a linear ping-pong of `period` per pass stands at time t, from 0 to 1.
float pingPong(float t, float period) {
    // An odd pass runs backwards. With a period of 0.6, t = 0.75 gives 1.25 passes: pass 1, f =
    // 0.25, result 0.75. There and back takes two periods.
    float passes = t / period;
    float pass = std::floor(passes);
    float f = passes - pass;
    return (static_cast<long long>(pass) & 1) ? 1.0f - f : f;
}

TEST_F(AnimationShowcase, PanelsSlideInWithAnOvershoot) {
    rim::RectTransform& a = *object("Panel A").getComponent<rim::RectTransform>();
    rim::RectTransform& b = *object("Panel B").getComponent<rim::RectTransform>();
    EXPECT_FLOAT_EQ(a.anchoredPosition().x, -1200.0f);  // placed at once
    float peakA = -1200;
    for (float t : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f, 1.1f, 1.25f, 1.5f, 2.0f}) {
        until(t);
        // Each move lasts 1 s after its delay, 0.2 s for A and 0.5 s for B; the clamp holds the
        // start value before the move and the end value after it.
        float fa = std::clamp(now() - 0.2f, 0.0f, 1.0f);
        float fb = std::clamp(now() - 0.5f, 0.0f, 1.0f);
        EXPECT_NEAR(a.anchoredPosition().x,
                    -1200.0f + 1200.0f * rim::ease::evaluate(rim::Ease::OutBack, fa), 0.05f)
            << t;
        EXPECT_NEAR(b.anchoredPosition().x,
                    1200.0f - 1200.0f * rim::ease::evaluate(rim::Ease::OutBack, fb), 0.05f)
            << t;
        EXPECT_FLOAT_EQ(a.anchoredPosition().y, 690.0f);
        peakA = std::max(peakA, a.anchoredPosition().x);
    }
    // OutBack rises above 1 before it settles, so some sample must lie past the target of 0. The
    // last sample, at 2 s, is beyond the end of both moves.
    EXPECT_GT(peakA, 0.0f);
    EXPECT_FLOAT_EQ(a.anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(b.anchoredPosition().x, 0.0f);
}

TEST_F(AnimationShowcase, BadgeSpinsAndButtonPulses) {
    rim::Transform& badge = object("Badge").transform();
    rim::Transform& button = object("Trigger button").transform();
    for (float t : {0.3f, 0.9f, 1.5f, 2.4f, 4.2f, 7.7f}) {
        until(t);
        // The start trigger plays the spin in the first frame; it steps from the second.
        float turned = -360.0f * wrap(now() - kDt, 3.0f);
        // At t = 4.2, 269 frames have run: 4.203125 s less one frame is 4.1875 s, which is 1.1875
        // s into the second turn, or -142.5 degrees.
        rim::Quat expected = rim::Quat::euler({0, 0, turned});
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared with 1.
        EXPECT_NEAR(std::fabs(rim::Quat::dot(badge.rotation(), expected)), 1.0f, 1e-4f) << t;
        // The pulse has no one-frame lag, unlike the spin. At 1.5 s it is 2.5 passes in, halfway
        // up, so the scale is 1.075.
        EXPECT_NEAR(button.localScale().x, 1.0f + 0.15f * pingPong(now(), 0.6f), 1e-4f) << t;
        EXPECT_FLOAT_EQ(button.localScale().x, button.localScale().y);
    }
}

TEST_F(AnimationShowcase, MessageFadesOutAndBack) {
    rim::Text& message = *object("Message").getComponent<rim::Text>();
    until(0.9f);
    EXPECT_EQ(message.text(), "Hello!");
    EXPECT_FLOAT_EQ(message.alpha(), 1.0f);
    until(1.75f);  // the timer started the fade-out at 1 s; half of 1.5 s has gone
    EXPECT_EQ(message.text(), "Fading out...");
    EXPECT_NEAR(message.alpha(), 0.5f, 1e-4f);
    until(2.5f);
    EXPECT_FLOAT_EQ(message.alpha(), 0.0f);
    until(3.25f);
    EXPECT_EQ(message.text(), "...and back again");
    // The tolerance covers one frame of a 1.5 s fade, which changes alpha by (1/64) / 1.5, about
    // 0.0104.
    EXPECT_NEAR(message.alpha(), 0.5f, 0.011f);
    until(5.9f);
    EXPECT_FLOAT_EQ(message.alpha(), 1.0f);
    // The next round, 5 s after the first: the fade-in no longer holds alpha at 1.
    until(6.75f);
    EXPECT_EQ(message.text(), "Fading out...");
    EXPECT_NEAR(message.alpha(), 0.5f, 1e-4f);
}

TEST_F(AnimationShowcase, ButtonTogglesTheGatesAnimator) {
    rim::Animator& gate = *object("Gate").getComponent<rim::Animator>();
    rim::Transform& pose = object("Gate").transform();
    until(0.5f);
    EXPECT_EQ(gate.currentState(), "Closed");
    EXPECT_FLOAT_EQ(pose.localPosition().y, 0.75f);
    object("Trigger button").getComponent<rim::Button>()->Press();
    until(0.6f);
    EXPECT_EQ(gate.currentState(), "Open");
    until(1.0f);  // the pose of Open is reached in 0.4 s
    EXPECT_NEAR(pose.localPosition().y, 1.9f, 1e-4f);
    EXPECT_NEAR(std::fabs(rim::Quat::dot(pose.localRotation(), rim::Quat::euler({0, 70, 0}))), 1.0f,
                1e-4f);
    object("Trigger button").getComponent<rim::Button>()->Press();
    until(1.1f);
    EXPECT_EQ(gate.currentState(), "Closed");
    until(1.6f);
    EXPECT_NEAR(pose.localPosition().y, 0.75f, 1e-4f);
    // Two presses leave two triggers, so neither was lost nor fired twice.
    EXPECT_EQ(gate.triggerHistory().size(), 2u);
}

TEST_F(AnimationShowcase, CubePingPongsItsMoveTurnAndScaleForEver) {
    rim::Transform& cube = object("Ping-pong cube").transform();
    const rim::Vec3 from{-2.4f, 0.6f, 3.2f}, to{-2.4f, 2.2f, 3.2f};
    for (float t : {0.4f, 1.0f, 1.5f, 2.2f, 3.0f, 10.1f, 30.75f}) {
        until(t);
        // Easing is applied to the ping-pong fraction, so the way back mirrors the way out. At 1.5
        // s the fraction is exactly 1: the cube is at `to` with scale 1.4.
        float p = rim::ease::evaluate(rim::Ease::InOutSine, pingPong(now(), 1.5f));
        EXPECT_TRUE(rim::approximately(cube.localPosition(), from + (to - from) * p, 1e-3f)) << t;
        EXPECT_NEAR(cube.localScale().x, 0.8f + 0.6f * p, 1e-3f) << t;
        rim::Quat turn = rim::Quat::slerp(rim::Quat::identity(), rim::Quat::euler({0, 90, 45}), p);
        EXPECT_NEAR(std::fabs(rim::Quat::dot(cube.localRotation(), turn)), 1.0f, 1e-4f) << t;
    }
}

TEST_F(AnimationShowcase, CarLoopsThroughTheMarkers) {
    rim::Transform& car = object("Car").transform();
    rim::Transform& path = object("Path").transform();
    auto marker = [&](int i) { return path.child(static_cast<size_t>(i))->position(); };
    until(0.5f);
    // Two laps of 6 s from the second frame: the car comes by markers 1, 2, 3 and 4 in each.
    for (int lap = 0; lap < 2; ++lap) {
        float best[6] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
        // Six seconds is a whole lap, so the window takes in all the markers although it opens
        // partway round the loop.
        const float end = now() + 6.0f;
        while (now() < end) {
            // Advances exactly one frame, so the closest approach is sampled at every step rather
            // than jumped over.
            until(now() + kDt);
            for (int k = 1; k <= 4; ++k)
                best[k] = std::min(best[k], rim::Vec3::distance(car.localPosition(), marker(k)));
        }
        for (int k = 1; k <= 4; ++k) EXPECT_LT(best[k], 0.1f) << "lap " << lap << " marker " << k;
    }
    EXPECT_TRUE(rim::approximately(marker(1), marker(4)));  // a closed loop
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
    EXPECT_EQ(log.count(rim::LogLevel::Warning), 0u) << log.joined();
}

}  // namespace
}  // namespace quorvel
