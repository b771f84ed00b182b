/*
 * Pins down what the physics blocks look like to scene files and then runs them all with nothing
 * configured. One table of names and fields serves the tests: the first compares it with the type
 * registry in both directions, and the last uses its size to check that every block was found. The
 * middle test searches the printed type description for enum numbers and default values. Renaming,
 * adding or reordering a field of a block therefore means changing the table too.
 */
#include <set>

#include <gtest/gtest.h>

#include "tests/toolkit_core/registered_types_check.h"
#include "tests/toolkit_physics/physics_blocks_fixture.h"

namespace quorvel::testing {
namespace {

using quorvel::testing::callEveryOperation;
using quorvel::testing::placeholderArgument;

using rim::TypeKind;

struct Expected {
    const char* fullName;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

const std::vector<Expected>& expectedTypes() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<Expected> types = {
        {"Quorvel.Physicses.G_AddCollider",
         {"target", "rigidBody", "colliderType", "selectLayers", "selectedLayers", "hitPosition",
          "hitRotation", "hitScale", "delayTime", "isEnableCollider", "triggerEvents"}},
        {"Quorvel.Physicses.G_AddCollider_2D",
         {"target", "rigidBody", "colliderType", "selectLayers", "selectedLayers", "delayTime",
          "isEnableCollider", "triggerEvents"}},
        {"Quorvel.Physicses.G_AddForceTarget",
         {"target", "selectForceType", "selectForceMode", "selectForceDirection", "forceSmooth",
          "maxVelocity", "targetPosition", "delayTime", "targetEvents", "rigidBody",
          "isEnableAddingForce"}},
        {"Quorvel.Physicses.G_AddForceTarget_2D",
         {"target", "selectForceType", "selectForceMode", "selectForceDirection", "forceSmooth",
          "maxVelocity", "targetPosition", "delayTime", "targetEvents", "rigidBody",
          "isEnableAddingForce"}},
        {"Quorvel.Physicses.G_AddForceTargets",
         {"targetList", "selectForceDirection", "selectForceMode", "forceSmooth", "rigidBodyList",
          "isEnableAddingForce"}},
        {"Quorvel.Physicses.G_AddForceCycle",
         {"targetList", "selectForceDirection", "selectForceMode", "forceSmooth", "rigidBodyList",
          "counter", "isEnableAddingForce"}},
        {"Quorvel.Physicses.G_AddVelocityTarget",
         {"target", "selectSimulationSpace", "selectDirection", "velocitySmooth", "rigidbody",
          "isEnableAddingVelocity"}},
        {"Quorvel.Physicses.G_AddVelocityTarget_2D",
         {"target", "selectSimulationSpace", "selectDirection", "velocitySmooth", "rigidbody",
          "isEnableAddingVelocity"}},
        {"Quorvel.Physicses.G_AddRigidbody",
         {"target", "massValue", "dragValue", "angularDragValue", "targetRigidbody"}},
        {"G_AddFreezeRotation_2D", {"target"}},
    };
    return types;
}

bool isToolkitPhysicsName(const std::string& name) {
    // rfind with position 0 can match only at the start, which makes it a prefix test. The freeze
    // block has no namespace prefix and has to be named in full.
    return name.rfind("Quorvel.Physicses.", 0) == 0 || name == "G_AddFreezeRotation_2D";
}

TEST(PhysicsRegisteredTypes, NamesKindsAndFieldOrder) {
    std::set<std::string> expected;
    for (const Expected& e : expectedTypes()) {
        expected.insert(e.fullName);
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        // A fatal check, because the next lines read through the pointer.
        ASSERT_NE(t, nullptr) << e.fullName;
        EXPECT_EQ(t->kind, TypeKind::Component) << e.fullName;
        std::vector<std::string> fields;
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        // Whole lists are compared, so a missing, extra or swapped field fails, not just a wrong
        // name.
        EXPECT_EQ(fields, e.fields) << e.fullName;
    }
    // The other direction: a toolkit type that is registered but absent from the table fails here.
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all())
        if (isToolkitPhysicsName(t->fullName)) {
            EXPECT_TRUE(expected.count(t->fullName)) << t->fullName;
        }
}

// The enumerators scene files name, with the numbers designers know.
TEST(PhysicsRegisteredTypes, DescribedWithTheirEnumsAndDefaults) {
    // Each entry is searched for as one exact piece of text, line breaks included. The closing
    // brace matters: the short list ending in "Impulse=2}" cannot match the longer one that goes
    // on with VelocityChange=3.
    const std::string text = rim::describeTypes();
    for (const char* line :
         {"Quorvel.Physicses.G_AddForceTarget (component, extends Component)\n"
          "  field target: SceneObject reference = null\n"
          "  field selectForceType: ForceType = \"Nothing\"  {Nothing=0, AddForce=1, "
          "AddRelativeForce=2, AddForceAtPosition=3}\n"
          "  field selectForceMode: ApplyForceMode = \"Nothing\"  {Nothing=0, Force=1, Impulse=2, "
          "VelocityChange=3, Acceleration=4}\n"
          "  field selectForceDirection: ForceDirectionType = \"Nothing\"  {Nothing=0, Up=1, "
          "Down=2, Left=3, Right=4, Forward=5, Backward=6}\n",
          "  field selectForceMode: ApplyForceMode = \"Nothing\"  {Nothing=0, Force=1, Impulse=2}\n"
          "  field selectForceDirection: ForceDirectionType = \"Nothing\"  {Nothing=0, Up=1, "
          "Down=2, Left=3, Right=4}\n",
          "  field selectSimulationSpace: SimulationSpace = \"Nothing\"  {Nothing=0, Local=1, "
          "World=2}\n",
          "  field colliderType: ColliderList = \"Nothing\"  {Nothing=0, OnCollisionEnter=1, "
          "OnCollisionStay=2, OnCollisionExit=3, OnTriggerEnter=4, OnTriggerStay=5, "
          "OnTriggerExit=6}\n",
          "  field isEnableCollider: Reference_Boolean = {\"constantValue\":false,"
          "\"useConstant\":true,\"variable\":null}\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// The blocks' own reports of a designer field left unset, beside the engine's
// missing-reference errors.
bool expectedError(const std::string& text) {
    // The engine's message needs only the right beginning, while the blocks' own message must
    // match whole, including the name of the object the test creates.
    return text.rfind("MissingReferenceException", 0) == 0 ||
           text == "Target not found on: everything";
}

// Every block with its default fields on one object, run for
// hundreds of frames with each of its operations called: nothing crashes and every error
// is a missing reference.
TEST_F(PhysicsBlocks, DefaultsRunAndEveryOperationIsSafe) {
    rim::SceneObject& o = w.create("everything");
    // Inactive while the blocks are added, so none of them wakes before the full set is on the
    // object.
    o.setActive(false);
    std::vector<rim::Component*> components;
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all()) {
        if (!isToolkitPhysicsName(t->fullName) || t->kind != TypeKind::Component) continue;
        components.push_back(o.addComponent(*t));
        ASSERT_NE(components.back(), nullptr) << t->fullName;
    }
    // Without this count a filter that matched nothing would let the rest of the test pass on an
    // empty list.
    EXPECT_EQ(components.size(), expectedTypes().size());

    o.setActive(true);
    ticks(300);
    // Called while active, then given 300 ticks of 0.02 s, or 6 s, for delayed work to come due.
    for (rim::Component* c : components) callEveryOperation(*c);
    ticks(300);
    o.setActive(false);
    ticks(30);
    // The same calls again on an inactive object, which must not crash either.
    for (rim::Component* c : components) callEveryOperation(*c);
    o.setActive(true);
    // Frames of about 0.033 s are longer than the 0.02 s physics step, so the two no longer pair
    // one to one.
    w.step(300, 1.0f / 30);
    // The pointers in components must not be used from here on; the last ticks let anything still
    // pending for the object show itself.
    w.runtime().destroy(&o);
    ticks(10);
    // The operations did run: the force target has no target to look up.
    EXPECT_TRUE(w.log().contains("G_AddForceTarget")) << w.log().joined();
    for (const auto& l : w.log().lines())
        if (l.level == rim::LogLevel::Error) {
            EXPECT_TRUE(expectedError(l.text)) << l.text;
        }
}

}  // namespace
}  // namespace quorvel::testing
