#include <gtest/gtest.h>

#include "platform/testing/test_world.h"

namespace rim::coretest {
namespace {

TEST(Time, TimeSinceLevelLoadRestartsOnSingleLoadsOnly) {
    testing::TestWorld w;
    Time& t = w.time();
    w.step(5, 0.1f);
    EXPECT_NEAR(t.timeSinceLevelLoad(), 0.5f, 1e-5f);

    auto empty = [](Runtime&, Scene&) { return true; };
    w.runtime().loadSceneWith("next", empty, LoadSceneMode::Single);
    w.step(2, 0.1f);  // the load runs first in the frame, then the frame's time passes
    EXPECT_NEAR(t.timeSinceLevelLoad(), 0.2f, 1e-5f);
    EXPECT_NEAR(t.time(), 0.7f, 1e-5f);

    // Adding a scene does not restart it, nor does a refused load.
    w.runtime().loadSceneWith("extra", empty, LoadSceneMode::Additive);
    w.runtime().loadSceneWith(
        "bad", [](Runtime&, Scene&) { return false; }, LoadSceneMode::Single);
    w.step(1, 0.1f);
    EXPECT_NEAR(t.timeSinceLevelLoad(), 0.3f, 1e-5f);
}

}  // namespace
}  // namespace rim::coretest
