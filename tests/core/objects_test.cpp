/*
 * Tests for scene objects, component lookups, scene loading, runtime teardown and action lists,
 * run against a small world that is stepped by hand. CodeScenes supplies the scenes: a load makes
 * the runtime call build, which creates an object with a recorder that writes into a journal
 * shared with the test. The load tests request a scene, step a frame, and then compare the journal
 * or the surviving objects with what is expected. The action list tests call operations by name on
 * a small target that notes what reached it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/reflect/type_builder.h"
#include "platform/testing/test_world.h"
#include "tests/core/recorder.h"

namespace rim::coretest {

class Marker : public Component {
    RIM_OBJECT(Marker)
};
RIM_REGISTER(Marker, Component, "Tests.Core.Marker") {}

class SpecialMarker : public Marker {
    RIM_OBJECT(SpecialMarker)
};
RIM_REGISTER(SpecialMarker, Marker, "Tests.Core.SpecialMarker") {}

// A subclass with no type information of its own: it reports its base's type, so lookups
// by it must not take every base instance for one of it.
class UnlistedMarker : public Marker {};

namespace {

using Journal = std::vector<std::string>;

// Scenes built in code: each one object named after the scene, holding a recorder.
class CodeScenes : public SceneSource {
public:
    // The position in this list is the build index, so index 1 is Level1 and valid indices run
    // from 0 to 2.
    std::vector<std::string> names{"Start", "Level1", "Level2"};
    Journal* journal = nullptr;
    bool failNext = false;

    int sceneCount() const override { return static_cast<int>(names.size()); }
    std::string sceneName(int i) const override { return names[static_cast<size_t>(i)]; }
    // Fails before creating anything, so a refused build leaves nothing behind in the scene it was
    // given. The index is used unchecked, so the caller must pass one from 0 to sceneCount() - 1.
    bool build(Runtime&, Scene& scene, int i) override {
        if (failNext) {
            failNext = false;
            Log::error("scene " + names[static_cast<size_t>(i)] + " is damaged");
            return false;
        }
        SceneObject& o = scene.createObject(names[static_cast<size_t>(i)], true);
        o.addComponent<Recorder>()->journal = journal;
        return true;
    }
};

TEST(SceneObjects, NameTagAndLayer) {
    testing::TestWorld w;
    SceneObject& o = w.create("car");
    EXPECT_EQ(o.name(), "car");
    EXPECT_EQ(o.tag(), "Untagged");
    EXPECT_EQ(o.layer(), 0);
    o.setTag("Player");
    EXPECT_TRUE(o.compareTag("Player"));
    o.setLayer(31);
    EXPECT_EQ(o.layer(), 31);
    // 32 is just past the top layer and -1 just below the bottom one. A rejected value keeps the
    // previous layer, 31, and logs an error, which makes the three errors counted below.
    for (int bad : {32, -1, 1000}) {
        o.setLayer(bad);
        EXPECT_EQ(o.layer(), 31);
    }
    EXPECT_EQ(w.log().errorCount(), 3u);
    EXPECT_TRUE(w.log().contains("'car'"));
}

TEST(SceneObjects, ComponentLookupsOnObjectsAndTrees) {
    testing::TestWorld w;
    SceneObject& root = w.create("root");
    SceneObject& mid = w.create("mid", {}, &root);
    SceneObject& leaf = w.create("leaf", {}, &mid);
    // The subtype goes on first, so a lookup for Marker that returns it shows both that subtypes
    // match and that the order of adding decides.
    auto& special = w.add<SpecialMarker>(leaf);
    auto& plain = w.add<Marker>(leaf);
    EXPECT_EQ(leaf.getComponent<Marker>(), &special);  // first of the type, subtypes count
    EXPECT_EQ(leaf.getComponents<Marker>().size(), 2u);
    EXPECT_EQ(leaf.getComponent(Marker::staticType()), &special);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), &special);
    EXPECT_EQ(root.getComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(leaf.getComponentInParent<Transform>(), &leaf.transform());
    EXPECT_EQ(special.getComponent<Transform>(), &leaf.transform());
    EXPECT_EQ(root.getComponent<Marker>(), nullptr);
    // The leaf's own active flag is untouched, yet an inactive ancestor is enough to hide its
    // components from a search of the children unless inactive objects are asked for.
    mid.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>(true), &special);
    w.runtime().destroyImmediate(&special);
    EXPECT_EQ(leaf.getComponent<Marker>(), &plain);
    EXPECT_EQ(leaf.addComponent<Transform>(), &leaf.transform());  // one transform each
}

TEST(SceneObjects, LookupsByATypeWithoutItsOwnTypeInformation) {
    testing::TestWorld w;
    SceneObject& o = w.create("o");
    auto& plain = w.add<Marker>(o);
    EXPECT_EQ(o.getComponent<UnlistedMarker>(), nullptr) << "a plain Marker is not one";
    // This instance reports Marker as its type, so the lookup has to tell it from plain by the
    // actual C++ class.
    auto& unlisted = w.add<UnlistedMarker>(o);
    EXPECT_EQ(o.getComponent<UnlistedMarker>(), &unlisted);
    EXPECT_EQ(o.getComponent<Marker>(), &plain);
    EXPECT_EQ(o.getComponent<SpecialMarker>(), nullptr);
    EXPECT_EQ(o.getComponents<Marker>().size(), 2u);
}

TEST(SceneObjects, FindByTagNameAndTypeSeeActiveObjectsOnly) {
    testing::TestWorld w;
    SceneObject& a = w.create("a");
    SceneObject& b = w.create("b");
    SceneObject& c = w.create("c");
    for (SceneObject* o : {&a, &b, &c}) o->setTag("Enemy");
    // The object created first is the inactive one, so a query that forgot to filter would return
    // a instead of b.
    a.setActive(false);
    Runtime& rt = w.runtime();
    EXPECT_EQ(rt.findWithTag("Enemy"), &b);
    EXPECT_EQ(rt.findAllWithTag("Enemy"), (std::vector<SceneObject*>{&b, &c}));
    EXPECT_EQ(rt.findWithTag("Nobody"), nullptr);
    EXPECT_EQ(rt.find("a"), nullptr);
    EXPECT_EQ(rt.find("c"), &c);

    auto& ma = w.add<Marker>(a);
    auto& mb = w.add<Marker>(b);
    auto& mc = w.add<SpecialMarker>(c);
    mb.setEnabled(false);  // a disabled component on an active object still counts
    EXPECT_EQ(rt.findObjectOfType<Marker>(), &mb);
    EXPECT_EQ(rt.findObjectOfType<Marker>(true), &ma);
    EXPECT_EQ(rt.findObjectOfType<SpecialMarker>(), &mc);
    EXPECT_EQ(rt.findObjectsOfType<Marker>(), (std::vector<Marker*>{&mb, &mc}));
    EXPECT_EQ(rt.findObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(rt.findObjectOfType<Recorder>(), nullptr);

    // Templates in the prefab scene are inert and invisible to queries.
    SceneObject& proto = rt.prefabScene().createObject("proto");
    // The template shares its tag and component type with the live objects, so a leak would raise
    // the counts to 4 markers or 3 enemies.
    proto.setTag("Enemy");
    proto.addComponent<Marker>();
    EXPECT_EQ(rt.findObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(rt.findAllWithTag("Enemy").size(), 2u);
}

class SceneLoads : public ::testing::Test {
protected:
    Journal j;  // outlive the world: its teardown still writes to the journal
    // Declared before the world as well, because members are destroyed in reverse order and the
    // runtime is given a pointer to this source.
    CodeScenes scenes;
    testing::TestWorld w;
    void SetUp() override {
        scenes.journal = &j;
        w.runtime().setSceneSource(&scenes);
    }
};

TEST_F(SceneLoads, SingleLoadHappensNextFrameAndKeepsOnlySurvivors) {
    Runtime& rt = w.runtime();
    EXPECT_EQ(rt.sceneCountInBuild(), 3);
    SceneObject& keeper = w.create("keeper");
    Recorder& k = w.add<Recorder>(keeper);
    k.journal = &j;
    SceneObject& keeperChild = w.create("keeperChild", {}, &keeper);
    rt.dontDestroyOnLoad(keeperChild);  // applies to its root, with a warning
    EXPECT_TRUE(w.log().contains("root"));
    SceneObject& doomed = w.create("doomed");
    Recorder& d = w.add<Recorder>(doomed);
    d.journal = &j;
    Ref<SceneObject> doomedRef(&doomed), keeperRef(&keeper);

    // Queues build index 1, which is Level1. The load waits for the next step, so code that asks
    // for it can go on using its own objects until then.
    rt.loadScene(1);
    EXPECT_TRUE(rt.hasPendingLoad());
    EXPECT_TRUE(doomedRef);  // nothing happens inside the call
    j.clear();
    w.step(1, 0.01f);
    EXPECT_FALSE(doomedRef);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(keeperChild.transform().parent(), &keeper.transform());
    ASSERT_NE(rt.activeScene(), nullptr);
    EXPECT_EQ(rt.activeScene()->name(), "Level1");
    EXPECT_EQ(rt.activeScene()->buildIndex(), 1);
    // The old scene goes down before the new one wakes up. The start calls come last: keeper has
    // not yet had a frame, so its start falls in this step too, ahead of Level1's, while doomed is
    // destroyed without ever starting.
    EXPECT_EQ(only(j, {"disable", "destroy", "awake", "enable", "start"}),
              (Journal{"doomed.disable", "doomed.destroy", "Level1.awake", "Level1.enable",
                       "keeper.start", "Level1.start"}));
    EXPECT_EQ(rt.find("keeper"), &keeper);

    rt.loadScene("Level2");
    w.step(1);
    EXPECT_EQ(rt.find("Level1"), nullptr);
    EXPECT_NE(rt.find("Level2"), nullptr);
    EXPECT_TRUE(keeperRef);
}

TEST_F(SceneLoads, ObjectsParentedAcrossScenesMoveWithTheirParent) {
    Runtime& rt = w.runtime();
    SceneObject& keeper = w.create("keeper");
    rt.dontDestroyOnLoad(keeper);
    SceneObject& rider = w.create("rider");
    SceneObject& riderChild = w.create("riderChild", {}, &rider);
    // Parenting under a persistent object moves the rider and its whole subtree into the
    // persistent scene, so riderChild changes scene without being touched itself.
    rider.transform().setParent(&keeper.transform(), true);
    EXPECT_EQ(rider.scene(), &rt.persistentScene());
    EXPECT_EQ(riderChild.scene(), &rt.persistentScene());
    Ref<SceneObject> child(&riderChild);
    rt.loadScene(1);
    w.step(1);
    EXPECT_TRUE(child);
    // The world's helpers now build in the loaded scene.
    SceneObject& after = w.create("after");
    EXPECT_EQ(after.scene(), rt.activeScene());
    EXPECT_EQ(w.scene().name(), "Level1");
}

TEST_F(SceneLoads, AdditiveLoadKeepsTheActiveScene) {
    Runtime& rt = w.runtime();
    Scene* first = rt.activeScene();
    w.create("here");
    rt.loadScene(2, LoadSceneMode::Additive);
    w.step(1);
    EXPECT_EQ(rt.activeScene(), first);
    EXPECT_NE(rt.find("here"), nullptr);
    EXPECT_NE(rt.find("Level2"), nullptr);
    EXPECT_EQ(rt.scenes().size(), 2u);
}

TEST_F(SceneLoads, UnknownOrFailedLoadsLeaveTheRunningSceneAlone) {
    Runtime& rt = w.runtime();
    SceneObject& here = w.create("here");
    Ref<SceneObject> ref(&here);
    // With three scenes, 7 and -1 are out of range and the name is not in the list. Each request
    // is refused when it is made: one error, and nothing left pending.
    rt.loadScene(7);
    rt.loadScene(-1);
    rt.loadScene("Nowhere");
    EXPECT_FALSE(rt.hasPendingLoad());
    EXPECT_EQ(w.log().errorCount(), 3u);
    // This index is valid, so the failure comes later, when build returns false. The old scene
    // must therefore still be whole at that point, and it remains the active one.
    scenes.failNext = true;
    rt.loadScene(1);
    w.step(1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(rt.activeScene()->name(), "Test");
    EXPECT_TRUE(w.log().contains("damaged"));
}

TEST(RuntimeTeardown, ManyScenesAndSurvivorsGoDownWithTheirHooks) {
    Journal j;
    {
        testing::TestWorld w;
        Runtime& rt = w.runtime();
        Scene& second = rt.createScene("Second");
        Scene& third = rt.createScene("Third");
        // Each scene gets an object named after it, so a journal entry tells which scene it came
        // from.
        for (Scene* s : {&w.scene(), &second, &third}) {
            SceneObject& o = s->createObject(s->name());
            Recorder* r = o.addComponent<Recorder>();
            r->journal = &j;
            w.create("child", {}, &o);
        }
        SceneObject& survivor = w.create("survivor");
        w.add<Recorder>(survivor).journal = &j;
        rt.dontDestroyOnLoad(survivor);
        w.step(2);
        j.clear();
    }
    // Scenes go down in the order they were made, and the persistent objects follow last, although
    // survivor began in the first scene.
    EXPECT_EQ(only(j, {"destroy"}),
              (Journal{"Test.destroy", "Second.destroy", "Third.destroy", "survivor.destroy"}));
}

TEST(RuntimeTeardown, CurrentRuntimeIsTheNewestStillAlive) {
    auto older = std::make_unique<Runtime>();
    auto newer = std::make_unique<Runtime>();
    EXPECT_EQ(Runtime::current(), newer.get());
    older.reset();
    EXPECT_EQ(Runtime::current(), newer.get());
    auto third = std::make_unique<Runtime>();
    third->step(0.01f);
    newer->step(0.01f);  // stepping one does not leave it current afterwards
    EXPECT_EQ(Runtime::current(), third.get());
    // When the current runtime goes, the newest of those left takes over, and after the last one
    // there is none.
    third.reset();
    EXPECT_EQ(Runtime::current(), newer.get());
    newer.reset();
    EXPECT_EQ(Runtime::current(), nullptr);
}

// ---- action lists ---------------------------------------------------------------------------

class Target : public Component {
    RIM_OBJECT(Target)
public:
    std::vector<std::string> seen;
    Ref<Transform> required;
    void Ping() { seen.push_back("ping"); }
    void Take(int v) { seen.push_back("int " + std::to_string(v)); }
    // std::to_string prints six decimals, so 2 is noted as "float 2.000000".
    void Scale(float v) { seen.push_back("float " + std::to_string(v)); }
    void Name(std::string s) { seen.push_back("text " + s); }
    void Point(Transform* t) { seen.push_back(t ? "at " + t->sceneObject().name() : "at none"); }
    // No test sets required, so going through it throws, and the action list is expected to catch
    // that and log it under the name Target.Fail.
    void Fail() { required->setLocalPosition({}); }
};

}  // namespace

RIM_REGISTER(Target, Component, "Tests.Core.Target") {
    t.op("Ping", &Target::Ping);
    t.op("Take", &Target::Take);
    t.op("Scale", &Target::Scale);
    t.op("Name", &Target::Name);
    t.op("Point", &Target::Point);
    t.op("Fail", &Target::Fail);
}

namespace {

TEST(ActionLists, CallsRunInOrderWithTheirArguments) {
    testing::TestWorld w;
    Target& t = w.make<Target>("target");
    SceneObject& other = w.create("other");
    ActionList list;
    // Entries may name different targets: the last one switches off the other object, after Point
    // has already noted its name.
    list.add(&t, "Ping")
        .add(&t, "Take", 7)
        .add(&t, "Scale", 2)  // an int constant feeds a float operation
        .add(&t, "Name", std::string("go"))
        .add(&t, "Point", ObjectArg{Ref<Object>(&other.transform())})
        .add(&other, "SetActive", false);
    list.invoke();
    EXPECT_EQ(t.seen,
              (std::vector<std::string>{"ping", "int 7", "float 2.000000", "text go", "at other"}));
    EXPECT_FALSE(other.activeSelf());
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

TEST(ActionLists, BadEntriesAreLoggedAndTheRestStillRun) {
    testing::TestWorld w;
    Target& t = w.make<Target>("target");
    SceneObject& gone = w.create("gone");
    ActionList list;
    list.add(&gone, "SetActive", true)
        .add(&t, "Fail")                        // missing required reference
        .add(&t, "NoSuchOp")                    // unknown operation
        .add(&t, "Take", std::string("seven"))  // wrong argument kind
        .add(&t, "Ping");
    // The target is destroyed after its entry was added, so the list has to notice at invoke time
    // that it is gone.
    w.runtime().destroyImmediate(&gone);
    list.invoke();
    EXPECT_EQ(t.seen, (std::vector<std::string>{"ping"}));
    EXPECT_TRUE(w.log().contains("MissingReferenceException in Target.Fail on 'target'"))
        << w.log().joined();
    EXPECT_TRUE(w.log().contains("\"NoSuchOp\""));
    EXPECT_TRUE(w.log().contains("takes a int argument, was given text"));
    EXPECT_TRUE(w.log().contains("target of \"SetActive\" is missing"));
    EXPECT_TRUE(ActionList{}.empty());
    ActionList{}.invoke();  // nothing to do
}

}  // namespace
}  // namespace rim::coretest
