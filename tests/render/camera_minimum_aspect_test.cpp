/*
 * Checks that a camera with a minimum aspect opens its view on narrower screens so that the framed
 * width stays visible. FramedCamera sets up the view, each test sets the screen size through
 * Input, and the visible width is measured by turning a screen point into a world point. The
 * expected widths come from halfWidthAt, worked out independently of the camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/testing/test_world.h"

namespace rim {
namespace {

// A camera framed for 9:16 with a 60 degree view, on screens of other shapes.
struct FramedCamera : testing::TestWorld {
    // Initialised after the TestWorld base, which supplies runtime(), and before the camera is
    // made.
    Input& input = installInput(runtime());
    Camera& cam;
    FramedCamera() : cam(make<Camera>("Main Camera")) {
        cam.sceneObject().setTag("MainCamera");
        cam.setFieldOfView(60);
        cam.setMinimumAspect(9.0f / 16.0f);
    }
    // Half the width of the view one unit in front of the camera.
    float halfWidth() const { return cam.screenToWorldPoint({cam.pixelWidth(), 0, 1}).x; }
};

// Half the height at depth 1 is the tangent of half the angle; the aspect turns it into width. For
// 60 degrees and 9:16 this is 0.577 * 0.5625, about 0.325.
float halfWidthAt(float fov, float aspect) {
    return std::tan(fov * 0.5f * mathf::kDeg2Rad) * aspect;
}

TEST(CameraMinimumAspect, ANarrowerScreenSeesMoreHeightAndTheSameWidth) {
    struct Case {
        int w, h;
        bool widened;
    };
    // 540x960 is exactly 9:16 and must not be widened. The two tall screens are 0.45 wide per unit
    // of height; the others are wider than 9:16.
    const Case cases[] = {{540, 960, false},  {1080, 2400, true}, {720, 1600, true},
                          {768, 1024, false}, {960, 540, false},  {1920, 1080, false}};
    const float framedHalfWidth = halfWidthAt(60, 9.0f / 16.0f);
    for (const Case& c : cases) {
        FramedCamera w;
        w.input.setScreenSize(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FLOAT_EQ(w.cam.fieldOfView(), 60) << "the set value is left alone";
        if (c.widened) {
            // At an aspect of 0.45 the half height grows to 0.325 / 0.45 = 0.722, a view of about
            // 71.6 degrees.
            EXPECT_GT(w.cam.viewFieldOfView(), 60);
            EXPECT_NEAR(w.halfWidth(), framedHalfWidth, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(w.cam.viewFieldOfView(), 60);
            EXPECT_GE(w.halfWidth(), framedHalfWidth - 1e-4f);
        }
        // The drawing matrix and the screen points agree.
        Mat4 p = w.cam.projectionMatrix();
        // This entry of a perspective matrix is the vertical scale, so it must follow the widened
        // angle, not the set one.
        EXPECT_NEAR(p.m[1][1], 1.0f / std::tan(w.cam.viewFieldOfView() * 0.5f * mathf::kDeg2Rad),
                    1e-4f);
        Vec3 world{0.3f, -0.2f, 5};
        Vec3 screen = w.cam.worldToScreenPoint(world);
        Vec3 back = w.cam.screenToWorldPoint(screen);
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
    }
}

TEST(CameraMinimumAspect, FollowsATweenedFieldOfViewAndTheOrthographicSize) {
    FramedCamera w;
    w.input.setScreenSize(1080, 2400);
    w.cam.setFieldOfView(105);
    EXPECT_NEAR(w.halfWidth(), halfWidthAt(105, 9.0f / 16.0f), 1e-3f);
    w.cam.setOrthographic(true);
    w.cam.setOrthographicSize(5);
    // The size grows by 0.5625 / 0.45 = 1.25, from 5 to 6.25.
    EXPECT_NEAR(w.cam.viewOrthographicSize(), 5 * (9.0f / 16.0f) / (1080.0f / 2400.0f), 1e-4f);
}

TEST(CameraMinimumAspect, OffByDefault) {
    FramedCamera w;
    // Replaces the 9:16 set by FramedCamera; the view then stays at 60 even on this narrow screen.
    w.cam.setMinimumAspect(0);
    w.input.setScreenSize(1080, 2400);
    EXPECT_FLOAT_EQ(w.cam.viewFieldOfView(), 60);
    // A negative value is stored as 0, which means off.
    w.cam.setMinimumAspect(-1);
    EXPECT_FLOAT_EQ(w.cam.minimumAspect(), 0);
}

}  // namespace
}  // namespace rim
