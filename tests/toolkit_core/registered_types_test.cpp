/*
 * Holds the registered core toolkit types to a table and runs them with their defaults. The table
 * gives name, kind and fields for each type, and the first test checks it in both directions: each
 * row must be in the registry, and each registered core type must have a row. The second test
 * creates the components and assets from the registry, steps the components through active,
 * inactive and destroyed phases, calls the operations and judges by the log. The last looks for
 * fragments of the text that describes the types. A changed field or type needs a changed row.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "tests/toolkit_core/registered_types_check.h"
#include "tests/toolkit_core/toolkit_probe.h"

namespace quorvel {
namespace {

using quorvel::testing::callEveryOperation;
using quorvel::testing::placeholderArgument;

using rim::TypeKind;

// One row per registered type. An empty field list is a real expectation, not a gap: it says that
// the type registers no fields.
struct Expected {
    const char* fullName;
    TypeKind kind;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

const std::vector<Expected>& expectedTypes() {
    // Built once, on the first call, and shared by the tests. The order of rows does not matter,
    // as lookups go by name, but the order of names inside a row does.
    static const std::vector<Expected> types = {
        // Variables and references
        {"Quorvel.Variables.Var_Boolean", TypeKind::Asset, {"Value"}},
        {"Quorvel.Variables.Var_Float", TypeKind::Asset, {"Value"}},
        {"Quorvel.Variables.Var_Integer", TypeKind::Asset, {"Value"}},
        {"Quorvel.Variables.Var_String", TypeKind::Asset, {"Value"}},
        {"Quorvel.Variables.Var_Vector2", TypeKind::Asset, {"Value"}},
        {"Quorvel.Variables.Var_Vector3", TypeKind::Asset, {"Value"}},
        {"Quorvel.Variables.Var_GameObject", TypeKind::Asset, {"Value"}},
        {"Quorvel.Variables.Var_Transform", TypeKind::Asset, {"Value"}},
        {"Quorvel.Variables.Var_List", TypeKind::Asset, {"Value"}},
        {"Quorvel.Variables.Reference_Boolean",
         TypeKind::Struct,
         {"useConstant", "constantValue", "variable"}},
        {"Quorvel.Variables.Reference_Float",
         TypeKind::Struct,
         {"useConstant", "constantValue", "variable"}},
        {"Quorvel.Variables.Reference_Integer",
         TypeKind::Struct,
         {"useConstant", "constantValue", "variable"}},
        {"Quorvel.Variables.Reference_String",
         TypeKind::Struct,
         {"useConstant", "constantValue", "variable"}},
        {"Quorvel.Variables.Reference_Vector2",
         TypeKind::Struct,
         {"useConstant", "constantValue", "variable"}},
        {"Quorvel.Variables.Reference_Vector3",
         TypeKind::Struct,
         {"useConstant", "constantValue", "variable"}},
        {"Quorvel.Attributes.A_Attribute_EnumFlag", TypeKind::Struct, {}},
        // Events and lifecycle triggers
        {"Quorvel.Events.E_GameEvent", TypeKind::Asset, {"listeners"}},
        {"Quorvel.Events.G_AddEventListener",
         TypeKind::Component,
         {"targetEvent", "selectCondition", "responseCondition", "delayTime", "responseEvents"}},
        {"Quorvel.Events.G_AddOnAwake", TypeKind::Component, {"delayTime", "targetEvents"}},
        {"Quorvel.Events.G_AddOnStart", TypeKind::Component, {"delayTime", "targetEvents"}},
        {"Quorvel.Events.G_AddOnEnable", TypeKind::Component, {"delayTime", "targetEvents"}},
        {"Quorvel.Events.G_AddOnDisable", TypeKind::Component, {"delayTime", "targetEvents"}},
        {"Quorvel.Events.G_AddOnUpdate", TypeKind::Component, {"delayTime", "targetEvents"}},
        {"Quorvel.Events.G_AddOnFixedUpdate", TypeKind::Component, {"delayTime", "targetEvents"}},
        {"Quorvel.Events.G_AddOnLateUpdate", TypeKind::Component, {"delayTime", "targetEvents"}},
        // Conditions
        {"Quorvel.Conditions.G_AddConditionBoolean",
         TypeKind::Component,
         {"target_1", "target_2", "delayTime", "targetEvents"}},
        {"Quorvel.Conditions.G_AddConditionFloat",
         TypeKind::Component,
         {"target_1", "selectCondition", "target_2", "delayTime", "targetEvents", "selectedEnum"}},
        {"Quorvel.Conditions.G_AddConditionIF",
         TypeKind::Component,
         {"target_1", "selectCondition", "target_2", "delayTime", "targetEvents", "selectedEnum"}},
        {"Quorvel.Conditions.G_AddConditionInteger",
         TypeKind::Component,
         {"target_1", "selectCondition", "target_2", "delayTime", "targetEvents"}},
        {"G_AddConditionString", TypeKind::Component, {}},
        // Value setters and counters
        {"Quorvel.GetSet.G_AddSetBoolean",
         TypeKind::Component,
         {"selectTriggerEvent", "delayTime", "targetVariable", "newValue", "selectedEnums"}},
        {"Quorvel.GetSet.G_AddSetInteger",
         TypeKind::Component,
         {"selectTriggerEvent", "delayTime", "targetVariable", "newValue", "selectedEnums"}},
        {"Quorvel.GetSet.G_AddSetString",
         TypeKind::Component,
         {"selectTriggerEvent", "targetVariable", "newValue", "triggerTime", "selectedEnums"}},
        {"Quorvel.GetSet.G_AddSetVector3",
         TypeKind::Component,
         {"selectTriggerEvent", "targetVariable", "newValue", "triggerTime", "selectedEnums"}},
        {"Quorvel.GetSet.G_AddSetFloat",
         TypeKind::Component,
         {"selectTriggerEvent", "targetVariable", "newValue", "triggerTime"}},
        {"Quorvel.GetSet.G_AddSetCounterFloat",
         TypeKind::Component,
         {"selectCounterType", "selectUseVariable", "targetVariable", "targetValue", "targetEvents",
          "counter"}},
        {"Quorvel.GetSet.G_AddSetCounterInteger",
         TypeKind::Component,
         {"selectCounterType", "selectUseVariable", "targetVariable", "targetValue", "targetEvents",
          "counter"}},
        {"Quorvel.GetSet.G_AddSetSwitchBoolean",
         TypeKind::Component,
         {"selectTriggerEvent", "selectVariableType", "targetVariable", "initialValue", "delayTime",
          "targetPositiveEvents", "targetNegativeEvents", "targetPositiveGroupEvents",
          "targetNegativeGroupEvents", "isActive"}},
        {"Quorvel.GetSet.G_AddSetRandomInteger",
         TypeKind::Component,
         {"minValue", "maxValue", "targetInteger", "delayTime", "targetEvents"}},
        {"Quorvel.GetSet.G_AddSetNumberToPercent",
         TypeKind::Component,
         {"selectTriggerEvent", "currentValue", "maximumValue", "devidedValue", "calculatedValue"}},
        {"Quorvel.GetSet.G_AddSetMathLerpFloat",
         TypeKind::Component,
         {"selectTriggerEvent", "targetVariable", "currentValue", "targetValue", "lerpTime",
          "targetEvents", "isEnableLerp", "targetTime"}},
        {"G_AddSetMathLerpInteger", TypeKind::Component, {}},
        {"Quorvel.GetSet.G_AddSetTriggerEvents",
         TypeKind::Component,
         {"delayTime", "triggerCondition", "triggerEvents"}},
        // Timers, activation and spawning
        {"Quorvel.GetSet.G_AddSetTimer",
         TypeKind::Component,
         {"selectTriggerEvent", "triggerTime", "targetEvents", "selectedEnums"}},
        {"Quorvel.GetSet.G_AddSetTimerRepeat",
         TypeKind::Component,
         {"selectTimerType", "triggerDelay", "repeatRate", "targetEvents"}},
        {"Quorvel.GetSet.G_AddSetActive",
         TypeKind::Component,
         {"selectActivateType", "targetIndex", "delayTime", "targetObjectList", "targetEvents",
          "activateIndex"}},
        {"Quorvel.GetSet.G_AddSetDeactive",
         TypeKind::Component,
         {"selectTriggerEvent", "delayTime", "targetObjectList", "targetEvents"}},
        {"Quorvel.GetSet.G_AddSetInstantiate",
         TypeKind::Component,
         {"selectEventType", "selectTransformType", "target", "listSize", "startPosition",
          "positionOffset", "startRotation", "objectList", "counter"}},
        {"Quorvel.GetSet.G_AddSetDontDestroy", TypeKind::Component, {"target"}},
        // Preferences blocks
        {"Quorvel.DB.G_AddDBFloat", TypeKind::Component, {"targetKey", "targetVariable"}},
        {"Quorvel.DB.G_AddDBInteger", TypeKind::Component, {"targetKey", "targetVariable"}},
        {"Quorvel.DB.G_AddDBString", TypeKind::Component, {"targetKey", "targetVariable"}},
        {"Quorvel.DB.G_AddDBDeleteValue", TypeKind::Component, {"selectDeleteType", "targetKey"}},
        // Runtime and diagnostics blocks
        {"Quorvel.GetSet.G_AddSetTargetFPS",
         TypeKind::Component,
         {"selectTriggerEvent", "targetFPS"}},
        {"Quorvel.GetSet.G_AddSetSlowMotion",
         TypeKind::Component,
         {"startScale", "slowdownSmooth", "slowdownLength", "minTimeScale", "maxTimeScale"}},
        {"Quorvel.GetSet.G_AddSetDebugLog", TypeKind::Component, {"message"}},
        {"Quorvel.GetSet.G_AddSetDrawFPS",
         TypeKind::Component,
         {"selectAlignment", "textColor", "fontSize", "textAnchor", "deltaTime"}},
        {"G_AddGetRealTime", TypeKind::Component, {"ReatTime"}},
        {"G_AddGetSystemTime", TypeKind::Component, {}},
    };
    return types;
}

// Tells the core types from whatever else the registry holds. The prefix test is broad: a type
// from another area whose name starts with Quorvel., such as
// Quorvel.CameraController.G_AddCameraAspect, would count as core if it were registered in the
// same program, and would then fail for want of a row.
bool isToolkitCoreName(const std::string& name) {
    // Names registered without the prefix. A new component of this sort has to be added here as
    // well as to the table; with only a row, the run test would expect one component more than it
    // creates.
    static const std::set<std::string> bare = {"G_AddConditionString", "G_AddSetMathLerpInteger",
                                               "G_AddGetRealTime", "G_AddGetSystemTime"};
    // rfind from position 0 can match nowhere but at the start, so a name with Quorvel. further in
    // does not pass.
    return name.rfind("Quorvel.", 0) == 0 || bare.count(name) > 0;
}

TEST(RegisteredTypes, NamesKindsAndFieldOrder) {
    std::set<std::string> expected;
    for (const Expected& e : expectedTypes()) {
        expected.insert(e.fullName);
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        // A missing type ends the test, since the checks below read through the pointer; the other
        // mismatches are gathered and reported together.
        ASSERT_NE(t, nullptr) << e.fullName;
        // Makes sure the lookup did not answer with a type of some other full name.
        EXPECT_EQ(t->fullName, e.fullName);
        EXPECT_EQ(t->kind, e.kind) << e.fullName;
        std::vector<std::string> fields;
        // Names go into the vector in the order allFields gives them. For Reference_Float that
        // must be useConstant, constantValue, variable; the same three in another order fail.
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        EXPECT_EQ(fields, e.fields) << e.fullName;
    }
    // The reverse check: a core type that was registered but never given a row is named here, one
    // failure for each.
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all())
        if (isToolkitCoreName(t->fullName)) {
            EXPECT_TRUE(expected.count(t->fullName)) << t->fullName;
        }
}

// Every component with its default fields on one object, run for hundreds of frames with
// each of its operations called: nothing crashes and every failure is a logged missing
// reference (the preferences blocks have no store here).
TEST(RegisteredTypes, DefaultsRunAndEveryOperationIsSafe) {
    rim::testing::TestWorld w;
    // All components share this one object, so they also have to get along with each other.
    rim::SceneObject& o = w.create("everything");
    o.setActive(false);
    std::vector<rim::Component*> components;
    // The test owns the assets, and they are released before the world, which was declared
    // earlier. The component pointers are plain and are not used after the object is destroyed.
    std::vector<std::unique_ptr<rim::Object>> assets;
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all()) {
        if (!isToolkitCoreName(t->fullName)) continue;
        // Struct types pass the name filter but match neither branch, so they take no part in the
        // run.
        if (t->kind == TypeKind::Component) {
            components.push_back(o.addComponent(*t));
            ASSERT_NE(components.back(), nullptr) << t->fullName;
        } else if (t->kind == TypeKind::Asset) {
            // An asset is not attached to the object, so it is created on its own and kept alive
            // for the operation calls.
            assets.push_back(t->create());
        }
    }
    size_t expectedComponents = 0, expectedAssets = 0;
    for (const Expected& e : expectedTypes()) {
        expectedComponents += e.kind == TypeKind::Component;
        expectedAssets += e.kind == TypeKind::Asset;
    }
    // Counts are compared without ending the test, so the run below still happens when one is off.
    EXPECT_EQ(components.size(), expectedComponents);
    EXPECT_EQ(assets.size(), expectedAssets);

    o.setActive(true);
    w.step(300);
    for (rim::Component* c : components) callEveryOperation(*c);
    for (auto& a : assets) callEveryOperation(*a);
    w.step(300);
    o.setActive(false);
    w.step(30);
    // Second round for the components, after 30 inactive frames, to cover operations that reach an
    // object which is switched off.
    for (rim::Component* c : components) callEveryOperation(*c);
    o.setActive(true);
    // 300 frames of 1/30 make 10 seconds, run at a set frame length after the object comes back
    // on.
    w.step(300, 1.0f / 30);
    w.runtime().destroy(&o);
    w.step(10);
    // The operations did run: the preferences blocks found no store.
    EXPECT_TRUE(w.log().contains("G_AddDBInteger.OnTriggerClearDB")) << w.log().joined();

    // Within quorvel, testing means quorvel::testing and not GoogleTest's own namespace.
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log())) << w.log().joined();
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// The inspector's text form lists the toolkit with its defaults.
TEST(RegisteredTypes, DescribedWithDefaults) {
    // The whole listing comes as a single string, so the fragments below are searched for as they
    // stand, spacing and line ends included.
    const std::string text = rim::describeTypes();
    // The first fragment spans two lines and so ties selectTriggerEvent to G_AddSetTimer as its
    // first field. The other two can match under any type; G_AddSetTimer has no delayTime, so that
    // one comes from another type.
    for (const char* line :
         {"Quorvel.GetSet.G_AddSetTimer (component, extends Component)\n"
          "  field selectTriggerEvent: flags of TimerEvent = 0\n",
          "  field delayTime: Reference_Float = {\"constantValue\":0.0,\"useConstant\":true,"
          "\"variable\":null}\n",
          "  field selectedEnums: list of int (run-time) = []\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace quorvel
