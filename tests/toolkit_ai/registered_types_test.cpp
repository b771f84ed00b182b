// The AI blocks as scene files and `rimrush types` see them, and their defaults at work.
#include <gtest/gtest.h>

#include "platform/nav/nav_mesh_world.h"
#include "platform/physics/physics_world.h"
#include "platform/testing/test_world.h"
#include "tests/toolkit_core/registered_types_check.h"

namespace quorvel {
namespace {

using quorvel::testing::callEveryOperation;

// One registered type as the registry should report it; both tests below work from this table.
struct Expected {
    const char* fullName;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

// Built once on first use. The second test also adds the components in this order, all to one
// object.
const std::vector<Expected>& expectedTypes() {
    static const std::vector<Expected> types = {
        {"Quorvel.AI.Car.G_Add_AiCar_Engine",
         {"target",
          "visualPath",
          "maxSteerAngle",
          "turningSmooth",
          "maxMotorTorque",
          "maxBreakTorque",
          "maxSpeed",
          "currentSpeed",
          "nextNodeGap",
          "centerOfMass",
          "sensorLength",
          "sensorDetectableLayers",
          "sensor_Front_Center",
          "sensor_Front_Right",
          "sensor_Front_Left",
          "sensor_Front_Angle_Right",
          "sensor_Front_Angle_Left",
          "wheelCol_Front_Right",
          "wheelCol_Front_Left",
          "wheelCol_Back_Right",
          "wheelCol_Back_Left",
          "wheel_Front_Right",
          "wheel_Front_Left",
          "wheel_Back_Right",
          "wheel_Back_Left",
          "isEnableMove",
          "nodes",
          "currentNode",
          "targetSteerAngle",
          "isAvoiding",
          "rigidbody"}},
        {"Quorvel.AI.Car.G_Add_AiCar_RegisterAsPath", {"isAutoRegister", "carEngine"}},
        {"Quorvel.AI.Car.G_Add_AiCar_PathNodesVisual",
         {"lineColor", "nodeRadius", "isClosePath", "isDrawGizmos", "nodes"}},
        {"Quorvel.AI.Navmesh.G_AddNavmeshAgentController",
         {"agent", "rigidBody", "selectCondition", "responseCondition", "selectDestinationType",
          "targetMovePosition", "speed", "angularSpeed", "acceleration", "stoppingDistance",
          "radius", "height", "priority", "startMoveEvents", "stopMoveEvents", "distance",
          "targetPosition"}},
        {"Quorvel.AI.Navmesh.G_AddNavmeshAgentPath", {"targetAgent", "lineRenderer"}},
        {"Quorvel.AI.Navmesh.G_AddAgentRandomSpawn", {"selectEvent", "radius"}},
    };
    return types;
}

// The whole field list is compared, order included, so adding, renaming or moving a field in a
// block fails here until the table is changed to match.
TEST(AiRegisteredTypes, NamesKindsAndFieldOrder) {
    for (const Expected& e : expectedTypes()) {
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        // Stops the test on an unknown name, since the lines below dereference the result.
        ASSERT_NE(t, nullptr) << e.fullName;
        EXPECT_EQ(t->kind, rim::TypeKind::Component) << e.fullName;
        std::vector<std::string> fields;
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        EXPECT_EQ(fields, e.fields) << e.fullName;
    }
}

// Every AI block with its default fields, run for hundreds of frames with each of its
// operations called: only missing references are logged (the engine's unset target and
// wheels), and the engine's report of a path without waypoints.
TEST(AiRegisteredTypes, DefaultsRunAndEveryOperationIsSafe) {
    // Physics and navigation are installed before any block exists, as the blocks work with bodies
    // and agents.
    rim::testing::TestWorld w;
    rim::installPhysics(w.runtime());
    rim::installNavigation(w.runtime());
    rim::SceneObject& o = w.create("everything");
    // Kept inactive while the blocks are added, so they wake together rather than one at a time.
    o.setActive(false);
    std::vector<rim::Component*> components;
    for (const Expected& e : expectedTypes()) {
        // Created from the registry's type information, not from the C++ type, which is the route
        // a name in a scene file must take.
        components.push_back(o.addComponent(*rim::TypeRegistry::instance().find(e.fullName)));
        ASSERT_NE(components.back(), nullptr) << e.fullName;
    }
    auto callAll = [&] {
        for (rim::Component* c : components) callEveryOperation(*c);
    };
    o.setActive(true);
    // 300 frames of 0.02 s are 6 s of game time, on each side of the first round of calls.
    w.step(300, 0.02f);
    callAll();
    w.step(300, 0.02f);
    // The operations are called again on the inactive object, then it is woken to show that those
    // calls left nothing that breaks later frames.
    o.setActive(false);
    callAll();
    o.setActive(true);
    // A longer frame than before, about 3.3 s in total, so the blocks do not run at one step
    // length only.
    w.step(100, 1.0f / 30);
    // The further frames after the destruction would bring out an error from anything still acting
    // on the dead object.
    w.runtime().destroy(&o);
    w.step(10);
    // Proves that the engine did reach its driving code. Without this, a run in which it never
    // ticked would pass the filter below just as well.
    EXPECT_TRUE(w.log().contains("G_Add_AiCar_Engine.ApplyDrivingCar")) << w.log().joined();
    for (const rim::LogLine& l : w.log().lines()) {
        if (l.level != rim::LogLevel::Error) continue;
        // A missing reference must open the message, as find has to return 0; the waypoint report
        // may stand anywhere in it. Lines below error level are skipped.
        const bool expected = l.text.find("MissingReferenceException") == 0 ||
                              l.text.find("the path has no active waypoints") != std::string::npos;
        EXPECT_TRUE(expected) << l.text;
    }
}

}  // namespace
}  // namespace quorvel
