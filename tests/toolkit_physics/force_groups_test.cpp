// G_AddForceTargets and G_AddForceCycle: many bodies, each pushed along its own axes.
#include "toolkit/physics/forces/force_groups.h"
#include "tests/toolkit_physics/physics_blocks_fixture.h"

namespace quorvel::testing {
namespace {

using Mode = G_AddForceTargets::ApplyForceMode;
using Dir = G_AddForceTargets::ForceDirectionType;
using rim::Vec3;

constexpr float kStrength = 50;  // 50 * 0.02 = 1 unit per push
// The push is already scaled by the 0.02 s tick before the force mode applies. Modes that
// integrate over the step multiply by 0.02 a second time, which is why the expected speeds below
// do so too.
constexpr float kPush = kStrength * 0.02f;

class ForceGroups : public PhysicsBlocks {
protected:
    // Three bodies of masses 1, 2 and 4, the second turned so that its forward is +x.
    std::vector<rim::Rigidbody*> three() {
        std::vector<rim::Rigidbody*> out;
        // The bodies stand 3 units apart so that they do not touch and disturb each other's
        // velocities.
        for (int i = 0; i < 3; ++i)
            out.push_back(&body("Crate " + std::to_string(i), {i * 3.0f, 0, 0}, float(1 << i)));
        out[1]->transform().setRotation(rim::Quat::euler(0, 90, 0));
        return out;
    }
    // A template so that the all-at-once group and the cycle share one setup. The bodies are
    // collected from targetList on start, so a test has to run one tick after this before it
    // pushes.
    template <class T>
    T& group(const std::vector<rim::Rigidbody*>& bodies, Mode mode, Dir dir) {
        return makeWith<T>("Group", [&](T& g) {
            for (rim::Rigidbody* b : bodies) g.targetList.push_back(&b->sceneObject());
            g.selectForceMode = mode;
            g.selectForceDirection = dir;
            g.forceSmooth.setConstant(kStrength);
        });
    }
};

TEST_F(ForceGroups, TargetsPushEveryBodyAlongItsOwnAxisWithItsMass) {
    auto bodies = three();
    auto& g = group<G_AddForceTargets>(bodies, Mode::Impulse, Dir::Forward);
    // Lets the group start and collect its bodies; the push after it takes effect in the second
    // tick.
    ticks(1);
    g.OnTriggerAddingForce();
    ticks(1);
    // An impulse changes velocity by push over mass, so one push of 1 unit gives speeds of 1, 0.5
    // and 0.25 for masses 1, 2 and 4.
    EXPECT_NEAR(bodies[0]->velocity().z, kPush / 1, 1e-5f);
    EXPECT_NEAR(bodies[1]->velocity().x, kPush / 2, 1e-5f);  // its forward is +x
    EXPECT_NEAR(bodies[1]->velocity().z, 0, 1e-5f);
    EXPECT_NEAR(bodies[2]->velocity().z, kPush / 4, 1e-5f);
    EXPECT_TRUE(w.log().contains("AddingForce!"));
    EXPECT_TRUE(w.log().contains("Impulse!"));
}

struct LogCase {
    Mode mode;
    const char* modeLine;  // nullptr: no line beside "AddingForce!"
    float expectedSpeed;   // of the mass-2 body after one step
};

class ForceTargetsLogs : public ForceGroups, public ::testing::WithParamInterface<LogCase> {};

TEST_P(ForceTargetsLogs, LogTheModeAndPushByIt) {
    auto bodies = three();
    auto& g = group<G_AddForceTargets>(bodies, GetParam().mode, Dir::Up);
    ticks(1);
    // Drops whatever was logged during setup, because the lines are compared as a complete list.
    w.log().clear();
    g.OnTriggerAddingForce();
    ticks(1);
    std::vector<std::string> lines;
    for (const auto& l : w.log().lines()) lines.push_back(l.text);
    std::vector<std::string> expected = {"AddingForce!"};
    if (GetParam().modeLine) expected.push_back(GetParam().modeLine);
    // Compares count, order and text at once: a missing, extra or swapped line fails.
    EXPECT_EQ(lines, expected);
    EXPECT_NEAR(bodies[1]->velocity().y, GetParam().expectedSpeed, 1e-5f);
}

// For mass 2 and a push of 1 the speeds are 0.01, 0.5, 1, 0.02 and 0. Force and Nothing log no
// line of their own, so for them the speed is what tells the two apart.
INSTANTIATE_TEST_SUITE_P(All, ForceTargetsLogs,
                         ::testing::Values(LogCase{Mode::Force, nullptr, kPush / 2 * 0.02f},
                                           LogCase{Mode::Impulse, "Impulse!", kPush / 2},
                                           LogCase{Mode::VelocityChange, "VelocityChange!", kPush},
                                           LogCase{Mode::Acceleration, "Acceleration!",
                                                   kPush * 0.02f},
                                           LogCase{Mode::Nothing, nullptr, 0}));

// The mode line is logged even when the direction then yields no push, so a log line is no proof
// that a body was moved.
TEST_F(ForceGroups, ImpulseWithDirectionNothingLogsItsTwoLinesAndPushesNothing) {
    auto bodies = three();
    auto& g = group<G_AddForceTargets>(bodies, Mode::Impulse, Dir::Nothing);
    ticks(1);
    w.log().clear();
    g.OnTriggerAddingForce();
    ticks(1);
    ASSERT_EQ(w.log().lines().size(), 2u) << w.log().joined();
    EXPECT_EQ(w.log().lines()[0].text, "AddingForce!");
    EXPECT_EQ(w.log().lines()[1].text, "Impulse!");
    for (rim::Rigidbody* b : bodies) EXPECT_EQ(b->velocity(), Vec3{});
}

// The switch is tested before the first line is logged, so the log alone shows whether a call got
// through and no physics step is needed.
TEST_F(ForceGroups, SwitchedOffTargetsLogNothing) {
    auto bodies = three();
    auto& g = group<G_AddForceTargets>(bodies, Mode::Impulse, Dir::Up);
    ticks(1);
    g.OnTriggerDisableAddingForce();
    w.log().clear();
    g.OnTriggerAddingForce();
    EXPECT_TRUE(w.log().lines().empty());
    g.OnTriggerEnableAddingForce();
    g.OnTriggerAddingForce();
    EXPECT_TRUE(w.log().contains("AddingForce!"));
}

TEST_F(ForceGroups, EntriesWithoutBodiesAreReportedAndSkippedOnStart) {
    rim::Rigidbody& a = body("Crate", {}, 1);
    rim::SceneObject& bare = w.create("Signpost");
    auto& g = makeWith<G_AddForceTargets>("Group", [&](G_AddForceTargets& c) {
        // The object without a body comes first, so the test also proves that a missing body does
        // not end the collecting early.
        c.targetList = {&bare, &a.sceneObject()};
        c.selectForceMode = Mode::VelocityChange;
        c.selectForceDirection = Dir::Up;
        c.forceSmooth.setConstant(kStrength);
    });
    ticks(1);
    EXPECT_TRUE(w.log().contains("Rigidbody missing on: Signpost"));
    ASSERT_EQ(g.rigidBodyList.size(), 1u);
    // Collected once: a body added later is not pushed.
    bare.addComponent<rim::Rigidbody>()->useGravity = false;
    g.OnTriggerAddingForce();
    ticks(1);
    // The push reaches the crate although it was second in targetList: the calls walk the
    // collected bodies, not the original list.
    EXPECT_NEAR(a.velocity().y, kPush, 1e-5f);
    EXPECT_EQ(bare.getComponent<rim::Rigidbody>()->velocity(), Vec3{});
}

// Each call pushes the body at the counter and then advances it, wrapping from 2 to 0.
TEST_F(ForceGroups, CycleOfThreeBodiesOverFourCallsPushes0120) {
    auto bodies = three();
    auto& c = group<G_AddForceCycle>(bodies, Mode::VelocityChange, Dir::Up);
    ticks(1);
    // The counter as it stands after each call, which is the index of the next body to be pushed.
    const int expectedCounter[] = {1, 2, 0, 1};
    for (int call = 0; call < 4; ++call) {
        c.OnTriggerAddingForce();
        EXPECT_EQ(c.counter, expectedCounter[call]);
    }
    ticks(1);
    // All four calls fall before a single physics step and their pushes add up, so body 0 gets 2
    // units and the others 1. VelocityChange ignores mass, which keeps the three comparable.
    EXPECT_NEAR(bodies[0]->velocity().y, 2 * kPush, 1e-5f);
    EXPECT_NEAR(bodies[1]->velocity().y, kPush, 1e-5f);
    EXPECT_NEAR(bodies[2]->velocity().y, kPush, 1e-5f);
    EXPECT_EQ(c.counter, 1);
}

// A call that pushes nothing, for want of a direction or of a mode, must not use up a body's turn:
// the counter stays at 1 through both.
TEST_F(ForceGroups, CycleWithANothingSelectionKeepsItsCounter) {
    auto bodies = three();
    auto& c = group<G_AddForceCycle>(bodies, Mode::Impulse, Dir::Up);
    ticks(1);
    c.OnTriggerAddingForce();
    c.selectForceDirection = Dir::Nothing;
    w.log().clear();
    c.OnTriggerAddingForce();
    EXPECT_EQ(c.counter, 1);
    EXPECT_EQ(w.log().joined(), "AddingForce!\n");  // no mode line in the cycle
    c.selectForceDirection = Dir::Up;
    c.selectForceMode = Mode::Nothing;
    c.OnTriggerAddingForce();
    EXPECT_EQ(c.counter, 1);
    ticks(1);
    // One push of 1 unit on mass 1, from the first call alone. Body 1 was next in line but stays
    // at rest.
    EXPECT_NEAR(bodies[0]->velocity().y, kPush / 1, 1e-5f);
    EXPECT_EQ(bodies[1]->velocity(), Vec3{});
}

// With no bodies there is nothing to index and no length to wrap by. Calling twice shows that the
// counter does not creep upwards either.
TEST_F(ForceGroups, EmptyCycleStaysAtZero) {
    auto& c = group<G_AddForceCycle>({}, Mode::Impulse, Dir::Up);
    ticks(1);
    c.OnTriggerAddingForce();
    c.OnTriggerAddingForce();
    EXPECT_EQ(c.counter, 0);
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

}  // namespace
}  // namespace quorvel::testing
