/*
 * Checks the reflected side of the input components: the type names, field lists and operation
 * names that the registry reports, compared with tables written out by hand. A last test then adds
 * the whole set to one object and drives it with mouse and touch input, calling operations while
 * the object is active and while it is inactive. Fields and operations are compared in order, so
 * reordering a registration fails here just as a rename does.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/core/reflect/type_builder.h"
#include "tests/toolkit_core/registered_types_check.h"
#include "tests/toolkit_input/input_world.h"

namespace quorvel {
namespace {

using quorvel::testing::callEveryOperation;
using quorvel::testing::placeholderArgument;

using rim::TypeKind;

// One row of the table; the names are the registered strings, compared letter for letter, odd
// spellings included.
struct Expected {
    const char* fullName;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

const std::vector<Expected>& expectedTypes() {
    // Built on the first call and shared by the tests, which also take the number of component
    // types from its size.
    static const std::vector<Expected> types = {
        {"Quorvel.Inputs.G_AddTouchAndDragPointer",
         {"isEnableTouchInput",  "selectStartleLayers", "selectDragleLayers",
          "selectEndleLayers",   "selectCancleLayers",  "maxRayShootingDistance",
          "selectPositionType",  "positionOffset",      "touchWorldPosition",
          "isDragComplete",      "isDragLimitExit",     "dragDelayTime",
          "touchStartEvents",    "dragEvents",          "touchReleasedEvents",
          "mouseReleasedEvents", "isStartedFromAnchor", "isTaped",
          "isCancelLayerInput",  "mainCamera",          "startTouchPoint"}},
        {"Quorvel.Inputs.UI_AddSwipeDetection",
         {"swipeCondition",  "swipeMagnitude",     "storeLeftSwipe",
          "storeRightSwipe", "storeUPSwipe",       "storeDownSwipe",
          "leftSwipeEvents", "rightSwipeEvents",   "upSwipeEvents",
          "downSwipeEvents", "releaseSwipeEvents", "tap",
          "swipeLeft",       "swipeRight",         "swipeUp",
          "swipeDown",       "isMobileTouch",      "isDraging",
          "isDetected",      "startTouch",         "swipeDelta",
          "dragStartTime"}},
        {"Quorvel.Inputs.UI_AddDragMagnitude",
         {"isEnableDrag", "horizontal_Value", "vertial_Value", "isPressedScreen",
          "startSwipeEvents", "releaseSwipeEvents", "startMousePosition"}},
        {"Quorvel.Inputs.UI_AddVirtualJoyPed",
         {"main_canvas",
          "target_joyped_box",
          "target_joyped",
          "joypedCondition",
          "canvasScaler",
          "touch_detector",
          "controller_BG",
          "controllerImage",
          "xOverflow",
          "yOverflow",
          "isMouseDown",
          "horizontal",
          "vertical",
          "look_angle",
          "min_magnitude",
          "magnitude",
          "JoypedDragEvents",
          "PointerDownEvents",
          "PointerUpEvents",
          "fakeTarget",
          "target_image",
          "inputVector",
          "last_input_vector",
          "screenPoint",
          "initialPosition",
          "offset",
          "speed",
          "start_position"}},
        {"Quorvel.Inputs.G_AddTouchOnObjects",
         {"isEnableTouchInput", "selectTouchableLayers", "selectBlocksLayers",
          "maxRayShootingDistance", "selectPositionType", "touchWorldPosition", "positionOffset",
          "touchWorldRotation", "rotationOffset", "delayTime", "touchEvents", "releasedEvents",
          "mainCamera", "isTouched", "startTouchPoint"}},
        {"Quorvel.Inputs.G_AddTouchOnObjects_2D",
         {"isEnableTouchInput", "selectTouchableLayers", "touchWorldPosition", "delayTime",
          "triggerEvents", "selectedLayers", "mainCamera"}},
        {"Quorvel.Inputs.UI_AddTouchOnItem",
         {"isEnableTouch", "delayTime", "onTouchTriggerEvents", "onReleaseTriggerEvents",
          "isAlreadyTouched"}},
    };
    return types;
}

bool isInputName(const std::string& name) {
    return name.rfind("Quorvel.Inputs.", 0) == 0;
}

TEST(RegisteredTypes, NamesKindsAndFieldOrder) {
    std::set<std::string> expected;
    for (const Expected& e : expectedTypes()) {
        expected.insert(e.fullName);
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        // Stops the test here, since the lines below read through t.
        ASSERT_NE(t, nullptr) << e.fullName;
        EXPECT_EQ(t->kind, TypeKind::Component) << e.fullName;
        std::vector<std::string> fields;
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        EXPECT_EQ(fields, e.fields) << e.fullName;
    }
    // The other direction: the loop above finds table rows with no registered type, this one finds
    // types registered under the prefix with no row in the table.
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all())
        if (isInputName(t->fullName)) {
            EXPECT_TRUE(expected.count(t->fullName)) << t->fullName;
        }
}

// Compares whole lists, so an extra, missing or moved operation fails for a type listed here.
TEST(RegisteredTypes, BindableOperations) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> ops = {
        {"Quorvel.Inputs.G_AddTouchAndDragPointer",
         {"OnTriggerReset", "Reset", "TriggerDragEvents"}},
        {"Quorvel.Inputs.UI_AddSwipeDetection", {"OnTriggerStartCalculating", "OnTriggerReset"}},
        {"Quorvel.Inputs.UI_AddVirtualJoyPed",
         {"OnTrigger_reset_joyped", "OnTrigger_joyped_active_deactive"}},
        {"Quorvel.Inputs.G_AddTouchOnObjects", {"OnTriggerTouchEvents", "OnTriggerReleasedEvents"}},
        {"Quorvel.Inputs.G_AddTouchOnObjects_2D", {"OnTriggerTargetEvents"}},
        {"Quorvel.Inputs.UI_AddTouchOnItem", {"OnTriggerTouchItem", "OnTriggerReleaseItem"}},
    };
    for (const auto& [type, names] : ops) {
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(type);
        ASSERT_NE(t, nullptr) << type;
        std::vector<std::string> have;
        for (const rim::OpInfo* op : t->allOps()) have.push_back(op->name);
        EXPECT_EQ(have, names) << type;
    }
}

// Every input block with its default fields on one object, in a world with a camera and
// pointer traffic, run for hundreds of frames with each of its operations called: nothing
// crashes and every failure is a logged missing reference.
TEST(RegisteredTypes, DefaultsRunAndEveryOperationIsSafe) {
    testing::InputWorld world;
    rim::SceneObject& o = world.w.create("everything");
    // Kept inactive until the last component is on, so they wake together with the full set
    // present rather than one by one as they are added.
    o.setActive(false);
    size_t added = 0;
    std::vector<rim::Component*> components;
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all()) {
        if (!isInputName(t->fullName)) continue;
        components.push_back(o.addComponent(*t));
        ASSERT_NE(components.back(), nullptr) << t->fullName;
        ++added;
    }
    // Guards against an empty run: with nothing registered under the prefix, the loop would add
    // nothing and the rest would pass without testing a component.
    EXPECT_EQ(added, expectedTypes().size());

    o.setActive(true);
    // One mouse gesture, then one touch gesture. The 40 held frames last about 0.67 s, more than
    // the half second after which a held swipe takes a new start point. Each touch event gets a
    // frame of its own, so begin, move and end are seen separately.
    auto traffic = [&] {
        world.press({400, 300});
        world.glideTo({300, 200}, 10);
        world.frames(40);  // held past the swipe re-anchor
        world.release();
        world.inject().touchBegin(1, {100, 100});
        world.frames();
        world.inject().touchMove(1, {200, 150});
        world.frames();
        world.inject().touchEnd(1, {200, 150});
        world.frames();
    };
    traffic();
    // Five seconds at 60 frames a second, for delayed events to come due before the operations are
    // called directly.
    world.frames(300);
    for (rim::Component* c : components) callEveryOperation(*c);
    traffic();
    world.frames(300);
    o.setActive(false);
    world.frames(30);
    // The same calls on an inactive object, where an operation must cope with a component that is
    // not running.
    for (rim::Component* c : components) callEveryOperation(*c);
    o.setActive(true);
    traffic();
    // Ten seconds in steps twice as long as kFrame.
    world.w.step(300, 1.0f / 30);
    // The pointers in components must not be used from here on; the ten frames that follow give
    // work still scheduled a chance to run against the destroyed object.
    world.w.runtime().destroy(&o);
    world.frames(10);

    EXPECT_TRUE(testing::onlyMissingReferenceErrors(world.w.log())) << world.w.log().joined();
}

}  // namespace
}  // namespace quorvel
