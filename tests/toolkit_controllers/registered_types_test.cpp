// The car controllers as scene files and `rimrush types` see them, and their defaults at work.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/testing/test_world.h"
#include "tests/toolkit_core/registered_types_check.h"

namespace quorvel {
namespace {

using quorvel::testing::callEveryOperation;

// fullName must match the registry to the letter: G_PlayerCarController is registered without a
// namespace prefix, the wheel controller with one.
struct Expected {
    const char* fullName;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

const std::vector<Expected>& expectedTypes() {
    // Rows pin the names as registered, odd spellings such as rareLeftWheelCollider and steerAngl
    // included; correcting a spelling in the table alone makes the test fail.
    static const std::vector<Expected> types = {
        {"G_PlayerCarController",
         {"HORIZONTAL",
          "VERTICAL",
          "horizontalInput",
          "verticalInput",
          "currentBreakForce",
          "isBreaking",
          "currentSteerAngle",
          "motorForce",
          "breakForce",
          "maxSteerAngle",
          "rigidbody",
          "currentVelocity",
          "maxVelocity",
          "frontLeftWheelTransform",
          "frontRightWheelTransform",
          "rareLeftWheelTransform",
          "rareRightWheelTransform",
          "frontLeftWheelCollider",
          "frontRightWheelCollider",
          "rareLeftWheelCollider",
          "rareRightWheelCollider"}},
        {"Quorvel.Controllers.G_AddCarWheelController",
         {"target", "steerAngl", "motorForce", "breakForce", "wheelCol_Front_Right",
          "wheelCol_Front_Left", "wheelCol_Back_Right", "wheelCol_Back_Left", "wheel_Front_Right",
          "wheel_Front_Left", "wheel_Back_Right", "wheel_Back_Left", "isEnableMove", "h", "v"}},
    };
    return types;
}

TEST(ControllersRegisteredTypes, NamesKindsAndFieldOrder) {
    for (const Expected& e : expectedTypes()) {
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        ASSERT_NE(t, nullptr) << e.fullName;
        EXPECT_EQ(t->kind, rim::TypeKind::Component) << e.fullName;
        std::vector<std::string> fields;
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        // Compares length and order too, so adding a field to a controller means adding it here in
        // the same place.
        EXPECT_EQ(fields, e.fields) << e.fullName;
    }
}

// Both controllers with their default fields, run for hundreds of frames with each of
// their operations called: the unset wheels are logged missing references, nothing else.
TEST(ControllersRegisteredTypes, DefaultsRunAndEveryOperationIsSafe) {
    rim::testing::TestWorld w;
    // Both go in before the controllers are created, as the controllers work on wheel colliders
    // and input axes.
    rim::installPhysics(w.runtime());
    rim::installInput(w.runtime());
    rim::SceneObject& o = w.create("everything");
    // Both controllers share this object and are added while it is inactive, so they come on
    // together.
    o.setActive(false);
    std::vector<rim::Component*> components;
    for (const Expected& e : expectedTypes()) {
        components.push_back(o.addComponent(*rim::TypeRegistry::instance().find(e.fullName)));
        ASSERT_NE(components.back(), nullptr) << e.fullName;
    }
    auto callAll = [&] {
        for (rim::Component* c : components) callEveryOperation(*c);
    };
    o.setActive(true);
    w.step(300, 0.02f);
    callAll();
    w.step(300, 0.02f);
    o.setActive(false);
    // Called with no frame in between, so the operations meet an object that has only just gone
    // inactive.
    callAll();
    o.setActive(true);
    w.step(100, 1.0f / 30);
    w.runtime().destroy(&o);
    w.step(10);
    // Shows that the tick did run with its wheels unset; without this line the loop below would
    // also pass on an empty log.
    EXPECT_TRUE(w.log().contains("G_AddCarWheelController.FixedUpdate")) << w.log().joined();
    for (const rim::LogLine& l : w.log().lines()) {
        if (l.level != rim::LogLevel::Error) continue;
        // Position 0 means the text has to begin with the exception name, not merely contain it.
        EXPECT_EQ(l.text.find("MissingReferenceException"), 0u) << l.text;
    }
}

}  // namespace
}  // namespace quorvel
