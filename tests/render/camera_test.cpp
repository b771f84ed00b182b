/*
 * Checks a camera's conversions between screen pixels, rays and world points, along with its
 * viewport, its matrices and the lookup of the main camera. CameraWorld fixes the screen at 1000
 * by 500 pixels, so the centre is (500, 250) and the aspect is 2, and the expected values are
 * worked out from that. Tests that don't move the camera rely on it standing at the origin and
 * looking along +z.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/testing/test_world.h"

namespace rim {
namespace {

struct CameraWorld : testing::TestWorld {
    // Members are initialised in the order they are declared, so the input is installed before the
    // camera is made.
    Input& input = installInput(runtime());
    Camera& cam;
    CameraWorld() : cam(make<Camera>("Main Camera")) {
        input.setScreenSize(1000, 500);
        cam.sceneObject().setTag("MainCamera");
    }
};

void expectNear(Vec3 a, Vec3 b, const char* what, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// The centre ray must match the forward direction whatever the projection or rotation; the rolled
// case shows that roll doesn't shift the centre.
TEST(Camera, TheRayThroughTheScreenCentreFollowsTheCameraForward) {
    struct Case {
        const char* what;
        bool ortho;
        Vec3 position;
        Vec3 euler;
    } cases[] = {
        {"perspective, unrotated", false, {0, 0, 0}, {0, 0, 0}},
        {"perspective, looking down", false, {3, 10, -2}, {60, 30, 0}},
        {"orthographic, rolled", true, {-4, 2, 7}, {10, -45, 20}},
    };
    for (const Case& c : cases) {
        CameraWorld w;
        w.cam.setOrthographic(c.ortho);
        w.cam.transform().setPosition(c.position);
        w.cam.transform().setEulerAngles(c.euler);
        Ray ray = w.cam.screenPointToRay(Vec2(500, 250));
        expectNear(ray.direction, w.cam.transform().forward(), c.what);
        // It starts on the near plane, straight ahead of the camera.
        expectNear(ray.origin, c.position + w.cam.transform().forward() * w.cam.nearClipPlane(),
                   c.what);
    }
}

// The field of view is vertical: 90 degrees leaves 45 above the centre, where the slope is 1. At
// the right edge the slope is 1 times the aspect of 2, so that ray opens at atan(2), about 63
// degrees.
TEST(Camera, EdgeRaysOpenAtTheFieldOfView) {
    CameraWorld w;
    w.cam.setFieldOfView(90);
    Ray top = w.cam.screenPointToRay(Vec2(500, 500));
    EXPECT_NEAR(Vec3::angle(top.direction, Vec3::forward()), 45.0f, 1e-3f);
    Ray right = w.cam.screenPointToRay(Vec2(1000, 250));  // aspect 2: wider horizontally
    EXPECT_NEAR(std::atan2(right.direction.x, right.direction.z), std::atan(2.0f), 1e-4f);
    EXPECT_FLOAT_EQ(w.cam.aspect(), 2.0f);
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    for (bool ortho : {false, true}) {
        CameraWorld w;
        w.cam.setOrthographic(ortho);
        w.cam.transform().setPosition({1, 2, -10});
        w.cam.transform().setEulerAngles({15, 20, 0});
        // The third component is the depth in front of the camera, which a pixel needs to name a
        // single world point; converting back must return it too.
        Vec3 screen(123, 321, 17);
        Vec3 world = w.cam.screenToWorldPoint(screen);
        expectNear(w.cam.worldToScreenPoint(world), screen, ortho ? "ortho" : "perspective");
    }
}

// With size 5 the view reaches 5 units above the centre, and 5 * 2 = 10 units to the side because
// of the aspect. The depth of 1 comes out as z = 1, so it is measured from the camera and not from
// the near plane.
TEST(Camera, OrthographicSizeIsHalfTheViewHeight) {
    CameraWorld w;
    w.cam.setOrthographic(true);
    w.cam.setOrthographicSize(5);
    expectNear(w.cam.screenToWorldPoint({500, 500, 1}), {0, 5, 1}, "top");
    expectNear(w.cam.screenToWorldPoint({0, 250, 1}), {-10, 0, 1}, "left");
}

// In perspective the sideways offset grows with depth, so a depth of -1 flips it together with z.
// With the camera at the origin, the result is the point at depth 1 multiplied by -1.
TEST(Camera, ANegativeDepthLandsBehindThePerspectiveCameraMirrored) {
    CameraWorld w;
    Vec3 ahead = w.cam.screenToWorldPoint({750, 250, 1});
    Vec3 behind = w.cam.screenToWorldPoint({750, 250, -1});
    EXPECT_GT(ahead.x, 0.0f);
    expectNear(behind, ahead * -1.0f, "mirrored");
}

TEST(Camera, ViewportRectNarrowsThePixelRect) {
    CameraWorld w;
    // The rect is in fractions of the screen: the right half of 1000 by 500 is 500 by 500 pixels
    // starting at x = 500. Its aspect is 1 and its centre is at pixel (750, 250).
    w.cam.setRect({0.5f, 0, 0.5f, 1});
    Rect p = w.cam.pixelRect();
    EXPECT_EQ(p, Rect(500, 0, 500, 500));
    EXPECT_FLOAT_EQ(w.cam.aspect(), 1.0f);
    expectNear(w.cam.screenPointToRay(Vec2(750, 250)).direction, Vec3::forward(),
               "centre of the viewport");
}

TEST(Camera, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    CameraWorld w;
    auto& other = w.make<Camera>("Other");
    EXPECT_EQ(Camera::main(w.runtime()), &w.cam);
    EXPECT_EQ(Camera::allCameras(w.runtime()).size(), 2u);
    w.cam.setEnabled(false);
    // The other camera is enabled but not tagged yet, so it doesn't step in for the disabled one.
    EXPECT_EQ(Camera::main(w.runtime()), nullptr);
    other.sceneObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(w.runtime()), &other);
    w.runtime().destroyImmediate(&other.sceneObject());
    // The first camera still has its tag but is still disabled, so nothing is left to find.
    EXPECT_EQ(Camera::main(w.runtime()), nullptr);
    testing::TestWorld empty;
    EXPECT_EQ(Camera::main(empty.runtime()), nullptr);
}

TEST(Camera, MatricesAgreeWithThePointConversions) {
    CameraWorld w;
    w.cam.transform().setPosition({2, 3, -5});
    w.cam.transform().setEulerAngles({10, 30, 0});
    Vec3 p(4, 1, 8);
    // The view matrix applies first, then the projection. The result runs from -1 to 1 across the
    // view, so (x + 1) / 2 * 1000 gives the pixel: 0 lands on 500.
    Vec3 clip = (w.cam.projectionMatrix() * w.cam.worldToCameraMatrix()).multiplyPoint(p);
    Vec3 screen = w.cam.worldToScreenPoint(p);
    EXPECT_NEAR((clip.x + 1) * 0.5f * 1000, screen.x, 1e-2f);
    EXPECT_NEAR((clip.y + 1) * 0.5f * 500, screen.y, 1e-2f);
}

}  // namespace
}  // namespace rim
