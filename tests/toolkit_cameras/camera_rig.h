#pragma once

#include "platform/render/camera.h"
#include "tests/toolkit_core/toolkit_probe.h"

namespace quorvel::testing {

// The scene's main camera on an object of its own.
inline rim::Camera& makeMainCamera(rim::testing::TestWorld& w, rim::Vec3 at = {}) {
    rim::SceneObject& o = w.create("Main Camera", at);
    o.setTag("MainCamera");
    return w.add<rim::Camera>(o);
}

inline void expectNear(rim::Vec3 a, rim::Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace quorvel::testing
