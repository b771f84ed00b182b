/*
 * Pins down what the transform blocks register with the type registry, then runs them together
 * with their defaults. One table of full names and field lists drives both tests. The first looks
 * each name up and compares kind, field order and a few default values. The second attaches each
 * listed type to a single object, drives it through activation, deactivation and destruction while
 * calling its operations, and reads the log at the end. A block is covered only once it has an
 * entry in the table.
 */
#include <set>

#include <gtest/gtest.h>

#include "tests/toolkit_core/registered_types_check.h"
#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/transforms/getset/material_setters.h"
#include "toolkit/transforms/getset/position_queries.h"
#include "toolkit/transforms/getset/transform_setters.h"

namespace quorvel {
namespace {

using quorvel::testing::placeholderArgument;

// One row of the table. An empty field list is a claim too: the type must then report no fields at
// all, inherited ones included, because it is compared with allFields().
struct Expected {
    const char* fullName;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

// The table is built on the first call and lives until the program ends, so references into it
// stay valid in the loops below. The order of the rows does not matter, but the order inside a
// field list does. Names are matched letter for letter, so an entry has to repeat the registered
// spelling exactly.
const std::vector<Expected>& expectedTypes() {
    static const std::vector<Expected> types = {
        // Transform setters
        {"Quorvel.GetSet.G_AddSetPosition",
         {"selectTriggerEvent", "delayTime", "target", "selectSetPositionType",
          "selectPositionInputType", "newValue", "targetObject", "offset"}},
        {"Quorvel.GetSet.G_AddSetPosition2D",
         {"selectTriggerEvent", "delayTime", "target", "selectSetPositionType",
          "selectPositionInputType", "newValue", "targetObject"}},
        {"Quorvel.GetSet.G_AddSetRotation",
         {"selectTriggerEvent", "delayTime", "target", "selectSetRotationType",
          "selectRotationInputType", "newValue", "targetObject"}},
        {"Quorvel.GetSet.G_AddSetScale", {"selectTriggerEvent", "delayTime", "target", "newValue"}},
        {"Quorvel.GetSet.G_AddSetAngle", {}},
        {"Quorvel.GetSet.G_AddSetTransfrom", {}},
        {"Quorvel.GetSet.G_AddSetPointToPercentage",
         {"selectTriggerEvent", "lerpTime", "minValue", "maxValue"}},
        {"Quorvel.GetSet.G_AddSetLookAtTarget",
         {"target", "selectTargetType", "targetObject", "targetTag", "targetToLookAt"}},
        {"Quorvel.GetSet.G_AddSetLerpAngle",
         {"selectTriggerEvent", "transitionTime", "target", "selectInputVariable", "targetAngle",
          "targetAngleX", "targetAngleY", "targetAngleZ", "currentAngle"}},
        {"Quorvel.GetSet.G_AddSetRotationRepeat",
         {"target", "rotationSmooth", "selectRotatoinDirection"}},
        {"Quorvel.GetSet.G_AddSetParallax_2D",
         {"target", "mainCam", "parallaxEffect", "startPosition", "targetLength"}},
        {"Quorvel.GetSet.G_AddSetLayaring", {"selectLayer"}},
        {"Quorvel.GetSet.G_AddSetMaterial",
         {"target", "targetMaterial", "delayTime", "targetEvents", "m_renderer"}},
        {"Quorvel.GetSet.G_AddSetMaterialColor", {"target", "color"}},
        // Spatial queries
        {"Quorvel.GetSet.G_AddGetPosition",
         {"selectTriggerEvent", "selectGetPositionType", "delayTime", "targetVariable",
          "selectPositionInputType", "targetTag", "targetObject"}},
        {"Quorvel.GetSet.G_AddGetRotation",
         {"selectTriggerEvent", "selectGetRotationType", "delayTime", "targetVariable",
          "selectPositionInputType", "targetTag", "targetObject"}},
        {"Quorvel.GetSet.G_AddGetPositionTarget", {}},
        {"Quorvel.GetSet.G_AddGetAngle",
         {"selectInputType", "fromObject", "toObject", "fromTarget", "fromPosition", "toPosition",
          "angle"}},
        {"Quorvel.GetSet.G_AddGetDirection",
         {"selectInputType", "fromObject", "toObject", "fromPosition", "toPosition", "direction"}},
        {"Quorvel.GetSet.G_AddGetDistance",
         {"selectInputType", "fromObject", "toObject", "fromPosition", "toPosition",
          "currentDistance"}},
        {"Quorvel.GetSet.G_AddGetPositionFromList",
         {"selectEventType", "selectPositionType", "newPosition", "targetPositionList",
          "indexCounter"}},
        {"Quorvel.GetSet.G_AddGetNearestTarget", {}},
    };
    return types;
}

// This area's types: registered by its library, which the test links alone with the core.
bool isTransformsName(const std::string& name) {
    // Comparing a std::string with the pointer goes by content, not by address. The scan is
    // linear, which is fine for a table this short.
    for (const Expected& e : expectedTypes())
        if (name == e.fullName) return true;
    return false;
}

TEST(TransformsRegisteredTypes, NamesKindsAndFieldOrder) {
    for (const Expected& e : expectedTypes()) {
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        // An assertion rather than an expectation: a missing type ends the test here, before t is
        // dereferenced.
        ASSERT_NE(t, nullptr) << e.fullName;
        EXPECT_EQ(t->kind, rim::TypeKind::Component) << e.fullName;
        // The names are collected in registration order and compared as one vector, so a missing,
        // added or swapped field fails alike.
        std::vector<std::string> fields;
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        EXPECT_EQ(fields, e.fields) << e.fullName;
    }
    // Defaults a designer relies on: the delays, and every selector starting at Nothing.
    const std::string text = rim::describeTypes();
    // These are substring searches in the full description. The first string spans two lines, so
    // it also requires selectTriggerEvent to come straight after its type's heading. The others
    // end in a newline after the closing brace, so an enum value added at the end of the list
    // breaks the match.
    for (const char* line :
         {"Quorvel.GetSet.G_AddSetPosition (component, extends Component)\n"
          "  field selectTriggerEvent: TimerEvent = \"Nothing\"  {Nothing=0, OnTrigger=1}\n",
          "  field selectRotatoinDirection: RotatoinDirection = \"Nothing\"  {Nothing=0, "
          "DirectionX=1, DirectionY=2, DirectionZ=3}\n",
          "  field selectEventType: CreateEventType = \"Nothing\"  {Nothing=0, OnEnable=1, "
          "OnAwake=2, OnStart=3, OnTrigger=4}\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Bare temporaries, created without a world, show the values that construction alone gives,
    // before any lifecycle call could change them.
    EXPECT_FLOAT_EQ(G_AddSetPosition().delayTime, 0.1f);
    EXPECT_FLOAT_EQ(G_AddSetScale().delayTime, 0.1f);
    EXPECT_FLOAT_EQ(G_AddGetRotation().delayTime, 0.1f);
    EXPECT_EQ(G_AddSetMaterialColor().color, rim::Color::white());
}

// Every block with its default fields, run for hundreds of frames with each operation
// called: nothing crashes and every failure is a logged missing reference.
TEST(TransformsRegisteredTypes, DefaultsRunAndEveryOperationIsSafe) {
    rim::testing::TestWorld w;
    rim::SceneObject& o = w.create("everything");
    // The object is inactive while the components are attached, so the later activation meets the
    // complete set.
    o.setActive(false);
    std::vector<rim::Component*> components;
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all())
        if (t->kind == rim::TypeKind::Component && isTransformsName(t->fullName))
            components.push_back(o.addComponent(*t));
    // The loops below would pass without doing anything on an empty list, so the count is settled
    // first. It also shows that no listed type was skipped for having another kind.
    ASSERT_EQ(components.size(), expectedTypes().size());
    auto callAll = [&] {
        // Operations are called by name with an argument made to fit each one's declared type, so
        // a newly registered operation joins in without a change here.
        for (rim::Component* c : components)
            for (const rim::OpInfo* op : c->typeInfo().allOps())
                rim::invokeOperation(*c, op->name, placeholderArgument(op->arg));
    };
    o.setActive(true);
    // At the default 1/60 s a frame this is 5 s, long past the 0.1 s default delays. The second
    // run of the same length gives work scheduled by callAll time to finish.
    w.step(300);
    callAll();
    w.step(300);
    o.setActive(false);
    w.step(30);
    // Operations are called on the inactive object as well, and whatever they leave behind meets
    // the reactivation that follows.
    callAll();
    o.setActive(true);
    w.step(300, 1.0f / 30);
    // The components vector holds plain pointers, so callAll must not be used after this point.
    // The last frames run with the object already destroyed.
    w.runtime().destroy(&o);
    w.step(10);
    // The parallax strip has neither target nor sprite: its failures are the logged ones.
    EXPECT_TRUE(w.log().contains("G_AddSetParallax_2D")) << w.log().joined();
    // The check above demands one particular entry; this one rules out errors of any other kind.
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log())) << w.log().joined();
}

}  // namespace
}  // namespace quorvel
