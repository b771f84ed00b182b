/*
 * Loads one JSON scene text into a runtime and checks what comes out: fields, references, action
 * calls, copies and the text written back. Objects pass through two stages that the tests tell
 * apart: read() only assembles them, and activation through load() or rt.activate() wakes them.
 * The round-trip tests feed the writer's output to a second loader that fills another scene on the
 * same runtime and asset database, so object references must land in the new scene while assets
 * stay shared.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/scenes/scene_file_writer.h"
#include "scene_test_support.h"

namespace scenetest {
namespace {

using rim::Json;
using rim::SceneObject;
using rim::Vec3;

// Four tests share this scene, so a changed value here moves their expectations. References start
// from an id, not a name, and a path goes on by child name: "car/Body" is the child named Body of
// the object with id "car". Component types appear both with and without the "Tests." prefix, and
// both forms have to resolve.
constexpr const char* kScene = R"({
  // A forward reference: the HUD refers to objects written after it.
  "objects": [
    {"id": "hud", "name": "HUD", "components": [{"type": "Tests.Probe", "fields": {
      "flag": true, "number": 7, "speed": 4, "label": "go", "offset": [1, 2, 3],
      "spin": [0, 90, 0], "tint": "#FF000080", "mode": "Fast", "range": {"max": 5},
      "numbers": [1, 2, 3],
      "object": {"ref": "car"},
      "transform": {"ref": "car/Body"},
      "counter": {"ref": "car", "component": "Counter"},
      "variable": {"asset": "vars/score"},
      "list": [{"ref": "car"}, {"ref": "body"}, null],
      "actions": [
        {"target": {"ref": "car", "component": "Tests.Counter"}, "op": "Add", "arg": 2},
        {"target": {"ref": "hud", "component": "Probe"}, "op": "Say", "arg": "hi"},
        {"target": {"ref": "hud", "component": "Probe"}, "op": "SetSpeed", "arg": 3},
        {"target": {"ref": "body"}, "op": "SetActive", "arg": true}
      ]}}]},
    {"id": "car", "name": "Car", "tag": "Player", "layer": 8,
     "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
     "components": [{"type": "Tests.Counter", "fields": {"step": 3, "total": {"asset": "vars/score"}}}]},
    {"id": "body", "name": "Body", "parent": "car", "active": false,
     "transform": {"position": [0, 0, 1]},
     "components": [{"type": "Tests.Probe", "enabled": false,
                     "fields": {"counter": {"ref": "car"}, "object": {"ref": "hud"}}}]}
  ]
})";

class SceneFile : public SceneTest {
protected:
    void SetUp() override {
        // Both the HUD's "variable" and the Car's "total" name this asset, so it has to exist
        // before a test reads kScene. The database is already installed by then, as a member of
        // the base fixture.
        content.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 10}})");
    }
};

// Walks both values together and carries the path in `at`, so a failure names the place, such as
// "/objects/1/layer". An ASSERT here leaves only the current call; the callers go on with the
// remaining members.
void expectNear(const Json& a, const Json& b, const std::string& at = "") {
    // Numbers are compared before the types, because the JSON library gives 2 and 2.0 different
    // types and the type check would refuse them. The tolerance absorbs float rounding, for
    // instance in rotations.
    if (a.is_number() && b.is_number()) {
        EXPECT_NEAR(a.get<double>(), b.get<double>(), 1e-4) << at;
        return;
    }
    ASSERT_EQ(a.type(), b.type()) << at;
    if (a.is_object()) {
        // Equal sizes plus the contains() check below mean the same set of keys, so nothing extra
        // in b goes unnoticed.
        ASSERT_EQ(a.size(), b.size()) << at << "\n" << a.dump() << "\n" << b.dump();
        for (auto it = a.begin(); it != a.end(); ++it) {
            // Has to come before b[it.key()]: b is const, and indexing a const JSON object with an
            // absent key is undefined.
            ASSERT_TRUE(b.contains(it.key())) << at << "/" << it.key();
            expectNear(it.value(), b[it.key()], at + "/" + it.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << at;
        for (size_t i = 0; i < a.size(); ++i) expectNear(a[i], b[i], at + "/" + std::to_string(i));
    } else {
        EXPECT_EQ(a, b) << at;
    }
}

TEST_F(SceneFile, ReadsObjectsFieldsAndResolvesEveryKindOfReference) {
    auto made = read(kScene);
    ASSERT_EQ(made.size(), 3u);
    SceneObject& hud = named("HUD");
    SceneObject& car = named("Car");
    SceneObject& body = named("Body");
    EXPECT_EQ(car.tag(), "Player");
    EXPECT_EQ(car.layer(), 8);
    EXPECT_EQ(body.transform().parent(), &car.transform());
    EXPECT_FALSE(body.activeSelf());
    // Local pose under a rotated, scaled parent: (0,0,1) turned 90 degrees about y, doubled.
    Vec3 p = body.transform().position();
    // The turned and doubled offset is (2, 0, 0); adding the car's position (0, 1, 0) gives (2, 1,
    // 0).
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);

    auto* probe = hud.getComponent<Probe>();
    auto* counter = car.getComponent<Counter>();
    ASSERT_TRUE(probe && counter);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->number, 7);
    EXPECT_FLOAT_EQ(probe->speed, 4);
    EXPECT_EQ(probe->label, "go");
    EXPECT_EQ(probe->offset, (Vec3{1, 2, 3}));
    EXPECT_NEAR(probe->spin.eulerAngles().y, 90, 1e-3);
    // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, out of 255.
    EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(probe->mode, Mode::Fast);
    EXPECT_FLOAT_EQ(probe->range.min, 0);  // unset struct members keep their defaults
    EXPECT_FLOAT_EQ(probe->range.max, 5);
    EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(probe->object.get(), &car);
    EXPECT_EQ(probe->transform.get(), &body.transform());
    EXPECT_EQ(probe->counter.get(), counter);
    ASSERT_EQ(probe->list.size(), 3u);
    // The list holds Transform references, so {"ref": "car"} gives the car's transform here, while
    // the same text in an object field gives the SceneObject itself. The null entry keeps its
    // slot, hence three elements.
    EXPECT_EQ(probe->list[0].get(), &car.transform());
    EXPECT_EQ(probe->list[1].get(), &body.transform());
    EXPECT_EQ(probe->list[2].get(), nullptr);
    // One asset, shared by both fields that name it.
    ASSERT_NE(probe->variable.get(), nullptr);
    EXPECT_EQ(probe->variable.get(), counter->total.get());
    EXPECT_EQ(probe->variable->Value, 10);
    EXPECT_EQ(counter->step, 3);

    auto* bodyProbe = body.getComponent<Probe>();
    EXPECT_FALSE(bodyProbe->enabled());
    EXPECT_EQ(bodyProbe->counter.get(), counter);  // the field's type picks the component
    EXPECT_EQ(bodyProbe->object.get(), &hud);
}

TEST_F(SceneFile, NothingRunsUntilActivatedThenActionListCallsInOrder) {
    auto made = read(kScene);
    // named() walks the scene's own object list, so it reaches objects that rt.find() does not
    // report before activation.
    auto* counter = named("Car").getComponent<Counter>();
    EXPECT_EQ(counter->awakeCalls, 0);
    EXPECT_EQ(rt.find("Car"), nullptr);  // assembling objects are not found yet
    rt.activate(made);
    EXPECT_EQ(counter->awakeCalls, 1);
    EXPECT_EQ(rt.find("Car"), &named("Car"));

    auto* probe = named("HUD").getComponent<Probe>();
    // Runs the four calls of the HUD's list: Add(2) takes count from 0 to 2 and the shared
    // variable from 10 to 12, then Say, SetSpeed and SetActive follow. The Counter's step of 3
    // plays no part, since Add uses the call's own argument.
    probe->actions.invoke();
    EXPECT_EQ(counter->count, 2);
    EXPECT_EQ(counter->total->Value, 12);
    EXPECT_EQ(probe->lastText, "hi");
    EXPECT_FLOAT_EQ(probe->lastFloat, 3.0f);  // an int constant given to a float operation
    // Body is written with "active": false, so only the fourth call can have switched it on.
    EXPECT_TRUE(named("Body").activeSelf());
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

TEST_F(SceneFile, CloneRemapsReferencesInsideTheCopyAndKeepsTheRest) {
    load(kScene);
    SceneObject& car = named("Car");
    SceneObject& copy = rt.instantiate(car);
    // Body is the Car's only child, so child 0 of the copy is the copied Body.
    SceneObject* copyBody = &copy.transform().child(0)->sceneObject();
    auto* copyCounter = copy.getComponent<Counter>();
    auto* copyProbe = copyBody->getComponent<Probe>();
    ASSERT_TRUE(copyCounter && copyProbe);
    EXPECT_EQ(copyProbe->counter.get(), copyCounter);   // inside the copy: the copy's own
    EXPECT_EQ(copyProbe->object.get(), &named("HUD"));  // outside: unchanged
    EXPECT_EQ(copyCounter->total.get(), car.getComponent<Counter>()->total.get());  // shared asset
    EXPECT_EQ(copyCounter->step, 3);
}

TEST_F(SceneFile, WrittenSceneReadsBackTheSame) {
    read(kScene);
    Json first = rim::writeSceneJson(scene, &db);

    rim::Scene& again = rt.createScene("again");
    rim::SceneFileLoader loader(rt, db);
    // Going through dumped text rather than handing over the Json value puts the parser into the
    // round trip as well.
    ASSERT_TRUE(loader.loadText(again, first.dump(2), "written.json")) << describe(loader.errors());
    Json second = rim::writeSceneJson(again, &db);
    // Compares two written forms rather than the output with kScene, which has a comment and
    // leaves out fields that stay at their defaults.
    expectNear(first, second);

    // The references of the copy point into the copy, and assets are the same assets.
    auto* probe = named("HUD", &again).getComponent<Probe>();
    EXPECT_EQ(probe->object.get(), &named("Car", &again));
    EXPECT_EQ(probe->counter.get(), named("Car", &again).getComponent<Counter>());
    EXPECT_EQ(probe->variable.get(), db.find("vars/score"));
    ASSERT_EQ(probe->actions.size(), 4u);
    EXPECT_EQ(probe->actions.calls[0].target.get(), named("Car", &again).getComponent<Counter>());
}

TEST_F(SceneFile, WrittenSceneKeepsTheOrderOfChildren) {
    content.write(
        "prefabs/box",
        R"({"objects": [{"id": "r", "name": "Box"}, {"id": "k", "name": "Lid", "parent": "r"}]})");
    // The plain child is listed first but parented after the prefab's own child.
    read(
        R"({"objects": [{"id": "c", "name": "Label", "parent": "box"}, {"prefab": "prefabs/box", "id": "box"}]})");
    auto childNames = [](SceneObject& o) {
        std::vector<std::string> names;
        for (rim::Transform* t : o.transform().children()) names.push_back(t->sceneObject().name());
        return names;
    };
    // Pins the starting order first, so that the same check on the reloaded scene speaks for the
    // writer and loader alone.
    ASSERT_EQ(childNames(named("Box")), (std::vector<std::string>{"Lid", "Label"}));
    rim::Scene& again = rt.createScene("again");
    rim::SceneFileLoader loader(rt, db);
    ASSERT_TRUE(loader.loadText(again, rim::writeSceneJson(scene, &db).dump(), "w.json"))
        << describe(loader.errors());
    EXPECT_EQ(childNames(named("Box", &again)), (std::vector<std::string>{"Lid", "Label"}));
}

TEST_F(SceneFile, SpawnSceneTextThrowsItsFirstFault) {
    try {
        // The object has no id either, yet the first fault reported is the unknown component type,
        // located by its path in the JSON.
        rim::spawnSceneText(rt, scene, R"({"objects": [{"components": [{"type": "Nope"}]}]})");
        FAIL() << "no fault raised";
    } catch (const rim::SceneFileError& e) {
        EXPECT_EQ(e.location(), "/objects/0/components/0/type");
    }
    auto made = rim::spawnSceneText(
        rt, scene, R"({"objects": [{"id": "x", "components": [{"type": "Tests.Counter"}]}]})");
    ASSERT_EQ(made.size(), 1u);
    // One awake call shows that spawnSceneText also activates what it makes, unlike read().
    EXPECT_EQ(made[0]->getComponent<Counter>()->awakeCalls, 1);
}

}  // namespace
}  // namespace scenetest
