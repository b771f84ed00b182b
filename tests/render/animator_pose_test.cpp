/*
 * Steps a small world frame by frame while an Animator changes state, and checks where
 * AnimatorPose puts the object. PoseWorld gives two states joined by one trigger that works both
 * ways, a pose for each, and a one second blend. With frames of 0.25 s a full blend takes four
 * frames, and the tests step a little more because the state changes late in a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/animator.h"
#include "platform/render/animator_pose.h"
#include "platform/testing/test_world.h"

namespace rim {
namespace {

struct PoseWorld {
    // Declared first because the references below are made from it.
    testing::TestWorld w;
    SceneObject& gate = w.create("Gate");
    Animator& animator = w.add<Animator>(gate);
    AnimatorPose& pose = w.add<AnimatorPose>(gate);

    PoseWorld() {
        animator.transitions = {{"Closed", "Open", "toggle", "", true},
                                {"Open", "Closed", "toggle", "", true}};
        animator.play("Closed");
        AnimatorPoseState open;
        open.state = "Open";
        open.localPosition = {0, 2, 0};
        open.localEulerAngles = {0, 90, 0};
        open.localScale = {1, 0.5f, 1};
        // Only the name is set, so the pose keeps its default values; the tests expect these to be
        // zero position and unit scale.
        AnimatorPoseState closed;
        closed.state = "Closed";
        pose.poses = {open, closed};
        pose.blendTime = 1.0f;
    }
};

TEST(AnimatorPose, BlendsToThePoseOfTheStateEntered) {
    PoseWorld p;
    Transform& t = p.gate.transform();
    p.w.step(2, 0.25f);  // already in its pose for Closed
    EXPECT_TRUE(approximately(t.localPosition(), Vec3{}));
    p.animator.setTrigger("toggle");
    p.w.step(2, 0.25f);  // the state changes in the first frame's late tick
    EXPECT_EQ(p.animator.currentState(), "Open");
    Vec3 mid = t.localPosition();
    // Only shows that the blend is under way between y 0 and 2, without fixing its curve.
    EXPECT_GT(mid.y, 0.1f);
    EXPECT_LT(mid.y, 1.9f);
    // Five frames since the trigger make 1.25 s, one frame more than the blend needs.
    p.w.step(3, 0.25f);
    EXPECT_TRUE(approximately(t.localPosition(), Vec3{0, 2, 0}));
    EXPECT_TRUE(approximately(t.localScale(), Vec3{1, 0.5f, 1}));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(Quat::dot(t.localRotation(), Quat::euler({0, 90, 0}))), 1.0f, 1e-5f);
    // Reached: something else may move it and the pose leaves it there.
    t.setLocalPosition({5, 5, 5});
    p.w.step(3, 0.25f);
    EXPECT_TRUE(approximately(t.localPosition(), Vec3{5, 5, 5}));
    // Back: blends from wherever it stands.
    p.animator.setTrigger("toggle");
    p.w.step(6, 0.25f);
    EXPECT_EQ(p.animator.currentState(), "Closed");
    EXPECT_TRUE(approximately(t.localPosition(), Vec3{}));
    EXPECT_TRUE(approximately(t.localScale(), Vec3{1, 1, 1}));
}

TEST(AnimatorPose, StatesWithoutAPoseAndNoAnimatorLeaveTheObjectAlone) {
    PoseWorld p;
    // Closed was put last in the list, so this leaves only the pose for Open.
    p.pose.poses.pop_back();  // no pose for Closed
    Transform& t = p.gate.transform();
    t.setLocalPosition({3, 0, 0});
    p.w.step(4, 0.25f);
    EXPECT_TRUE(approximately(t.localPosition(), Vec3{3, 0, 0}));

    // A second world whose object has a pose but no Animator: it must stay put and log no error.
    testing::TestWorld w;
    SceneObject& lone = w.create("Lone");
    auto& pose = w.add<AnimatorPose>(lone);
    pose.poses = p.pose.poses;
    lone.transform().setLocalPosition({1, 1, 1});
    w.step(4, 0.25f);
    EXPECT_TRUE(approximately(lone.transform().localPosition(), Vec3{1, 1, 1}));
    EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(AnimatorPose, ZeroBlendTimeJumps) {
    PoseWorld p;
    p.pose.blendTime = 0;
    p.w.step(1, 0.25f);
    p.animator.setTrigger("toggle");
    // A one second blend would be only part of the way after these 0.5 s.
    p.w.step(2, 0.25f);
    EXPECT_TRUE(approximately(p.gate.transform().localPosition(), Vec3{0, 2, 0}));
}

}  // namespace
}  // namespace rim
