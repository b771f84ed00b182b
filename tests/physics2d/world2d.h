#pragma once

// A test world with a 2D simulation, one physics step per frame, and helpers that build
// boxes and circles.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/testing/test_world.h"

namespace rim::testing {

// Records every 2D contact moment its object hears, as "Moment other-object-name".
class ContactLog2D : public Component {
    RIM_OBJECT(ContactLog2D)
public:
    std::vector<std::string> moments;
    Collision2D firstCollision;
    bool sawCollision = false;

    // How many recorded lines start with `prefix` ("CollisionEnter", "TriggerExit Ball").
    int count(const std::string& prefix) const;
    void onTriggerEnter2D(Collider2D& other) override { note("TriggerEnter", other); }
    void onTriggerStay2D(Collider2D& other) override { note("TriggerStay", other); }
    void onTriggerExit2D(Collider2D& other) override { note("TriggerExit", other); }
    void onCollisionEnter2D(const Collision2D& c) override;
    void onCollisionStay2D(const Collision2D& c) override { note("CollisionStay", *c.collider); }
    void onCollisionExit2D(const Collision2D& c) override { note("CollisionExit", *c.collider); }

private:
    void note(const std::string& moment, Collider2D& other);
};

class World2D : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;  // one physics step per frame

    TestWorld w;
    Physics2DWorld& physics = installPhysics2D(w.runtime());

    SceneObject& box(const std::string& name, Vec2 pos, Vec2 size, bool dynamic);
    SceneObject& circle(const std::string& name, Vec2 pos, float radius, bool dynamic);
    void steps(int n) { w.step(n, kStep); }
};

}  // namespace rim::testing
