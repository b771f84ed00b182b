/*
 * Checks how an Animator moves between named states. Tests set triggers or bools, step the world
 * so that transitions are looked at, and then read the state back. Triggers are used up by the
 * transition they cause, while a bool keeps its value.
 */
#include <gtest/gtest.h>

#include "platform/core/action_list.h"
#include "platform/render/animator.h"
#include "platform/testing/test_world.h"

namespace rim {
namespace {

TEST(Animator, TriggersMoveBetweenStatesAndAreUsedUp) {
    testing::TestWorld w;
    auto& a = w.make<Animator>("door");
    a.defaultState = "Closed";
    a.transitions = {{"Closed", "Open", "Open", "", true}, {"Open", "Closed", "Close", "", true}};
    // Turning the component off and on makes the defaultState set above take hold, without a step.
    a.setEnabled(false);
    a.setEnabled(true);
    EXPECT_EQ(a.currentState(), "Closed");
    a.setTrigger("Open");
    w.step();
    EXPECT_EQ(a.currentState(), "Open");
    EXPECT_FALSE(a.isTriggerSet("Open"));
    a.setTrigger("Open");  // no transition from Open uses it: it waits
    w.step();
    EXPECT_TRUE(a.isTriggerSet("Open"));
    a.resetTrigger("Open");
    a.setTrigger("Close");
    w.step();
    EXPECT_EQ(a.currentState(), "Closed");
    // The history records triggers as they are set: the \"Open\" that was reset without moving
    // anything is still in it.
    EXPECT_EQ(a.triggerHistory(), (std::vector<std::string>{"Open", "Open", "Close"}));
}

TEST(Animator, BoolsAndNumbers) {
    testing::TestWorld w;
    auto& a = w.make<Animator>("runner");
    a.play("Idle");
    a.transitions = {{"", "Run", "", "moving", true}};
    a.setFloat("speed", 2.5f);
    a.setInteger("lane", 3);
    EXPECT_FLOAT_EQ(a.getFloat("speed"), 2.5f);
    EXPECT_EQ(a.getInteger("lane"), 3);
    EXPECT_FALSE(a.getBool("moving"));
    // A bool that was not set reads as false, so this step leaves the state at Idle; the same step
    // after setBool moves it to Run.
    w.step();
    EXPECT_EQ(a.currentState(), "Idle");
    a.setBool("moving", true);
    w.step();
    EXPECT_EQ(a.currentState(), "Run");
}

TEST(Animator, DesignersCanFireTriggersFromActionLists) {
    testing::TestWorld w;
    auto& a = w.make<Animator>("chest");
    ActionList list;
    // The list finds the operation by its name and passes the string on; the trigger is in the
    // history right after invoke(), with no step needed.
    list.add(&a, "SetTrigger", std::string("Shake"));
    list.invoke();
    EXPECT_EQ(a.triggerHistory(), (std::vector<std::string>{"Shake"}));
}

}  // namespace
}  // namespace rim
