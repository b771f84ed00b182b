/*
 * Checks how a camera frames a changing set of targets: it eases to the centre of their bounding
 * box plus an offset, and zooms by their spread along x. Targets enter the list by direct
 * registration or through marker objects, which join and leave by their distance from the default
 * target, or from the origin without one. Immediate results are read straight after a call, eased
 * ones after enough seconds to settle.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "tests/toolkit_cameras/camera_rig.h"
#include "toolkit/cameras/camera_controller/multiple_targets.h"

namespace quorvel {
namespace {

using Projection = G_AddCameraMultipleTargets::CameraProjection;
using rim::Vec3;
using testing::expectNear;

// Members are initialised in declaration order, so the world and its main camera exist before the
// block is set up and enabled. Reordering them would break that.
struct MultiRig {
    rim::testing::TestWorld w;
    rim::Camera& cam = testing::makeMainCamera(w, {0, 10, -10});
    G_AddCameraMultipleTargets& mt = testing::makeWith<G_AddCameraMultipleTargets>(
        w, "multi", [](G_AddCameraMultipleTargets& c) {
            c.projection = Projection::Perspactive;
            c.moveSmooth = 10;
            c.minZoom.setConstant(40);
            c.maxZoom.setConstant(70);
            c.zoomLimiter.setConstant(20);
            c.offset.setConstant({0, 10, -10});
        });
    rim::Transform& add(Vec3 at) {
        rim::Transform& t = w.create("target", at).transform();
        mt.OnRegisterAsTarget(&t);
        return t;
    }
};

TEST(CameraMultipleTargets, ZoomFollowsTheSpreadAlongX) {
    struct Case {
        Vec3 a, b;
        float wanted;
    };
    // The wanted zoom is 40 + 30 * min(spread / 20, 1): a spread of 10 gives 55, 20 gives 70, and
    // 40 is capped at 70.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 55}, {{-5, 0, 0}, {15, 0, 0}, 70},
        {{0, 0, 0}, {40, 0, 0}, 70}, {{0, 0, 0}, {0, 0, 30}, 40},  // spread along z only
        {{0, 0, 0}, {0, 25, 0}, 40},
    };
    for (const Case& c : cases) {
        MultiRig r;
        r.add(c.a);
        r.add(c.b);
        EXPECT_FLOAT_EQ(r.mt.WantedZoom(), c.wanted);
        r.w.stepSeconds(20);
        EXPECT_NEAR(r.cam.fieldOfView(), c.wanted, 0.01f);
    }
}

TEST(CameraMultipleTargets, MovesToTheCentreOfTheTargetsPlusTheOffset) {
    MultiRig r;
    r.add({-4, 0, 2});
    r.add({6, 2, 8});
    r.w.stepSeconds(5);
    // `centerPoint` already includes the offset, unlike the result of `GetCenterPoint()`. The box
    // centre is (1, 1, 5), and adding (0, 10, -10) gives (1, 11, -5).
    expectNear(r.mt.centerPoint, {1, 11, -5});
    expectNear(r.cam.transform().position(), {1, 11, -5}, 0.01f);
    // The distance is the x extent alone, 6 - (-4), not the diagonal between the targets.
    EXPECT_FLOAT_EQ(r.mt.GetMaxDistance(), 10);
}

TEST(CameraMultipleTargets, OneTargetWithADefaultCentresOnTheDefault) {
    MultiRig r;
    r.add({20, 0, 0});
    rim::Transform& home = r.w.create("home", {-3, 0, 0}).transform();
    expectNear(r.mt.GetCenterPoint(), {20, 0, 0});
    r.mt.SetAsDefaultTarget(&home);
    expectNear(r.mt.GetDefaultTargetPosition(), {-3, 0, 0});
    // A lone target gives way to the default completely; the result is not the midpoint of the
    // two, which would be x = 8.5.
    expectNear(r.mt.GetCenterPoint(), {-3, 0, 0});
    r.w.stepSeconds(5);
    expectNear(r.cam.transform().position(), {-3, 10, -10}, 0.01f);
    // With two targets the box counts again.
    r.add({0, 0, 0});
    // The default takes no part in the box: x is the middle of 20 and 0.
    expectNear(r.mt.GetCenterPoint(), {10, 0, 0});
}

TEST(CameraMultipleTargets, RegistrationKeepsOneEntryAndEmptyListHoldsTheCamera) {
    MultiRig r;
    rim::Transform& t = r.add({5, 0, 0});
    r.mt.OnRegisterAsTarget(&t);
    EXPECT_EQ(r.mt.targetList.size(), 1u);
    r.mt.OnRemoveAsTarget(&t);
    r.mt.OnRemoveAsTarget(&t);  // not held: nothing
    EXPECT_TRUE(r.mt.targetList.empty());
    EXPECT_EQ(r.mt.GetDefaultTargetPosition(), Vec3{});
    // 33 lies outside the 40 to 70 zoom range, so any zooming with an empty list would show.
    r.cam.setFieldOfView(33);
    r.w.stepSeconds(1);
    expectNear(r.cam.transform().position(), {0, 10, -10});
    EXPECT_FLOAT_EQ(r.cam.fieldOfView(), 33);
    EXPECT_EQ(r.w.log().errorCount(), 0u);
}

TEST(CameraMultipleTargets, ProjectionIsForcedWhenEnabledAndChoosesWhatZooms) {
    rim::testing::TestWorld w;
    rim::Camera& cam = testing::makeMainCamera(w);
    auto& mt = testing::makeWith<G_AddCameraMultipleTargets>(w, "multi", [](auto& c) {
        c.projection = Projection::Orthographic;
        c.minZoom.setConstant(5);
        c.maxZoom.setConstant(9);
        c.zoomLimiter.setConstant(10);
    });
    EXPECT_TRUE(cam.orthographic());
    mt.OnRegisterAsTarget(&w.create("a").transform());
    mt.OnRegisterAsTarget(&w.create("b", {5, 0, 0}).transform());
    const float fov = cam.fieldOfView();
    w.stepSeconds(20);
    // The spread of 5 is half the limiter of 10, so the size settles halfway between 5 and 9.
    EXPECT_NEAR(cam.orthographicSize(), 7, 0.01f);
    EXPECT_FLOAT_EQ(cam.fieldOfView(), fov);

    // Nothing changes neither the projection nor the zoom; no limiter gives no NaN.
    mt.projection = Projection::Nothing;
    // Enabling again repeats the step that forces the projection, which must now leave the camera
    // orthographic.
    mt.setEnabled(false);
    mt.setEnabled(true);
    EXPECT_TRUE(cam.orthographic());
    w.stepSeconds(1);
    EXPECT_NEAR(cam.orthographicSize(), 7, 0.01f);
    // With a limiter of zero, any spread along x counts as full and gives the maximum; no spread
    // gives the minimum, where a plain division would be 0 / 0.
    mt.zoomLimiter.setConstant(0);
    EXPECT_FLOAT_EQ(mt.WantedZoom(), 9);
    mt.targetList.back()->setPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(mt.WantedZoom(), 5);
}

TEST(CameraTarget, MarkersSetDefaultsAndJoinByDistance) {
    MultiRig r;
    using Type = G_AddCameraTarget::TargetType;
    auto marker = [&](const char* name, Vec3 at, Type type, float distance) -> G_AddCameraTarget& {
        rim::SceneObject& o = r.w.create(name, at);
        // Kept inactive while the fields are set, because activation already acts on them: the
        // list and the default are checked below before any step.
        o.setActive(false);
        auto& m = r.w.add<G_AddCameraTarget>(o);
        m.selectTargetType = type;
        m.targetDistance.setConstant(distance);
        m.frequency.setConstant(0.5f);
        o.setActive(true);
        return m;
    };
    // Without a default the distance is measured to the origin.
    auto& near = marker("near", {3, 0, 0}, Type::Normal, 5);
    auto& far = marker("far", {8, 0, 0}, Type::Normal, 5);
    auto& edge = marker("edge", {0, 0, 5}, Type::Normal, 5);
    EXPECT_EQ(near.multipleTargets.get(), &r.mt);
    // Only `near`, 3 from the origin, is closer than 5. `far` is 8 away, and `edge` is exactly 5
    // away, which is not enough to join.
    ASSERT_EQ(r.mt.targetList.size(), 1u);
    EXPECT_EQ(r.mt.targetList[0].get(), &near.transform());

    // A booth marker becomes the default and a permanent target; the checks then measure
    // from it.
    auto& booth = marker("booth", {10, 0, 0}, Type::Booth, 0);
    EXPECT_EQ(r.mt.defaultTarget.get(), &booth.transform());
    // Longer than the 0.5 s check interval, so each marker measures again. From x = 10, `near` is
    // 7 away and leaves, while `far` is 2 away and joins behind the booth.
    r.w.stepSeconds(0.6f);
    std::vector<rim::Transform*> held;
    for (auto& t : r.mt.targetList) held.push_back(t.get());
    EXPECT_EQ(held, (std::vector<rim::Transform*>{&booth.transform(), &far.transform()}));
    (void)edge;

    // Exactly at the distance nothing changes.
    far.transform().setPosition({5, 0, 0});
    r.w.stepSeconds(0.6f);
    EXPECT_EQ(r.mt.targetList.size(), 2u);

    auto& def = marker("default", {-20, 0, 0}, Type::Default, 0);
    EXPECT_EQ(r.mt.defaultTarget.get(), &def.transform());
    r.w.stepSeconds(0.6f);
    // `far` is 25 from the new default and leaves. The booth stays although it is 30 away, and the
    // default marker itself does not join the list.
    ASSERT_EQ(r.mt.targetList.size(), 1u);  // everything is too far from the new default
    EXPECT_EQ(r.mt.targetList[0].get(), &booth.transform());
}

TEST(CameraTarget, NormalMarkerWithoutACameraDoesNothing) {
    rim::testing::TestWorld w;
    rim::SceneObject& o = w.create("marker");
    o.setActive(false);
    auto& m = w.add<G_AddCameraTarget>(o);
    m.selectTargetType = G_AddCameraTarget::TargetType::Normal;
    m.frequency.setConstant(0.1f);
    o.setActive(true);
    w.stepSeconds(1);
    // The repeating check stays scheduled even though there is nothing to register with.
    EXPECT_TRUE(m.isInvoking("TriggerCheckDistance"));
    EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
}  // namespace quorvel
