// ActionLists: bound calls run in order; a missing target or a failing call is logged and
// the rest still run.
#include "platform/core/reflect/type_builder.h"
#include "platform/testing/test_world.h"
#include "scene_test_support.h"

namespace scenetest {

// Writes down the calls that reach it, so a test can compare which ran and in what order. out must
// be set before Note or Twice runs; it belongs to the test.
class Recorder : public rim::Component {
    RIM_OBJECT(Recorder)
public:
    std::vector<std::string>* out = nullptr;
    rim::Ref<Counter> missing;
    void Note(const std::string& s) { out->push_back(s); }
    void Twice(int n) { out->push_back(std::to_string(2 * n)); }
    void Boom() { missing->Increment(); }  // an empty reference: the engine's error
};

// Action lists find operations by these names, so a method not registered here can't be called
// from a list.
RIM_REGISTER(Recorder, rim::Component, "Tests.Recorder") {
    t.op("Note", &Recorder::Note);
    t.op("Twice", &Recorder::Twice);
    t.op("Boom", &Recorder::Boom);
}

namespace {

class ActionLists : public SceneTest {};

// Of the eight calls, three leave a trace. \"first\" and \"last\" show that the list starts and
// carries on to the end, and Twice(21) adds \"42\". The others have a dead or null target, an
// error inside the call, an unknown operation or an argument of the wrong kind.
TEST_F(ActionLists, CallsRunInOrderAndFaultsAreLoggedAndSkipped) {
    std::vector<std::string> out;
    auto& rec = *scene.createObject("rec").addComponent<Recorder>();
    rec.out = &out;
    auto& gone = *scene.createObject("gone").addComponent<Recorder>();
    rim::ActionList list;
    list.add(&rec, "Note", std::string("first"))
        .add(&gone, "Note", std::string("never"))
        .add(&rec, "Boom")
        .add(&rec, "Fly")
        .add(&rec, "Twice", std::string("wrong kind"))
        .add(&rec, "Twice", 21)
        .add(nullptr, "Note")
        .add(&rec, "Note", std::string("last"));
    // The target dies after the list was built, so the call finds it missing when it runs. Its out
    // was not set, but Note is not reached.
    rt.destroyImmediate(&gone.sceneObject());
    list.invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "42", "last"}));
    EXPECT_TRUE(log.contains("the target of \"Note\" is missing")) << log.joined();
    EXPECT_TRUE(log.contains("MissingReferenceException")) << log.joined();
    EXPECT_TRUE(log.contains("has no operation \"Fly\"")) << log.joined();
    EXPECT_TRUE(log.contains("\"Twice\" takes a int argument")) << log.joined();
}

// Incrementing a adds its step of 2 to the shared total and then runs onChanged, which increments
// b by 10: 2 + 10 = 12. That sum also shows that both counters hold the same loaded asset. The
// null target is passed over, and the reference without a component reaches the object itself and
// switches it off. Object a may refer to b although b comes later in the file.
TEST_F(ActionLists, ReadFromAFileAndWiredToAnAssetTarget) {
    content.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 0}})");
    load(R"({"objects": [
        {"id": "a", "components": [
            {"type": "Tests.Counter", "fields": {"step": 2, "total": {"asset": "vars/score"}, "onChanged": [
                {"target": {"ref": "b", "component": "Tests.Counter"}, "op": "Increment"},
                {"target": null, "op": "Increment"},
                {"target": {"ref": "b"}, "op": "SetActive", "arg": false}
            ]}}]},
        {"id": "b", "components": [{"type": "Tests.Counter", "fields": {"step": 10, "total": {"asset": "vars/score"}}}]}
    ]})");
    auto* a = named("a").getComponent<Counter>();
    auto* b = named("b").getComponent<Counter>();
    a->Increment();
    EXPECT_EQ(a->count, 2);
    EXPECT_EQ(b->count, 10);
    EXPECT_EQ(a->total->Value, 12);
    EXPECT_FALSE(named("b").activeSelf());
}

TEST(Reflection, TheInspectorListsFieldsInOrderWithDefaultsAndOperations) {
    std::string text = rim::describeTypes();
    auto at = text.find("Tests.Counter (component, extends Component)\n");
    // Stops here if the type is not listed, because substr would throw on a position of npos.
    ASSERT_NE(at, std::string::npos) << text;
    // Cuts out one type's text, up to the next line that starts with \"Tests.\", so the comparison
    // covers its fields and operations in full and in order.
    std::string counter = text.substr(at, text.find("\nTests.", at + 1) - at);
    EXPECT_EQ(counter,
              "Tests.Counter (component, extends Component)\n"
              "  field count: int = 0\n"
              "  field step: int = 1\n"
              "  field total: IntVar reference = null\n"
              "  field onChanged: ActionList = []\n"
              "  op Increment()\n"
              "  op Add(int)\n"
              "  op Reset()");
    EXPECT_NE(text.find("  field runtimeState: int (run-time) = 0\n"), std::string::npos);
    EXPECT_NE(text.find("  field mode: Mode = \"Slow\"  {Slow=0, Fast=1}\n"), std::string::npos);
    EXPECT_NE(text.find("Tests.IntVar (asset, extends Asset)\n  field Value: int = 0\n"),
              std::string::npos);
}

TEST(Reflection, ScheduledCallsResolveByName) {
    rim::testing::TestWorld w;
    auto& c = w.make<Counter>("c");
    // The method is found by its registered name and is due after half a second: not yet run at
    // 0.45 s, and run just once by 0.55 s.
    c.invoke("Increment", 0.5f);
    w.stepSeconds(0.45f);
    EXPECT_EQ(c.count, 0);
    w.stepSeconds(0.1f);
    EXPECT_EQ(c.count, 1);
}

}  // namespace
}  // namespace scenetest
