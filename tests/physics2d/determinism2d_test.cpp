#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "world2d.h"

namespace rim::testing {
namespace {

// A pile of boxes and balls dropped on a slope, pushed about, run for four seconds at an
// uneven frame rate. Returns every body's pose after every frame.
std::vector<float> runPile() {
    TestWorld w;
    installPhysics2D(w.runtime());
    SceneObject& ground = w.create("Ground", {0, -1, 0});
    ground.addComponent<BoxCollider2D>()->size = {30, 1};
    ground.transform().setRotation(Quat::euler(0, 0, -8));
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 12; ++i) {
        const int row = i / 4;
        SceneObject& o = w.create("Body", {(i % 4) * 1.1f - 2.0f, 1.0f + row * 1.2f, 0});
        auto* rb = o.addComponent<Rigidbody2D>();
        rb->mass = 0.5f + 0.25f * (i % 3);
        if (i % 2)
            o.addComponent<CircleCollider2D>()->radius = 0.45f;
        else
            o.addComponent<BoxCollider2D>()->size = {0.9f, 0.7f};
        bodies.push_back(rb);
    }
    std::vector<float> poses;
    const float frames[] = {1.0f / 60, 1.0f / 45, 1.0f / 90, 0.033f};
    for (int f = 0; f < 240; ++f) {
        if (f == 30) bodies[3]->addForce({4, 6}, ForceMode2D::Impulse);
        if (f == 90) bodies[8]->addForceAtPosition({-3, 2}, bodies[8]->position() + Vec2{0.3f, 0});
        w.step(1, frames[f % 4]);
        for (Rigidbody2D* rb : bodies) {
            Vec3 p = rb->transform().position();
            poses.push_back(p.x);
            poses.push_back(p.y);
            poses.push_back(rb->rotation());
        }
    }
    return poses;
}

TEST(Determinism2D, TheSameSceneAndInputsGiveBitIdenticalPoses) {
    std::vector<float> first = runPile();
    std::vector<float> second = runPile();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The pile did move: the run is not trivially the same.
    EXPECT_NE(first[0], first[first.size() - 36]);
}

}  // namespace
}  // namespace rim::testing
