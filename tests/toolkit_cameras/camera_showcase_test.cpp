// The camera_showcase scene in content/ loads headless and behaves as its header says.
#include <gtest/gtest.h>

#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/scene_file_loader.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/toolkit_cameras/camera_rig.h"
#include "toolkit/core/variables/variables.h"
#include "toolkit/transforms/getset/tick_setters.h"

namespace quorvel {
namespace {

using rim::Vec3;
using testing::expectNear;

class CameraShowcase : public ::testing::Test {
protected:
    void SetUp() override {
        auto root = rim::ContentRoot::find();
        ASSERT_TRUE(root) << "no content folder";
        rim::AssetDatabase::install(rt, *root);
        rim::Scene& scene = rt.createScene("camera_showcase");
        rim::SceneFileLoader loader(rt);
        bool loaded = loader.loadFile(scene, "scenes/camera_showcase");
        std::string errors;
        for (const auto& e : loader.errors()) errors += std::string(e.what()) + "\n";
        ASSERT_TRUE(loaded) << errors;
        rt.activate(loader.objects());
        camera = rim::Camera::main(rt);
        ASSERT_NE(camera, nullptr);
        distance = asset<Var_Float>("distance");
        angle = asset<Var_Float>("angle");
        // The script takes the balls over: no swinging from here on.
        for (const char* pivot : {"Red pivot", "Blue pivot", "Green pivot"}) {
            rim::SceneObject* p = object(pivot);
            p->getComponent<G_AddSetRotationRepeat>()->setEnabled(false);
            p->transform().setRotation(rim::Quat::identity());
        }
        place("Red ball", {0, 0.7f, 0});
        place("Blue ball", {10, 0.7f, 0});
        place("Green ball", {0, 0.7f, 30});
    }

    template <class T>
    T* asset(const char* name) {
        return rim::AssetDatabase::of(rt).load<T>(std::string("camera_showcase/") + name);
    }
    rim::SceneObject* object(std::string_view name) {
        rim::SceneObject* o = rt.find(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    // Whether a read-out text on the canvas is showing.
    bool showing(const char* text) {
        rim::Transform* t = object("Canvas")->transform().find(text);
        EXPECT_NE(t, nullptr) << text;
        return t && t->sceneObject().activeInHierarchy();
    }
    std::string text(const char* name) {
        rim::Transform* t = object("Canvas")->transform().find(name);
        EXPECT_NE(t, nullptr) << name;
        auto* label = t ? t->sceneObject().getComponent<rim::Text>() : nullptr;
        return label ? label->text() : std::string();
    }
    void place(const char* ball, Vec3 at) { object(ball)->transform().setPosition(at); }
    Vec3 at(const char* name) { return object(name)->transform().position(); }
    void press(const char* button) {
        object(button)->getComponent<rim::Button>()->Press();
        rt.step(1.0f / 60);
    }
    void seconds(float s) {
        for (float t = 0; t < s; t += 1.0f / 60) rt.step(1.0f / 60);
    }

    rim::LogCapture log;  // before the runtime, so it sees everything
    rim::Runtime rt;
    rim::Camera* camera = nullptr;
    Var_Float* distance = nullptr;
    Var_Float* angle = nullptr;
};

TEST_F(CameraShowcase, FramesTheBallsFollowsAndReadsOut) {
    ASSERT_NE(distance, nullptr);
    ASSERT_NE(angle, nullptr);
    // Framing: red (the booth marker) and blue are 10 apart on x; green is too far away to
    // join. The view settles on the middle, 55 degrees wide.
    seconds(6);
    EXPECT_NEAR(camera->fieldOfView(), 55, 0.1f);
    expectNear(camera->transform().position(), Vec3{5, 0.7f, 0} + Vec3{0, 12, -16}, 0.05f);
    EXPECT_NEAR(distance->Value, 10, 1e-3f);
    rim::Transform* noseOf = object("Left watcher")->transform().find("Nose");
    ASSERT_NE(noseOf, nullptr);
    const Vec3 nose = noseOf->position();
    const Vec3 facing = noseOf->forward();
    EXPECT_NEAR(angle->Value, Vec3::angle((at("Red ball") - nose).normalized(), facing), 1e-2f);
    EXPECT_TRUE(showing("Nearest blue"));
    EXPECT_FALSE(showing("Nearest green"));
    EXPECT_TRUE(showing("Apart text"));
    EXPECT_FALSE(showing("Close text"));
    // The measured numbers themselves, as display blocks write them.
    EXPECT_EQ(text("Distance text"), "Red to blue: 10 units");
    EXPECT_NE(text("Angle text").find("Red seen from the left watcher: "), std::string::npos);

    // Blue runs off to 20 units, still inside the markers' 25 of the red ball: the widest
    // view.
    place("Blue ball", {20, 0.7f, 0});
    seconds(6);
    EXPECT_NEAR(camera->fieldOfView(), 70, 0.1f);
    EXPECT_NEAR(distance->Value, 20, 1e-3f);
    expectNear(camera->transform().position(), {10, 12.7f, -16}, 0.05f);

    // The watchers turn to the red ball.
    place("Red ball", {-4, 0.7f, 2});
    seconds(0.2f);
    for (const char* w : {"Left watcher", "Right watcher"}) {
        rim::Transform& t = object(w)->transform();
        Vec3 want = (at("Red ball") - t.position()).normalized();
        EXPECT_GT(Vec3::dot(t.forward(), want), 0.999f) << w;
    }

    // Follow: the chase trails the red ball by 9 and settles 6 above it.
    press("Follow button");
    EXPECT_EQ(rt.find("Frame all rig"), nullptr);  // switched off
    seconds(4);
    expectNear(camera->transform().position(), {-4, 6.7f, -7}, 0.05f);
    const float fov = camera->fieldOfView();

    // In range: tracks the red ball while inside the light square, axis by axis.
    press("In range button");
    seconds(4);
    expectNear(camera->transform().position(), {-4, 9.7f, -11}, 0.05f);
    place("Red ball", {8, 0.7f, 3});  // outside on x
    seconds(4);
    expectNear(camera->transform().position(), {-4, 9.7f, -10}, 0.05f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), fov);

    // Back to framing.
    press("Frame all button");
    seconds(6);
    expectNear(camera->transform().position(), Vec3{14, 0.7f, 1.5f} + Vec3{0, 12, -16}, 0.05f);

    // The backdrop drifts with 60 % of the camera's x.
    const float camX = camera->transform().position().x;
    rim::SceneObject* strip = object("Backdrop 0");
    auto* parallax = strip->getComponent<G_AddSetParallax_2D>();
    EXPECT_NEAR(strip->transform().position().x, parallax->startPosition + camX * 0.6f, 0.05f);

    // The read-outs follow the balls: green comes nearest, then blue closes in.
    place("Green ball", {8, 0.7f, 6});
    seconds(0.3f);
    EXPECT_TRUE(showing("Nearest green"));
    EXPECT_FALSE(showing("Nearest blue"));
    EXPECT_TRUE(showing("Apart text"));
    place("Blue ball", {10, 0.7f, 3});
    seconds(0.3f);
    EXPECT_NEAR(distance->Value, 2, 1e-3f);
    EXPECT_TRUE(showing("Nearest blue"));
    EXPECT_TRUE(showing("Close text"));
    EXPECT_FALSE(showing("Apart text"));

    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
    EXPECT_EQ(log.count(rim::LogLevel::Warning), 0u) << log.joined();
}

TEST_F(CameraShowcase, SnapTintAndEase) {
    rim::Material* lamp = asset<rim::Material>("lamp");
    rim::Material* lit = asset<rim::Material>("hopper_lit");
    rim::Material* unlit = asset<rim::Material>("hopper");
    ASSERT_TRUE(lamp && lit && unlit);

    // Snap: the hopper lands on a marker, lit for half a second.
    rim::Renderer* hopper = object("Hopper")->getComponent<rim::Renderer>();
    press("Snap button");
    EXPECT_EQ(hopper->sharedMaterial(), lit);
    seconds(0.2f);
    const Vec3 p = at("Hopper");
    bool onMarker = false;
    for (const char* m : {"Marker 0", "Marker 1", "Marker 2"}) {
        Vec3 d = p - (at(m) + Vec3{0, 0.5f, 0});
        onMarker = onMarker || d.length() < 1e-3f;
    }
    EXPECT_TRUE(onMarker) << p.x << " " << p.z;
    seconds(0.5f);
    EXPECT_EQ(hopper->sharedMaterial(), unlit);

    // Warm and cool tint the one material the lamp and both watchers share.
    press("Warm button");
    for (const char* o : {"Lamp", "Left watcher", "Right watcher"})
        EXPECT_EQ(object(o)->getComponent<rim::Renderer>()->drawColor(), lamp->color) << o;
    EXPECT_NEAR(lamp->color.r, 1, 1e-3f);
    EXPECT_NEAR(lamp->color.g, 0x9F / 255.0f, 1e-3f);
    press("Cool button");
    EXPECT_NEAR(lamp->color.r, 0x8F / 255.0f, 1e-3f);

    // The chaser eases towards a point above the red ball at 3 units a second.
    place("Red ball", {6, 0.7f, 6});
    const Vec3 goal = at("Red ball") + Vec3{0, 1.6f, 0};
    const float before = (at("Chaser") - goal).length();
    seconds(0.5f);
    EXPECT_NEAR((at("Chaser") - goal).length(), std::max(0.0f, before - 1.5f), 0.06f);
    seconds(5);
    expectNear(at("Chaser"), goal);

    // The dial eases after the red pivot's angle.
    object("Red pivot")->transform().setEulerAngles({0, 40, 0});
    seconds(5);
    EXPECT_NEAR(object("Dial")->transform().eulerAngles().y, 40, 0.1f);

    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
    EXPECT_EQ(log.count(rim::LogLevel::Warning), 0u) << log.joined();
}

}  // namespace
}  // namespace quorvel
