/*
 * Checks the animation blocks through the type registry: their names, kinds, field order and
 * defaults, and then how they behave when nothing is set up. One table of expected types serves as
 * the reference for the first and last tests, while the registry supplies what is really there.
 * The comparison goes both ways, so a block registered under the animation prefixes without a row
 * in the table fails, and so does a row without a block. The last test creates each block on two
 * objects, runs them and calls their operations by way of the registry.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/toolkit_core/registered_types_check.h"
#include "tests/toolkit_core/toolkit_probe.h"

namespace quorvel {
namespace {

using quorvel::testing::callEveryOperation;
using quorvel::testing::placeholderArgument;

using rim::TypeKind;

struct Expected {
    const char* fullName;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

// The list is built on the first call and then shared by reference. The order of rows does not
// matter, but the field names are compared as a sequence, so adding, removing or moving a field in
// a block needs the same change here.
const std::vector<Expected>& expectedTypes() {
    static const std::vector<Expected> types = {
        {"Quorvel.Animations.UI_AddAnimationMoveLinear",
         {"selectTriggerEvent", "selectAnimType", "target", "animDelayTime", "startPosition",
          "endPosition", "animTransitionTime"}},
        {"Quorvel.Animations.UI_AddAnimationRotate",
         {"selectAnimType", "selectTriggerEvent", "target", "targetRotation", "loopCount",
          "animTransitionTime", "animDelayTime"}},
        {"Quorvel.Animations.UI_AddAnimationScale",
         {"selectAnimType", "selectTriggerEvent", "target", "startLocalScale", "targetScale",
          "loopCount", "animTransitionTime", "animDelayTime", "isPlayingAnim", "rectTransform",
          "tween_ID"}},
        {"Quorvel.Animations.UI_AddAnimationFadingImage",
         {"selectFadingType", "targetImage", "time", "delayTime", "targetEvents", "alpha",
          "ActiveTime", "isEnableTimer", "tempColor"}},
        {"Quorvel.Animations.UI_AddAnimationFadingText",
         {"selectFadingType", "targetText", "textMessage", "time", "targetEvents", "alpha",
          "ActiveTime", "isEnableTimer", "tempColor"}},
        {"Quorvel.Animations.UI_AddAnimationTrigger", {"target", "triggerName", "animator"}},
        {"Quorvel.Advanced.G_AddAnimation_Target",
         {"target", "isEnableAnim", "selectAnimType", "loopType", "ease", "rotationMode",
          "transation_time", "snapping", "loopCount", "delay", "end_position", "target_rotation",
          "target_scale", "onCompleteEvents"}},
        {"Palvern.Animations.G_OnAnimMovePath",
         {"selectAnimType", "selectTriggerEvent", "target", "startPositionObject", "pathObject",
          "loopCount", "animTransitionTime", "animDelayTime", "paths"}},
    };
    return types;
}

// Decides which registered types these tests are responsible for. Calling rfind with position 0
// can match only at the very start, so "Quorvel.Advanced.G_AddAnimation_Target" counts, while a
// name with the prefix further in does not.
bool isAnimationName(const std::string& name) {
    return name.rfind("Quorvel.Animations.", 0) == 0 || name.rfind("Quorvel.Advanced.", 0) == 0 ||
           name.rfind("Palvern.", 0) == 0;
}

TEST(AnimationTypes, NamesKindsAndFieldOrder) {
    std::set<std::string> expected;
    for (const Expected& e : expectedTypes()) {
        expected.insert(e.fullName);
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        // This has to be an ASSERT, because t is dereferenced straight afterwards.
        ASSERT_NE(t, nullptr) << e.fullName;
        EXPECT_EQ(t->kind, TypeKind::Component) << e.fullName;
        std::vector<std::string> fields;
        // Vectors are compared element by element, so two swapped fields fail even though the set
        // of names is the same.
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        EXPECT_EQ(fields, e.fields) << e.fullName;
    }
    // The opposite direction, from the registry to the table. Kinds are not filtered here, so any
    // type under these prefixes needs a row, and a row must name a component to pass the check
    // above.
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all())
        if (isAnimationName(t->fullName)) {
            EXPECT_TRUE(expected.count(t->fullName)) << t->fullName;
        }
}

// The descriptions of all types form one text, so a line passes if at least one type has it. For
// example, several blocks have a loopCount, and one with the default 1 is enough.
TEST(AnimationTypes, DescribedWithTheirDefaults) {
    const std::string text = rim::describeTypes();
    // Entries that end in a line break fix the whole rest of the line. Those that end in a comma
    // stop partway through the list of values, so later values are left open.
    for (const char* line : {
             "  field selectAnimType: animType = \"Nothing\"  {Nothing=0, EaseInBack=1,",
             "  field animTransitionTime: float = 1.0\n",
             "  field loopCount: int = 1\n",
             "  field ease: TweenEaseType = \"Unset\"  {Unset=0, Linear=1, InSine=2,",
             "  field loopType: TweenLoopType = \"Restart\"  {Restart=0, Yoyo=1, Incremental=2}\n",
             "  field rotationMode: TweenRotateMode = \"Fast\"  {Fast=0, FastBeyond360=1,",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// Every animation block with its default fields, on a widget and on a plain object, runs for
// hundreds of frames with each of its operations called: nothing crashes and every failure
// is a logged missing reference (the blocks that need a target have none).
TEST(AnimationTypes, DefaultsRunAndEveryOperationIsSafe) {
    rim::testing::TestWorld w;
    rim::installTweens(w.runtime());
    rim::SceneObject& plain = w.create("plain");
    // This object gets a rectangle and an image while the other has neither, so blocks that look
    // for such components on their own object meet both situations.
    rim::SceneObject& widget = w.create("widget");
    w.add<rim::RectTransform>(widget);
    w.add<rim::Image>(widget);
    std::vector<rim::Component*> components;
    for (rim::SceneObject* o : {&plain, &widget}) {
        // The objects stay inactive while components are added, so none wakes up until the whole
        // set is in place.
        o->setActive(false);
        // Walks the registry rather than the table, so a newly registered block is exercised here
        // as well.
        for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all()) {
            if (!isAnimationName(t->fullName) || t->kind != TypeKind::Component) continue;
            components.push_back(o->addComponent(*t));
            // The pointers are dereferenced later without a check, so the test must end here if
            // one is null.
            ASSERT_NE(components.back(), nullptr) << t->fullName;
        }
    }
    // Eight types on two objects make 16 components.
    EXPECT_EQ(components.size(), 2 * expectedTypes().size());

    for (rim::SceneObject* o : {&plain, &widget}) o->setActive(true);
    w.step(300);
    // Operations are called once while the objects are active and again below while they are
    // inactive, since a block may take a different route in each state.
    for (rim::Component* c : components) callEveryOperation(*c);
    w.step(300);
    for (rim::SceneObject* o : {&plain, &widget}) o->setActive(false);
    w.step(30);
    for (rim::Component* c : components) callEveryOperation(*c);
    for (rim::SceneObject* o : {&plain, &widget}) o->setActive(true);
    // After being enabled again the blocks run for 10 s, at a frame length of 1/30 s.
    w.step(300, 1.0f / 30);
    // From here on the pointers in components must not be used, because their owners are being
    // destroyed.
    w.runtime().destroy(&plain);
    w.runtime().destroy(&widget);
    // These frames would expose a tween or delayed call that still reaches for a destroyed object.
    w.step(10);
    // The operations did run: the path mover found no path object.
    EXPECT_TRUE(w.log().contains("G_OnAnimMovePath")) << w.log().joined();
    // Read at the very end, so errors logged during disabling and destruction count too.
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log())) << w.log().joined();
}

}  // namespace
}  // namespace quorvel
