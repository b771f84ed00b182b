/*
 * Checks that a screen whose width is less than half its height makes the block give the main
 * camera its replacement view and fire its event once. Each case builds a fresh world, sets the
 * screen size and the camera before making the block, then steps ten frames. A second test leaves
 * the camera out and expects no event and no error.
 */
#include <gtest/gtest.h>

#include "platform/core/gui.h"
#include "tests/toolkit_cameras/camera_rig.h"
#include "toolkit/cameras/camera_controller/camera_aspect.h"

namespace quorvel {
namespace {

using Projection = G_AddCameraAspect::CameraProjection;

TEST(CameraAspect, AdaptsOnlyScreensNarrowerThanHalf) {
    struct Case {
        float width, height;
        bool orthographic;
        Projection result;
        float fov, size;
    };
    // A perspective camera gets only the new field of view, an orthographic one only the new size;
    // 60 and 5 are the values expected to stay untouched.
    const Case cases[] = {
        {500, 1000, false, Projection::Nothing, 60, 5},      // exactly 0.5
        {460, 1000, false, Projection::Perspactive, 75, 5},  // 0.46
        {460, 1000, true, Projection::Orthographic, 60, 8},
        {1000, 500, false, Projection::Nothing, 60, 5},
    };
    for (const Case& c : cases) {
        rim::testing::TestWorld w;
        rim::Gui::setScreenSize(w.runtime(), {c.width, c.height});
        rim::Camera& cam = testing::makeMainCamera(w);
        cam.setOrthographic(c.orthographic);
        testing::Probe& probe = testing::makeProbe(w);
        auto& a = testing::makeWith<G_AddCameraAspect>(w, "aspect", [&](G_AddCameraAspect& b) {
            b.newFieldOfView = 75;
            b.newOrthographSize = 8;
            testing::bind(b.triggerEvent, probe);
        });
        w.step(10);
        EXPECT_EQ(a.projection, c.result) << c.width;
        EXPECT_FLOAT_EQ(cam.fieldOfView(), c.fov);
        EXPECT_FLOAT_EQ(cam.orthographicSize(), c.size);
        EXPECT_EQ(probe.hits(), c.result == Projection::Nothing ? 0 : 1);
    }
}

TEST(CameraAspect, NoMainCameraStops) {
    rim::testing::TestWorld w;
    rim::Gui::setScreenSize(w.runtime(), {400, 1000});
    testing::Probe& probe = testing::makeProbe(w);
    auto& a = w.make<G_AddCameraAspect>("aspect");
    testing::bind(a.triggerEvent, probe);
    w.step(3);
    EXPECT_EQ(probe.hits(), 0);
    EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
}  // namespace quorvel
