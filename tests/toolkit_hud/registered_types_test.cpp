/*
 * Pins down the reflected face of the HUD toolkit: which types are registered, with what kind,
 * fields and defaults, and that they run unconfigured. One table of expected types feeds both the
 * name test and the stress test, and isHudName picks the matching types out of the whole registry,
 * so table and registry are compared in both directions. The stress test builds its components
 * from the registry rather than from C++ classes, calls their operations by reflection and judges
 * the result by the world's log.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "tests/toolkit_core/registered_types_check.h"
#include "tests/toolkit_hud/hud_test_support.h"

namespace quorvel {
namespace {

using quorvel::testing::callEveryOperation;
using quorvel::testing::placeholderArgument;

using rim::TypeKind;

// One row of the table: a registered type as the registry should report it. An empty field list is
// a real expectation, not a gap: the type must then report no fields at all.
struct Expected {
    const char* fullName;
    TypeKind kind;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

// Built once, on the first call, and shared by the tests. Renaming, adding or reordering a field
// of a listed type means editing its row here. A new type that isHudName accepts needs a row too,
// or the reverse check in the name test fails.
const std::vector<Expected>& expectedTypes() {
    static const std::vector<Expected> types = {
        // Value displays and the countdown
        {"Quorvel.UI.UI_AddDisplayIntegerText",
         TypeKind::Component,
         {"targetText", "selectDisplayType", "counterUpdateTime", "preText", "targetIntegerValue",
          "postText", "lastValue"}},
        {"Quorvel.UI.UI_AddDisplayIntegerTextMesh",
         TypeKind::Component,
         {"targetText", "selectDisplayType", "counterUpdateTime", "preText", "targetIntegerValue",
          "postText", "lastValue"}},
        {"Quorvel.UI.UI_AddDisplayFloatText",
         TypeKind::Component,
         {"targetText", "selectDisplayType", "counterUpdateTime", "preText", "targetFloatValue",
          "postText", "isEnableDisplayText", "lastValue", "Speed_Only", "Time_Travel",
          "Time_Travel_Hint_text"}},
        {"Quorvel.UI.UI_AddDisplayStringText",
         TypeKind::Component,
         {"targetTextReference", "preText", "targetStringValue", "postText"}},
        {"Quorvel.UI.UI_AddDisplayTimer",
         TypeKind::Component,
         {"targetTime", "targetTextReference", "currentTime", "targetCurrentEvents", "delayTime",
          "targetCompleteEvents", "isEnableTimer", "isClosedCurrentEvents", "timer"}},
        // Audio
        {"Quorvel.Audio.G_AddAudioTarget",
         TypeKind::Component,
         {"isEnableAudioPlayMode", "selectPlayEvent", "target", "playDelayTime", "selectStopEvent",
          "audioLifeTime"}},
        {"Quorvel.Audio.G_AddAudioCycle",
         TypeKind::Component,
         {"isEnableAudioPlayMode", "selectPlayEvent", "targetList", "playDelayTime",
          "selectStopEvent", "audioLifeTime", "counter"}},
        // Haptics
        {"Quorvel.GetSet.G_AddSetVibration",
         TypeKind::Component,
         {"selectHapticEngine", "selectImpactType"}},
        {"Quorvel.GetSet.Class_DeviceVibration", TypeKind::Struct, {}},
        // Progress bars and buttons
        {"Quorvel.UI.UI_AddProgressOnTrigger",
         TypeKind::Component,
         {"progressImage", "updateSmooth", "maxProgressValue", "minProgressValue",
          "curentProgressValue", "selectLookAt", "delayTime", "triggerEvents", "isEnableTimer",
          "mainCamera", "currentProgress"}},
        {"Quorvel.UI.UI_AddProgressbarTimer",
         TypeKind::Component,
         {"progressImage", "progressTime", "selectLookAt", "delayTime", "triggerEvents",
          "ActiveTime", "isEnableTimer", "mainCamera"}},
        {"Quorvel.UI.UI_AddProgressbarValue",
         TypeKind::Component,
         {"progressImage", "progressSmooth", "maxProgressValue", "minProgressValue",
          "curentProgressValue", "selectLookAt", "delayTime", "triggerEvents", "isEnableTimer",
          "mainCamera"}},
        {"Quorvel.UI.UI_AddOnOffButton",
         TypeKind::Component,
         {"targetButton", "onIcon", "offIcon", "buttonState", "DB_Key", "delayTime", "targetEvents",
          "isButtonOff", "buttonMode"}},
        {"Quorvel.UI.UI_AddButtonActiveInactive", TypeKind::Component, {"targetButton"}},
    };
    return types;
}

// Decides which registered types this table must cover. The two areas match by prefix, since rfind
// with position 0 can only find the text at the very start. The GetSet types match by full name,
// so another type in that area is not demanded here.
bool isHudName(const std::string& name) {
    for (const char* area : {"Quorvel.UI.", "Quorvel.Audio."})
        if (name.rfind(area, 0) == 0) return true;
    return name == "Quorvel.GetSet.G_AddSetVibration" ||
           name == "Quorvel.GetSet.Class_DeviceVibration";
}

// Checks the table against the registry, then the registry against the table. The first pass finds
// missing or changed types, the second finds registered HUD types that have no row.
TEST(HudRegisteredTypes, NamesKindsAndFieldOrder) {
    std::set<std::string> expected;
    for (const Expected& e : expectedTypes()) {
        expected.insert(e.fullName);
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        // An ASSERT, because the lines below dereference t; a missing type ends the whole test,
        // reverse pass included.
        ASSERT_NE(t, nullptr) << e.fullName;
        EXPECT_EQ(t->kind, e.kind) << e.fullName;
        std::vector<std::string> fields;
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        // Comparing vectors makes the order count as well as the names: two swapped fields fail
        // even though the set of names is the same.
        EXPECT_EQ(fields, e.fields) << e.fullName;
        // Short names are unique, so scene files may use them.
        EXPECT_EQ(rim::TypeRegistry::instance().find(t->shortName), t) << e.fullName;
    }
    // Walks all registered types, so those outside the HUD have to be filtered out before the
    // lookup.
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all())
        if (isHudName(t->fullName)) {
            EXPECT_TRUE(expected.count(t->fullName)) << t->fullName;
        }
}

// Searches the full description for a few exact lines instead of comparing it whole, so unrelated
// types can change freely. The trailing newline in each sample also rules out extra text after the
// default value.
TEST(HudRegisteredTypes, DescribedWithDefaults) {
    const std::string text = rim::describeTypes();
    for (const char* line : {"Quorvel.UI.UI_AddOnOffButton (component, extends Component)\n",
                             "  field DB_Key: Reference_String = "
                             "{\"constantValue\":\"AudioMode\",\"useConstant\":true,"
                             "\"variable\":null}\n",
                             "  field isEnableDisplayText: bool (run-time) = true\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// Every HUD block with its default fields on one object, run for hundreds of frames with
// each of its operations called, with and without the services: nothing crashes, and every
// failure is a logged missing reference.
TEST(HudRegisteredTypes, DefaultsRunAndEveryOperationIsSafe) {
    for (bool services : {false, true}) {
        SCOPED_TRACE(services ? "with services" : "bare");
        // Both branches convert to a pointer to the base world, so the rest of the loop is the
        // same for either kind.
        std::unique_ptr<rim::testing::TestWorld> world =
            services ? std::make_unique<hudtest::HudWorld>()
                     : std::make_unique<rim::testing::TestWorld>();
        rim::testing::TestWorld& w = *world;
        if (services) rim::installAudio(w.runtime());
        rim::SceneObject& o = w.create("everything");
        // Adding to an inactive object holds enabling back until setActive(true), so the
        // components are first enabled with all the others already beside them.
        o.setActive(false);
        std::vector<rim::Component*> components;
        for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all())
            if (isHudName(t->fullName) && t->kind == TypeKind::Component)
                components.push_back(o.addComponent(*t));
        size_t expected = 0;
        // Adds 1 for each component row and 0 for a struct. Of the 14 rows one is a struct, so 13
        // components are expected.
        for (const Expected& e : expectedTypes()) expected += e.kind == TypeKind::Component;
        EXPECT_EQ(components.size(), expected);

        o.setActive(true);
        w.step(300);
        // Operations are called here on running components and again below on disabled ones, with
        // frames after each round so that whatever they started gets time to act.
        for (rim::Component* c : components) callEveryOperation(*c);
        w.step(300);
        o.setActive(false);
        w.step(30);
        for (rim::Component* c : components) callEveryOperation(*c);
        o.setActive(true);
        // Longer frames of 1/30 s, so 300 of them cover 10 seconds after the second enable.
        w.step(300, 1.0f / 30);
        // The component pointers are not used past this point; the last frames show that nothing
        // still running trips over the destroyed object.
        w.runtime().destroy(&o);
        w.step(10);
        // The operations did run: the countdown, started, found no text to write into; the
        // on/off button found the store, or its absence.
        EXPECT_TRUE(w.log().contains("UI_AddDisplayTimer.Update")) << w.log().joined();
        // An equality, not an implication: the button must complain in the bare world and must
        // stay silent when the services are there.
        EXPECT_EQ(w.log().contains("UI_AddOnOffButton.OnEnable"), !services) << w.log().joined();
        EXPECT_TRUE(hudtest::onlyMissingReferenceErrors(w.log())) << w.log().joined();
    }
}

}  // namespace
}  // namespace quorvel
