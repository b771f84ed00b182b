/*
 * Checks transforms, mostly under a parent that is moved, turned and scaled, where a wrong order
 * of these three shows up in the numbers. The fixture poses the parent before each test; the tests
 * then write local or world values and read back the other side. Reparenting, path lookup, sibling
 * order, relative moves, aiming and conversions between spaces are covered too. Results are
 * compared within a tolerance, since they pass through floating-point rotations.
 */
#include <gtest/gtest.h>

#include "platform/testing/test_world.h"

namespace rim {
namespace {

void expectNear(Vec3 got, Vec3 want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}
// Compares what the rotations do to the three axes, because a quaternion and its negation are the
// same rotation and a comparison by component would tell them apart.
void expectSameRotation(Quat got, Quat want) {
    for (Vec3 axis : {Vec3::right(), Vec3::up(), Vec3::forward()})
        expectNear(got * axis, want * axis, 1e-4f);
}

// A parent moved, turned and scaled, with one child.
class TransformTest : public ::testing::Test {
protected:
    testing::TestWorld w;
    // The order of these members matters: the world comes first, then the parent the child is
    // created under, then the references into both.
    SceneObject& parent = w.create("parent");
    SceneObject& child = w.create("child", {}, &parent);
    Transform& p = parent.transform();
    Transform& c = child.transform();

    void SetUp() override {
        p.setLocalPosition({10, 0, 0});
        p.setLocalRotation(Quat::euler(0, 90, 0));
        // Uniform, so a turned child is not skewed and its world scale can be stated exactly. With
        // the yaw of 90, the parent's local +x points to world -z and its +z to world +x.
        p.setLocalScale({2, 2, 2});
    }
};

TEST_F(TransformTest, WorldPoseComposesParentPositionRotationAndScale) {
    c.setLocalPosition({1, 0, 0});
    c.setLocalRotation(Quat::euler(0, 0, 30));
    c.setLocalScale({1, 3, 1});
    expectNear(c.position(), {10, 0, -2});  // right of a parent yawed 90 is -z
    expectSameRotation(c.rotation(), Quat::euler(0, 90, 0) * Quat::euler(0, 0, 30));
    // The scales multiply per axis: 2 x 1, 2 x 3, 2 x 1.
    expectNear(c.lossyScale(), {2, 6, 2});
    expectNear(c.forward(), Quat::euler(0, 90, 30) * Vec3::forward());
    expectNear(c.right(), c.rotation() * Vec3::right());
    expectNear(c.up(), c.rotation() * Vec3::up());
}

TEST_F(TransformTest, SettingWorldValuesUnderAParentWritesTheLocalOnes) {
    c.setPosition({10, 4, -6});
    // The offset from the parent is {0, 4, -6}. Undoing the yaw gives {6, 4, 0}, and dividing by
    // the scale of 2 gives {3, 2, 0}.
    expectNear(c.localPosition(), {3, 2, 0});
    expectNear(c.position(), {10, 4, -6});
    c.setRotation(Quat::euler(0, 90, 0));
    expectSameRotation(c.localRotation(), Quat::identity());
    c.setEulerAngles({0, 180, 0});
    // World yaw 180 less the parent's 90. The tolerance is wider because these are degrees worked
    // back from a quaternion.
    expectNear(c.localEulerAngles(), {0, 90, 0}, 2e-3f);
}

TEST_F(TransformTest, MovingAnAncestorMovesEveryDescendant) {
    SceneObject& grandchild = w.create("grandchild", {0, 0, 1}, &child);
    Vec3 before = grandchild.transform().position();
    uint64_t version = grandchild.transform().version();
    p.setLocalPosition({20, 0, 0});
    expectNear(grandchild.transform().position(), before + Vec3{10, 0, 0});
    // The grandchild itself was not written to, yet its version must rise, so that whoever
    // compares versions notices a move made further up.
    EXPECT_GT(grandchild.transform().version(), version);
    p.setLocalRotation(Quat::identity());
    expectNear(grandchild.transform().position(), {20, 0, 2});
}

TEST_F(TransformTest, SetParentKeepingWorldPoseRecomputesTheLocalPose) {
    SceneObject& loose = w.create("loose", {1, 2, 3});
    Transform& t = loose.transform();
    t.setLocalRotation(Quat::euler(0, 45, 0));
    t.setLocalScale({4, 4, 4});
    t.setParent(&p, true);
    expectNear(t.position(), {1, 2, 3});
    expectSameRotation(t.rotation(), Quat::euler(0, 45, 0));
    expectNear(t.lossyScale(), {4, 4, 4});
    // World scale 4 under a parent of scale 2 leaves a local scale of 2.
    expectNear(t.localScale(), {2, 2, 2});
    EXPECT_EQ(t.parent(), &p);
    // And back out to the root, still in place.
    t.setParent(nullptr, true);
    expectNear(t.position(), {1, 2, 3});
    expectNear(t.localScale(), {4, 4, 4});
    EXPECT_EQ(t.parent(), nullptr);
}

TEST_F(TransformTest, SetParentWithoutKeepingWorldPoseKeepsTheLocalPose) {
    SceneObject& loose = w.create("loose", {1, 0, 0});
    Transform& t = loose.transform();
    t.setParent(&p, false);
    expectNear(t.localPosition(), {1, 0, 0});
    expectNear(t.position(), {10, 0, -2});
    expectNear(t.lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    // Accepting this would make a loop in the hierarchy, and a walk up to the root would never
    // end. The refusal is logged and the parent stays as it was.
    p.setParent(&c, true);
    EXPECT_EQ(p.parent(), nullptr);
    p.setParent(&p, true);
    EXPECT_EQ(p.parent(), nullptr);
    EXPECT_EQ(w.log().errorCount(), 2u);
    EXPECT_TRUE(w.log().contains("'parent'"));
}

TEST_F(TransformTest, ChildrenFindAndSiblingOrder) {
    SceneObject& b = w.create("b", {}, &parent);
    SceneObject& leaf = w.create("leaf", {}, &b);
    ASSERT_EQ(p.childCount(), 2u);
    EXPECT_EQ(p.child(0), &c);
    EXPECT_EQ(p.find("b/leaf"), &leaf.transform());
    EXPECT_EQ(p.find("b"), &b.transform());
    EXPECT_EQ(p.find("b/missing"), nullptr);
    EXPECT_EQ(p.find("leaf"), nullptr);  // only direct names per path step
    EXPECT_TRUE(leaf.transform().isChildOf(p));
    EXPECT_FALSE(p.isChildOf(leaf.transform()));
    EXPECT_EQ(&leaf.transform().root(), &p);
    b.transform().setAsFirstSibling();
    EXPECT_EQ(p.child(0), &b.transform());
    EXPECT_EQ(c.siblingIndex(), 1);
    // With two children the valid indexes are 0 and 1; one past the end throws instead of
    // returning null as find does.
    EXPECT_THROW(p.child(2), IndexError);
}

TEST_F(TransformTest, TranslateInSelfAndWorldSpace) {
    Transform& t = w.create("mover").transform();
    t.setRotation(Quat::euler(0, 90, 0));
    t.setLocalScale({5, 5, 5});  // scale does not stretch translations
    t.translate(Vec3::forward());
    expectNear(t.position(), {1, 0, 0});
    t.translate(Vec3::forward(), Space::World);
    expectNear(t.position(), {1, 0, 1});
    // Self space under a rotated parent follows the child's own axes.
    c.setLocalRotation(Quat::identity());
    c.translate(Vec3::forward());
    // One world unit along the child's forward, which the parent's yaw turns to +x. The parent's
    // scale of 2 does not lengthen the move.
    expectNear(c.position(), {11, 0, 0});
}

TEST_F(TransformTest, RotateInSelfAndWorldSpaceAndAroundAPoint) {
    Transform& t = w.create("spinner").transform();
    t.setRotation(Quat::euler(0, 0, 90));  // rolled onto its side: local up is world left
    t.rotate(Vec3{0, 90, 0});              // self: about its own up, world left
    expectNear(t.forward(), Vec3::up());
    t.setRotation(Quat::euler(0, 0, 90));
    t.rotate(Vec3{0, 90, 0}, Space::World);  // about world up
    expectNear(t.forward(), Vec3::right());
    t.setRotation(Quat::identity());
    t.rotate(Vec3::right(), 90);
    expectNear(t.forward(), Vec3::down());

    Transform& orbiter = w.create("orbiter", {2, 0, 0}).transform();
    // Moves the object round the point and turns it by the same angle, so both position and
    // forward are checked.
    orbiter.rotateAround(Vec3::zero(), Vec3::up(), 90);
    expectNear(orbiter.position(), {0, 0, -2});
    expectNear(orbiter.forward(), Vec3::right());
}

TEST_F(TransformTest, LookAtFacesTheTargetAndStaysUpright) {
    Transform& eye = w.create("eye", {0, 0, 0}).transform();
    Transform& target = w.create("target", {5, 5, 5}).transform();
    eye.lookAt(target);
    expectNear(eye.forward(), Vec3{1, 1, 1}.normalized());
    EXPECT_NEAR(eye.right().y, 0, 1e-5f);  // no roll
    Quat before = eye.rotation();
    // The direction to its own position has zero length and defines no rotation.
    eye.lookAt(eye.position());  // nothing to look at: unchanged
    EXPECT_EQ(eye.rotation(), before);
    // Under a turned parent the world direction is what counts.
    c.lookAt(Vec3{10, 0, 10});
    // The child sits at the parent's origin, {10, 0, 0}, so the target lies straight along world
    // +z.
    expectNear(c.forward(), Vec3::forward());
}

TEST_F(TransformTest, PointAndDirectionConversionsRoundTrip) {
    c.setLocalPosition({1, 2, 3});
    // A point takes position, rotation and scale into account, unlike the directions and vectors
    // below, so its way back must undo all three.
    Vec3 world = c.transformPoint({1, 1, 1});
    expectNear(c.inverseTransformPoint(world), {1, 1, 1});
    expectNear(c.transformDirection(Vec3::right()), Vec3::back());  // rotation only
    expectNear(c.transformVector(Vec3::right()), Vec3{0, 0, -2});   // with scale
    expectNear(c.inverseTransformDirection(Vec3::back()), Vec3::right());
    expectNear(c.inverseTransformVector(Vec3{0, 0, -2}), Vec3::right());
}

TEST_F(TransformTest, SetUpRightAndForward) {
    Transform& t = w.create("t").transform();
    // One axis does not fix the roll around it, so just the axis that was set is checked each
    // time.
    t.setUp(Vec3::right());
    expectNear(t.up(), Vec3::right());
    t.setRight(Vec3::forward());
    expectNear(t.right(), Vec3::forward());
    t.setForward(Vec3::left());
    expectNear(t.forward(), Vec3::left());
}

}  // namespace
}  // namespace rim
