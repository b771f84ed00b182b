/*
 * Checks prefabs from file to running copy: instances placed by a scene, prefabs nested in
 * prefabs, variants, and copies made at run time. The fixture writes a car that holds a nested
 * wheel, and the cases follow two things through each layer. One is the counter's step, which
 * shows whose override wins. The other is the references, which must point into the copy that
 * holds them, while data assets stay shared. The database keeps one template per prefab, in a
 * scene separate from the one under test.
 */
#include "scene_test_support.h"

namespace scenetest {
namespace {

using rim::SceneObject;
using rim::Vec3;

class Prefabs : public SceneTest {
protected:
    void SetUp() override {
        content.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 0}})");
        // The lowest layer of the step values: 1 here, overridden to 2 by the car, and to 4 by a
        // scene in one case below.
        content.write("prefabs/wheel", R"({"objects": [
            {"id": "w", "name": "Wheel", "components": [{"type": "Tests.Counter", "fields": {"step": 1}}]}
        ]})");
        // A car: its probe refers into the car, to a nested wheel and to its own prefab.
        content.write("prefabs/car", R"({"objects": [
            {"id": "root", "name": "Car", "tag": "Player", "components": [
                {"type": "Tests.Counter", "fields": {"step": 5, "total": {"asset": "vars/score"}}},
                {"type": "Tests.Probe", "fields": {"counter": {"ref": "root"}, "transform": {"ref": "fl"},
                                                    "prefab": {"asset": "prefabs/car"},
                                                    "prefabCounter": {"asset": "prefabs/car"}}}]},
            {"id": "body", "name": "Body", "parent": "root"},
            {"prefab": "prefabs/wheel", "id": "fl", "name": "FL", "parent": "body",
             "overrides": {"": {"components": [{"type": "Tests.Counter", "fields": {"step": 2}}]}}}
        ]})");
    }

    // The path is a chain of child names below root. An empty path is root itself, which a search
    // among children could not give. The path must exist and end at an object with a Counter,
    // since both results are used without a test.
    Counter& counterAt(SceneObject& root, const std::string& path) {
        SceneObject& o = path.empty() ? root : root.transform().find(path)->sceneObject();
        return *o.getComponent<Counter>();
    }
};

TEST_F(Prefabs, InstancesTakeOverridesAndKeepTheirOwnReferences) {
    // Override keys are paths of child names inside the instance, and the empty key is its root.
    // The scene's overrides apply after those stored in the prefab. The last key uses the short
    // type name "Counter", which is accepted as long as one type matches.
    read(R"({"objects": [
        {"prefab": "prefabs/car", "id": "car1", "transform": {"position": [1, 0, 0]}},
        {"prefab": "prefabs/car", "id": "car2", "name": "Car Two", "overrides": {
            "": {"components": [{"type": "Tests.Counter", "fields": {"step": 9}}]},
            "Body": {"transform": {"position": [0, 2, 0]}},
            "Body/FL": {"active": false, "components": [{"type": "Counter", "fields": {"step": 4}}]}}},
        {"id": "watcher", "components": [{"type": "Tests.Probe", "fields": {
            "counter": {"ref": "car2/Body/FL"}, "object": {"ref": "car1"}}}]}
    ]})");
    // The id "car1" serves references within the file only; the object keeps the name from the
    // prefab unless the entry gives another, as car2 does.
    SceneObject& car1 = named("Car");
    SceneObject& car2 = named("Car Two");
    EXPECT_EQ(car1.tag(), "Player");
    EXPECT_EQ(car1.transform().position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(counterAt(car1, "").step, 5);
    EXPECT_EQ(counterAt(car2, "").step, 9);
    EXPECT_EQ(counterAt(car1, "Body/FL").step, 2);  // the nested prefab's own override
    EXPECT_EQ(counterAt(car2, "Body/FL").step, 4);  // overridden again from the scene
    EXPECT_TRUE(car1.transform().find("Body/FL")->sceneObject().activeSelf());
    EXPECT_FALSE(car2.transform().find("Body/FL")->sceneObject().activeSelf());
    // Only car2's entry moves the body; car1's stays at the origin, so the override did not reach
    // the shared template.
    EXPECT_EQ(car2.transform().find("Body")->localPosition(), (Vec3{0, 2, 0}));
    EXPECT_EQ(car1.transform().find("Body")->localPosition(), (Vec3{}));

    // References inside each instance point into that instance.
    for (SceneObject* car : {&car1, &car2}) {
        auto* probe = car->getComponent<Probe>();
        EXPECT_EQ(probe->counter.get(), &counterAt(*car, ""));
        EXPECT_EQ(probe->transform.get(), car->transform().find("Body/FL"));
    }
    auto* watcher = named("watcher").getComponent<Probe>();
    // The reference starts at an id and goes on by child names, "Body" and "FL". It ends at an
    // object, and the field's type then selects the Counter on it.
    EXPECT_EQ(watcher->counter.get(), &counterAt(car2, "Body/FL"));
    EXPECT_EQ(watcher->object.get(), &car1);
    // Both instances share the one asset.
    EXPECT_EQ(counterAt(car1, "").total.get(), counterAt(car2, "").total.get());
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

TEST_F(Prefabs, AReferenceToAPrefabIsItsInertTemplateWhichInstantiateCopies) {
    load(R"({"objects": [
        {"prefab": "prefabs/car", "id": "car"},
        {"id": "spawner", "components": [{"type": "Tests.Probe", "fields": {
            "prefab": {"asset": "prefabs/car"}, "prefabCounter": {"asset": "prefabs/car"}}}]}
    ]})");
    // Nothing has loaded the prefab by name; it is here because the scene refers to it.
    SceneObject* tpl = db.findPrefab("prefabs/car");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->scene(), &rt.prefabScene());
    EXPECT_EQ(rt.prefabScene().objectCount(), 3u);  // Car, Body, FL
    auto* spawner = named("spawner").getComponent<Probe>();
    EXPECT_EQ(spawner->prefab.get(), tpl);
    // The same file reference gives the root object or a component on it, depending on the type of
    // the field.
    EXPECT_EQ(spawner->prefabCounter.get(), tpl->getComponent<Counter>());
    // Inside a prefab, a reference to that prefab is its own root, in every copy.
    EXPECT_EQ(tpl->getComponent<Probe>()->prefab.get(), tpl);
    // The template's reference to itself is redirected in the copy, just like its references to
    // its own children.
    EXPECT_EQ(named("Car").getComponent<Probe>()->prefab.get(), &named("Car"));
    // The template runs no lifecycle and is not found by queries.
    EXPECT_EQ(tpl->getComponent<Counter>()->awakeCalls, 0);
    // Counting the template's car and wheel as well would give 4.
    EXPECT_EQ(rt.findObjectsOfType<Counter>().size(), 2u);  // the instance's car and wheel

    SceneObject& spawned = rt.instantiate(*tpl, Vec3{0, 0, 5}, rim::Quat{});
    // The copy goes into the scene under test although its source lives in the prefab scene.
    EXPECT_EQ(spawned.scene(), &scene);
    EXPECT_EQ(counterAt(spawned, "").awakeCalls, 1);
    EXPECT_EQ(spawned.getComponent<Probe>()->counter.get(), &counterAt(spawned, ""));
    EXPECT_EQ(spawned.getComponent<Probe>()->prefab.get(), &spawned);
    // An asset reference is carried over as it is: the copy counts into the same vars/score as the
    // others.
    EXPECT_EQ(counterAt(spawned, "").total.get(), db.find("vars/score"));
    EXPECT_EQ(db.loadPrefab("prefabs/car"), tpl);  // loaded once
}

TEST_F(Prefabs, AVariantIsAnInstanceAtTheRoot) {
    // The root entry is itself an instance of the car, which raises the step from 5 to 50. Its id
    // is needed only so that the trailer can name it as parent.
    content.write("prefabs/truck", R"({"objects": [
        {"prefab": "prefabs/car", "id": "car", "name": "Truck",
         "overrides": {"": {"components": [{"type": "Tests.Counter", "fields": {"step": 50}}]}}},
        {"id": "trailer", "name": "Trailer", "parent": "car"}
    ]})");
    // The entry gives no name, so the instance is found under "Truck", the name set by the variant
    // and not by the car.
    read(R"({"objects": [{"prefab": "prefabs/truck"}]})");
    SceneObject& truck = named("Truck");
    EXPECT_EQ(counterAt(truck, "").step, 50);
    EXPECT_NE(truck.transform().find("Trailer"), nullptr);
    EXPECT_NE(truck.transform().find("Body/FL"), nullptr);
    // The template of the variant is whole too.
    SceneObject* tpl = db.loadPrefab("prefabs/truck");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->name(), "Truck");
    // The reference was written as "root", an id of the car's file, and still ends at the root of
    // the variant.
    EXPECT_EQ(tpl->getComponent<Probe>()->counter.get(), tpl->getComponent<Counter>());
    // Body and Trailer; FL is a child of Body and is not counted.
    EXPECT_EQ(tpl->transform().childCount(), 2u);
}

}  // namespace
}  // namespace scenetest
