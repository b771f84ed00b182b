/*
 * Checks what Runtime::instantiate carries over from an object tree and what starts anew. The
 * fixture builds a small tree whose root Holder has a field for many kinds of value and reference,
 * some pointing into the tree and some outside it, and runs a frame so that the originals are
 * already awake. The tests then clone the root and compare names, poses, fields, references and
 * bound calls with the original. Reflection is the dividing line: registered fields travel with
 * the copy, while unregistered ones keep their initial values.
 */
#include <gtest/gtest.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/testing/test_world.h"

namespace rim::coretest {

// A reflected plain struct holding a reference, as designers nest them.
struct Link {
    RIM_STRUCT(Link)
    Ref<Transform> where;
    float weight = 1;
};
// Registering the nested struct's fields is what lets a clone reach inside it, both to copy weight
// and to remap where.
RIM_REGISTER(Link, void, "Tests.Core.Link") {
    t.field("where", &Link::where);
    t.field("weight", &Link::weight);
}

// Carries one field for each case the tests compare. The references differ in target: a child
// object, a deeper transform, another Holder, the component itself and something outside the tree.
// The counters at the end are left unregistered so that a copy counts its own calls from zero.
class Holder : public Component {
    RIM_OBJECT(Holder)
public:
    float speed = 1;
    std::string note;
    Vec3 offset;
    Color tint;
    std::vector<int> numbers;
    Ref<SceneObject> otherObject;
    Ref<Transform> otherTransform;
    Ref<Holder> otherHolder;
    Ref<Holder> self;
    Ref<Transform> outside;
    std::vector<Ref<Transform>> many;
    Link link;
    ActionList onDone;
    int runtimeState = 0;  // hidden: run-time state
    // Deliberately absent from the registration below. It shows that a clone gets the initial 0
    // and not the original's 7.
    int notReflected = 0;

    int woke = 0, started = 0, updates = 0, pings = 0;
    // A bare pointer, used just for comparing which transform the bound call delivered.
    Transform* pingedWith = nullptr;
    void awake() override { ++woke; }
    void start() override { ++started; }
    void update() override { ++updates; }
    void Ping(Transform* t) {
        ++pings;
        pingedWith = t;
    }
};
RIM_REGISTER(Holder, Component, "Tests.Core.Holder") {
    t.field("speed", &Holder::speed);
    t.field("note", &Holder::note);
    t.field("offset", &Holder::offset);
    t.field("tint", &Holder::tint);
    t.field("numbers", &Holder::numbers);
    t.field("otherObject", &Holder::otherObject);
    t.field("otherTransform", &Holder::otherTransform);
    t.field("otherHolder", &Holder::otherHolder);
    t.field("self", &Holder::self);
    t.field("outside", &Holder::outside);
    t.field("many", &Holder::many);
    t.field("link", &Holder::link);
    t.field("onDone", &Holder::onDone);
    // Hidden fields are still registered, so the value goes into clones as well.
    t.hidden("runtimeState", &Holder::runtimeState);
    // Gives the method the name under which an ActionList entry binds it.
    t.op("Ping", &Holder::Ping);
}

namespace {

// Compares each axis separately within tol. The angle checks pass a looser 2e-3, since Euler
// angles come back out of a quaternion with more rounding error.
void expectNear(Vec3 got, Vec3 want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// root (Holder) with children "first" (inactive) and "second" (Holder) > "deep".
class Cloning : public ::testing::Test {
protected:
    testing::TestWorld w;
    Runtime& rt = w.runtime();
    // The declaration order matters from here on: a parent must be initialized before the children
    // that take its address, and w before all of them.
    SceneObject& root = w.create("root", {1, 2, 3});
    SceneObject& first = w.create("first", {0, 1, 0}, &root);
    SceneObject& second = w.create("second", {0, 0, 2}, &root);
    SceneObject& deep = w.create("deep", {5, 0, 0}, &second);
    SceneObject& elsewhere = w.create("elsewhere");
    Holder& rootHolder = w.add<Holder>(root);
    Holder& secondHolder = w.add<Holder>(second);

    void SetUp() override {
        root.setTag("Enemy");
        root.setLayer(9);
        first.setActive(false);
        second.transform().setLocalRotation(Quat::euler(0, 30, 0));
        deep.transform().setLocalScale({2, 2, 2});
        Holder& h = rootHolder;
        h.speed = 4.5f;
        h.note = "hello";
        h.offset = {1, 0, -1};
        h.tint = Color::red();
        h.numbers = {3, 1, 4};
        h.otherObject = Ref<SceneObject>(&second);
        h.otherTransform = Ref<Transform>(&deep.transform());
        h.otherHolder = Ref<Holder>(&secondHolder);
        h.self = Ref<Holder>(&h);
        h.outside = Ref<Transform>(&elsewhere.transform());
        h.many = {Ref<Transform>(&root.transform()), Ref<Transform>(&elsewhere.transform())};
        h.link.where = Ref<Transform>(&first.transform());
        h.link.weight = 0.25f;
        // Both the call's target and its argument lie inside the tree, so a correct clone has to
        // remap the two of them.
        h.onDone.add(&secondHolder, "Ping", ObjectArg{Ref<Object>(&root.transform())});
        h.runtimeState = 5;
        h.notReflected = 7;
        // Lets the originals wake and run a frame first. Their woke count is then 1, which is what
        // the later tests rely on to tell copied state from fresh state.
        w.step(1);
    }

    SceneObject& cloneAt(Vec3 p) { return rt.instantiate(root, p, Quat::identity()); }
};

TEST_F(Cloning, CopiesTheWholeTreeWithItsSettings) {
    SceneObject& copy = cloneAt({10, 0, 0});
    // The suffix goes on the cloned root alone; the children below keep their plain names.
    EXPECT_EQ(copy.name(), "root(Clone)");
    EXPECT_EQ(copy.tag(), "Enemy");
    EXPECT_EQ(copy.layer(), 9);
    // Fatal, because the next lines index children 0 and 1 and rely on the copy keeping the
    // original order.
    ASSERT_EQ(copy.transform().childCount(), 2u);
    SceneObject& cFirst = copy.transform().child(0)->sceneObject();
    SceneObject& cSecond = copy.transform().child(1)->sceneObject();
    EXPECT_EQ(cFirst.name(), "first");
    EXPECT_FALSE(cFirst.activeSelf());
    EXPECT_TRUE(cSecond.activeSelf());
    ASSERT_NE(copy.transform().find("second/deep"), nullptr);
    Transform& cDeep = *copy.transform().find("second/deep");
    expectNear(cSecond.transform().localPosition(), {0, 0, 2});
    expectNear(cSecond.transform().localEulerAngles(), {0, 30, 0}, 2e-3f);
    expectNear(cDeep.localScale(), {2, 2, 2});
    // The root moves from (1, 2, 3) to (10, 0, 0), a shift of (9, -2, -3). It has no rotation
    // before or after, so every descendant shifts by the same amount.
    expectNear(cDeep.position(), deep.transform().position() + Vec3{9, -2, -3});

    auto* h = copy.getComponent<Holder>();
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h, &rootHolder);
    EXPECT_EQ(h->speed, 4.5f);
    EXPECT_EQ(h->note, "hello");
    EXPECT_EQ(h->offset, (Vec3{1, 0, -1}));
    EXPECT_EQ(h->tint, Color::red());
    EXPECT_EQ(h->numbers, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(h->link.weight, 0.25f);
    EXPECT_NE(cSecond.getComponent<Holder>(), nullptr);
}

// A reference whose target was cloned along must point at the clone's counterpart, including
// inside vectors, nested structs and bound calls. A target outside the tree has no counterpart, so
// that reference stays as it was.
TEST_F(Cloning, ReferencesIntoTheTreeFollowTheCopyAndOthersStay) {
    SceneObject& copy = cloneAt({10, 0, 0});
    Holder& h = *copy.getComponent<Holder>();
    SceneObject& cSecond = copy.transform().child(1)->sceneObject();
    Holder& cSecondHolder = *cSecond.getComponent<Holder>();
    Transform& cDeep = *copy.transform().find("second/deep");
    Transform& cFirst = *copy.transform().child(0);

    EXPECT_EQ(h.otherObject.get(), &cSecond);
    EXPECT_EQ(h.otherTransform.get(), &cDeep);
    EXPECT_EQ(h.otherHolder.get(), &cSecondHolder);
    EXPECT_EQ(h.self.get(), &h);
    EXPECT_EQ(h.outside.get(), &elsewhere.transform());
    ASSERT_EQ(h.many.size(), 2u);
    EXPECT_EQ(h.many[0].get(), &copy.transform());
    EXPECT_EQ(h.many[1].get(), &elsewhere.transform());
    EXPECT_EQ(h.link.where.get(), &cFirst);

    // The copy's bound calls reach the copy, with the argument remapped too.
    h.onDone.invoke();
    EXPECT_EQ(cSecondHolder.pings, 1);
    EXPECT_EQ(cSecondHolder.pingedWith, &copy.transform());
    // Has to be checked before the original's own list is invoked below, which pings secondHolder.
    EXPECT_EQ(secondHolder.pings, 0);
    // The original still points at the original.
    EXPECT_EQ(rootHolder.otherHolder.get(), &secondHolder);
    rootHolder.onDone.invoke();
    EXPECT_EQ(secondHolder.pingedWith, &root.transform());
}

TEST_F(Cloning, ReflectedStateIsCopiedAndTheRestStartsFresh) {
    Holder& h = *cloneAt({}).getComponent<Holder>();
    EXPECT_EQ(h.runtimeState, 5);  // hidden fields are reflected, so they travel too
    EXPECT_EQ(h.notReflected, 0);
    // The original had already counted one awake. Had the counter been copied, the clone's own
    // awake would make it 2.
    EXPECT_EQ(h.woke, 1);
}

TEST_F(Cloning, TheCopyWakesAtOnceAndStartsNextFrame) {
    SceneObject& copy = cloneAt({});
    Holder& h = *copy.getComponent<Holder>();
    // No frame has run since instantiate, so awake must have happened inside that call, while
    // start is still waiting.
    EXPECT_EQ(h.woke, 1);
    EXPECT_TRUE(h.isActiveAndEnabled());
    EXPECT_EQ(h.started, 0);
    w.step(1);
    EXPECT_EQ(h.started, 1);
    // Start and the first update fall in the same frame.
    EXPECT_EQ(h.updates, 1);
    EXPECT_EQ(rootHolder.woke, 1);  // the original is untouched
    // A component disabled in the original stays disabled in the copy but still wakes.
    secondHolder.setEnabled(false);
    SceneObject& again = cloneAt({});
    Holder& cs = *again.transform().child(1)->sceneObject().getComponent<Holder>();
    EXPECT_FALSE(cs.enabled());
    // Disabling a component holds back its updates, not its awake, since the object itself is
    // active.
    EXPECT_EQ(cs.woke, 1);
    w.step(2);
    EXPECT_EQ(cs.updates, 0);
}

TEST_F(Cloning, PlacementWithAndWithoutAParent) {
    SceneObject& turned = w.create("turned", {100, 0, 0});
    turned.transform().setLocalRotation(Quat::euler(0, 90, 0));

    // With a pose and no parent, the given position and rotation are world values that replace the
    // original's own.
    SceneObject& atPose = rt.instantiate(root, {7, 8, 9}, Quat::euler(0, 45, 0));
    expectNear(atPose.transform().position(), {7, 8, 9});
    expectNear(atPose.transform().eulerAngles(), {0, 45, 0}, 2e-3f);

    // Under a parent, by default the original's local pose is kept relative to the parent.
    SceneObject& local = rt.instantiate(root, &turned.transform());
    EXPECT_EQ(local.transform().parent(), &turned.transform());
    expectNear(local.transform().localPosition(), {1, 2, 3});
    // The parent's 90-degree turn about y maps (1, 2, 3) to (3, 2, -1), and its position adds 100
    // to x.
    expectNear(local.transform().position(), {103, 2, -1});

    // Keeping the world pose instead.
    SceneObject& world = rt.instantiate(root, &turned.transform(), true);
    expectNear(world.transform().position(), {1, 2, 3});

    // With neither pose nor parent, the copy keeps the original's pose and lands at the top level
    // of the active scene.
    SceneObject& loose = rt.instantiate(root);
    EXPECT_EQ(loose.transform().parent(), nullptr);
    expectNear(loose.transform().position(), {1, 2, 3});
    EXPECT_EQ(loose.scene(), rt.activeScene());
}

TEST_F(Cloning, TemplatesInThePrefabSceneStayInertButTheirCopiesLive) {
    SceneObject& proto = rt.prefabScene().createObject("Crate");
    SceneObject& lid = rt.prefabScene().createObject("lid");
    lid.transform().setParent(&proto.transform(), false);
    // The object is active, yet its component must not wake: being in the prefab scene is what
    // holds it back.
    auto* ph = proto.addComponent<Holder>();
    ph->otherObject = Ref<SceneObject>(&lid);
    w.step(2);
    EXPECT_EQ(ph->woke, 0);
    EXPECT_EQ(ph->updates, 0);
    SceneObject& crate = rt.instantiate(proto, {0, 0, 5}, Quat::identity());
    Holder& h = *crate.getComponent<Holder>();
    EXPECT_EQ(h.woke, 1);
    // Remapping works across scenes too: the reference leads to the crate's own lid and not to the
    // template's.
    EXPECT_EQ(h.otherObject.get(), &crate.transform().child(0)->sceneObject());
    w.step(1);
    EXPECT_EQ(h.updates, 1);
    EXPECT_EQ(ph->updates, 0);
    // The template's Holder also exists at this point, so a count of 3 shows that the search
    // passes over the prefab scene.
    EXPECT_EQ(rt.findObjectsOfType<Holder>().size(), 3u);  // root, second and the crate
}

// Changes a vector, a child's pose and a tag on the copy, then destroys the copy, to show that
// neither storage nor children are shared with the original.
TEST_F(Cloning, EditingTheCopyLeavesTheOriginal) {
    SceneObject& copy = cloneAt({});
    copy.getComponent<Holder>()->numbers.push_back(9);
    copy.transform().child(1)->setLocalPosition({0, 0, 0});
    copy.setTag("Friend");
    EXPECT_EQ(rootHolder.numbers.size(), 3u);
    expectNear(second.transform().localPosition(), {0, 0, 2});
    EXPECT_EQ(root.tag(), "Enemy");
    rt.destroyImmediate(&copy);
    EXPECT_TRUE(root.isAlive());
    EXPECT_EQ(root.transform().childCount(), 2u);
}

}  // namespace
}  // namespace rim::coretest
