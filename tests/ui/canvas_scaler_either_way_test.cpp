#include <gtest/gtest.h>

#include "platform/testing/test_world.h"
#include "platform/ui/canvas_scaler.h"

namespace rim {
namespace {

// A 1080 x 1920 portrait layout on screens of every shape.
TEST(CanvasScalerEitherWay, ScalesByTheShorterSideUnlessTheScreenIsTooSquare) {
    testing::TestWorld w;
    CanvasScaler& s = w.make<CanvasScaler>("Canvas");
    s.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {1080, 1920};
    s.screenMatchMode = ScreenMatchMode::ExpandEitherWay;
    struct Case {
        Vec2 screen;
        float factor;
    };
    const Case cases[] = {
        {{540, 960}, 0.5f},
        {{1080, 2400}, 1.0f},
        {{960, 540}, 0.5f},
        {{1920, 1080}, 1.0f},
        {{2400, 1080}, 1.0f},
        {{768, 1024}, 1024.0f / 1920.0f},
        {{1024, 768}, 1024.0f / 1920.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(s.scaleFor(c.screen), c.factor) << c.screen.x << "x" << c.screen.y;
    // Plain Expand keeps the reference upright: a landscape screen gets a tiny layout.
    s.screenMatchMode = ScreenMatchMode::Expand;
    EXPECT_FLOAT_EQ(s.scaleFor({960, 540}), 540.0f / 1920.0f);
}

}  // namespace
}  // namespace rim
