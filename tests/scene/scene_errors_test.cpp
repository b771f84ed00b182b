// Every kind of fault in a scene file is refused with the file, the JSON location and
// what was expected, and a refused load leaves nothing behind.
#include <cctype>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/scenes/load_session.h"
#include "scene_test_support.h"

namespace scenetest {

// Two types that share a short name.
class Twin : public rim::Component {
    RIM_OBJECT(Twin)
};
// Has the same last name part as the class above under another prefix, so a file that says just
// "Twin" could mean either one.
class OtherTwin : public rim::Component {
    RIM_OBJECT(OtherTwin)
};
// Files go by the registered name in the third argument and not by the C++ class name. The
// "ambiguous" row in kCases needs both registrations, since with one of them gone the short name
// would fit a single type and the load would be accepted.
RIM_REGISTER(Twin, rim::Component, "Tests.Twin") {}
RIM_REGISTER(OtherTwin, rim::Component, "Other.Twin") {}

namespace {

using rim::SceneObject;

// One scene text that must be refused, with the report it must bring. A row passes when a single
// error agrees with file, location and message together; the first two are compared whole and the
// last as a part of the reported text.
struct FaultCase {
    // Also gives the generated test its name, from its letters and digits alone. Two rows must
    // therefore differ in more than spaces and punctuation, because googletest demands unique
    // names.
    const char* what;
    const char* text;
    // The file that holds the fault, which need not be the scene. A scene that refers to
    // vars/broken expects the report under vars/broken.json, while a fault in the text itself is
    // reported under scene.json.
    const char* file;
    // A JSON pointer when the text parses, or a line and column when it does not, since there is
    // no tree to point into then. An empty key leaves two slashes in a row, as in
    // /objects/0/overrides//components/1.
    const char* location;
    // Searched for inside the reported message, so a row can give just the telling part. Rows that
    // check a hint or a list of choices spell them out, and they change when the fields or
    // operations of the test types do.
    const char* message;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.what;
}

// Files the cases may refer to.
void writeCommonFiles(const TempContent& c) {
    // The sound asset of the set. The row that asks for "vars/scor" also needs it, as the near
    // name offered in the hint.
    c.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 1}})");
    // A valid file whose type is not the IntVar that the referring field wants, so the fault lies
    // in the reference and not in this file.
    c.write("vars/link", R"({"type": "Tests.AssetLink"})");
    c.write("vars/broken", "{\n  \"type\": \"Tests.IntVar\",\n  \"fields\": {\"Value\": }\n}");
    c.write("vars/badfield", R"({"type": "Tests.IntVar", "fields": {"Valu": 2}})");
    // Tests.Counter is a registered type, but a component, so this tests the kind of type and not
    // an unknown name.
    c.write("vars/notype", R"({"type": "Tests.Counter"})");
    // A "ref" names an object of a scene, and an asset file has none, so the report points at the
    // ref key itself.
    c.write("vars/refs", R"({"type": "Tests.AssetLink", "fields": {"prefab": {"ref": "x"}}})");
    // Neither object has a parent, which gives two roots where a prefab must have exactly one.
    c.write("prefabs/two", R"({"objects": [{"id": "a"}, {"id": "b"}]})");
    // The root holds a Counter and its child has none, so an override under "" finds the component
    // and one under "Kid" does not. The override path uses the child's name, not its id "k".
    c.write("prefabs/one", R"({"objects": [{"id": "r", "components": [{"type": "Tests.Counter"}]},
                                          {"id": "k", "name": "Kid", "parent": "r"}]})");
}

const FaultCase kCases[] = {
    {"malformed JSON, with line and column", "{\n  \"objects\": [\n    {\"id\": \"a\",}\n  ]\n}",
     "scene.json", "line 3, column 16", "malformed JSON"},
    {"not a scene at all", "[1, 2]", "scene.json", "/", "expected a scene"},
    {"a key given twice", R"({"objects": [{"id": "a", "id": "b"}]})", "scene.json", "/objects/0/id",
     "the key \"id\" is given twice"},
    {"unknown key in an entry", R"({"objects": [{"compnents": []}]})", "scene.json",
     "/objects/0/compnents", "unknown key \"compnents\" in an object entry"},
    {"unknown component type", R"({"objects": [{"components": [{"type": "Nope"}]}]})", "scene.json",
     "/objects/0/components/0/type", "unknown component type \"Nope\""},
    {"a short type name two types share", R"({"objects": [{"components": [{"type": "Twin"}]}]})",
     "scene.json", "/objects/0/components/0/type",
     "the type name \"Twin\" is ambiguous; give its full name: "},
    {"asset type used as a component",
     R"({"objects": [{"components": [{"type": "Tests.IntVar"}]}]})", "scene.json",
     "/objects/0/components/0/type", "not a component type"},
    {"the transform given as a component",
     R"({"objects": [{"components": [{"type": "Transform"}]}]})", "scene.json",
     "/objects/0/components/0/type", "\"transform\" key"},
    {"unknown field",
     R"({"objects": [{"components": [{"type": "Tests.Counter", "fields": {"stepp": 1}}]}]})",
     "scene.json", "/objects/0/components/0/fields/stepp",
     "unknown field \"stepp\" of Counter (did you mean \"step\"?); its fields are count, step, "
     "total, onChanged"},
    {"misspelt component type, with the near name",
     R"({"objects": [{"components": [{"type": "Tests.Countr"}]}]})", "scene.json",
     "/objects/0/components/0/type",
     "unknown component type \"Tests.Countr\" (did you mean \"Tests.Counter\"?)"},
    {"unknown enumerator, with the near one and the choices",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"mode": "Fsat"}}]}]})",
     "scene.json", "/objects/0/components/0/fields/mode",
     "unknown enumerator \"Fsat\" of Mode (did you mean \"Fast\"?); the choices are Slow, Fast"},
    {"missing asset, with the near file",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"variable": {"asset": "vars/scor"}}}]}]})",
     "scene.json", "/objects/0/components/0/fields/variable/asset",
     "content/vars/scor.json does not exist (did you mean \"score\"?)"},
    {"run-time state set from a file",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"runtimeState": 1}}]}]})",
     "scene.json", "/objects/0/components/0/fields/runtimeState", "run-time state"},
    {"wrong value type: text for an int",
     R"({"objects": [{"components": [{"type": "Tests.Counter", "fields": {"step": "3"}}]}]})",
     "scene.json", "/objects/0/components/0/fields/step", "expected an integer"},
    {"wrong value type: short vector",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"offset": [1, 2]}}]}]})",
     "scene.json", "/objects/0/components/0/fields/offset", "expected [x, y, z]"},
    {"wrong value type: inside a list",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"numbers": [1, true]}}]}]})",
     "scene.json", "/objects/0/components/0/fields/numbers/1", "expected an integer"},
    {"number beyond a float's range",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"speed": 1e39}}]}]})",
     "scene.json", "/objects/0/components/0/fields/speed", "within a 32-bit float's range"},
    {"number beyond any range", R"({"objects": [{"layer": 1e999}]})", "scene.json",
     "line 1, column 24", "malformed JSON: number overflow parsing '1e999'"},
    {"unknown enumerator",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"mode": "Warp"}}]}]})",
     "scene.json", "/objects/0/components/0/fields/mode", "unknown enumerator \"Warp\" of Mode"},
    {"layer out of range", R"({"objects": [{"layer": 32}]})", "scene.json", "/objects/0/layer",
     "from 0 to 31"},
    {"dangling id in a field",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"object": {"ref": "ghost"}}}]}]})",
     "scene.json", "/objects/0/components/0/fields/object",
     "no object has the id \"ghost\" in this file"},
    {"dangling child path",
     R"({"objects": [{"id": "a", "components": [{"type": "Tests.Probe", "fields": {"transform": {"ref": "a/Wheel"}}}]}]})",
     "scene.json", "/objects/0/components/0/fields/transform", "\"a\" has no child \"Wheel\""},
    {"dangling parent", R"({"objects": [{"id": "a", "parent": "ghost"}]})", "scene.json",
     "/objects/0/parent", "no object has the id \"ghost\""},
    {"parent loop", R"({"objects": [{"id": "a", "parent": "b"}, {"id": "b", "parent": "a"}]})",
     "scene.json", "/objects/1/parent", "cannot be the parent"},
    {"duplicate id", R"({"objects": [{"id": "a"}, {"id": "a"}]})", "scene.json", "/objects/1/id",
     "the id \"a\" is already used"},
    {"referenced component missing",
     R"({"objects": [{"id": "a", "components": [{"type": "Tests.Probe", "fields": {"counter": {"ref": "a"}}}]}]})",
     "scene.json", "/objects/0/components/0/fields/counter", "\"a\" has no Counter component"},
    {"object reference where an asset is expected",
     R"({"objects": [{"id": "a", "components": [{"type": "Tests.Probe", "fields": {"variable": {"ref": "a"}}}]}]})",
     "scene.json", "/objects/0/components/0/fields/variable", "expected a IntVar asset"},
    {"asset of the wrong type",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"variable": {"asset": "vars/link"}}}]}]})",
     "scene.json", "/objects/0/components/0/fields/variable/asset",
     "expected a IntVar asset; \"vars/link\" is a AssetLink"},
    {"asset file missing",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"variable": {"asset": "vars/none"}}}]}]})",
     "scene.json", "/objects/0/components/0/fields/variable/asset",
     "content/vars/none.json does not exist"},
    {"asset path outside content/",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"variable": {"asset": "../vars/score"}}}]}]})",
     "scene.json", "/objects/0/components/0/fields/variable/asset", "leads outside content/"},
    {"absolute asset path",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"variable": {"asset": "/etc/passwd"}}}]}]})",
     "scene.json", "/objects/0/components/0/fields/variable/asset", "is absolute"},
    {"malformed asset file: its own file, line and column",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"variable": {"asset": "vars/broken"}}}]}]})",
     "vars/broken.json", "line 3, column 23", "malformed JSON"},
    {"unknown field in an asset file",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"variable": {"asset": "vars/badfield"}}}]}]})",
     "vars/badfield.json", "/fields/Valu", "unknown field \"Valu\" of IntVar"},
    {"component type named in an asset file",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"variable": {"asset": "vars/notype"}}}]}]})",
     "vars/notype.json", "/type", "not a data asset type"},
    {"asset file referring to scene objects",
     R"({"objects": [{"components": [{"type": "Tests.Probe", "fields": {"actions": [{"target": {"asset": "vars/refs"}, "op": "x"}]}}]}]})",
     "vars/refs.json", "/fields/prefab/ref", "an asset file cannot refer to scene objects"},
    {"bad prefab path", R"({"objects": [{"prefab": "prefabs/missing"}]})", "scene.json",
     "/objects/0/prefab", "content/prefabs/missing.json does not exist"},
    {"prefab path outside content/", R"({"objects": [{"prefab": "prefabs/../../x"}]})",
     "scene.json", "/objects/0/prefab", "leads outside content/"},
    {"prefab with two roots", R"({"objects": [{"prefab": "prefabs/two"}]})", "prefabs/two.json",
     "/objects", "exactly one root object"},
    {"override of a child the prefab lacks",
     R"({"objects": [{"prefab": "prefabs/one", "overrides": {"Wheel": {"active": false}}}]})",
     "scene.json", "/objects/0/overrides/Wheel", "has no child \"Wheel\""},
    {"override of a component the object lacks",
     R"({"objects": [{"prefab": "prefabs/one", "overrides": {"Kid": {"components": [{"type": "Tests.Counter"}]}}}]})",
     "scene.json", "/objects/0/overrides/Kid/components/0", "\"Kid\" has no Counter component"},
    {"the same component overridden twice",
     R"({"objects": [{"prefab": "prefabs/one", "overrides": {"": {"components": [{"type": "Tests.Counter"}, {"type": "Tests.Counter"}]}}}]})",
     "scene.json", "/objects/0/overrides//components/1", "overridden twice"},
    {"unknown field in an override",
     R"({"objects": [{"prefab": "prefabs/one", "overrides": {"": {"components": [{"type": "Tests.Counter", "fields": {"nope": 1}}]}}}]})",
     "scene.json", "/objects/0/overrides//components/0/fields/nope", "unknown field \"nope\""},
    {"ActionList operation the target lacks",
     R"({"objects": [{"id": "a", "components": [{"type": "Tests.Probe", "fields": {"actions": [{"target": {"ref": "a", "component": "Tests.Counter"}, "op": "Fly"}]}}, {"type": "Tests.Counter"}]}]})",
     "scene.json", "/objects/0/components/0/fields/actions/0/target",
     "Counter has no operation \"Fly\"; the choices are Increment, Add, Reset"},
    {"misspelt ActionList operation, with the near one",
     R"({"objects": [{"id": "a", "components": [{"type": "Tests.Probe", "fields": {"actions": [{"target": {"ref": "a", "component": "Tests.Counter"}, "op": "Incremnt"}]}}, {"type": "Tests.Counter"}]}]})",
     "scene.json", "/objects/0/components/0/fields/actions/0/target",
     "Counter has no operation \"Incremnt\" (did you mean \"Increment\"?); the choices are "
     "Increment, Add, Reset"},
    {"ActionList argument of the wrong kind",
     R"({"objects": [{"id": "a", "components": [{"type": "Tests.Probe", "fields": {"actions": [{"target": {"ref": "a", "component": "Tests.Counter"}, "op": "Add", "arg": "two"}]}}, {"type": "Tests.Counter"}]}]})",
     "scene.json", "/objects/0/components/0/fields/actions/0/target",
     "operation \"Add\" takes a int argument, the entry gives text"},
    {"unknown key in a reference",
     R"({"objects": [{"id": "a", "components": [{"type": "Tests.Probe", "fields": {"object": {"ref": "a", "kind": 1}}}]}]})",
     "scene.json", "/objects/0/components/0/fields/object/kind", "unknown key \"kind\""},
};

// Runs one test for each row of kCases. WithParamInterface is added beside SceneTest because
// TestWithParam would bring in a second ::testing::Test base.
class SceneFaults : public SceneTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Overrides SetUp without calling the one of the base, so work added to a SetUp in SceneTest
    // would not run here. The files have to be in place before the scene text is read, as the rows
    // refer to them.
    void SetUp() override { writeCommonFiles(content); }
};

TEST_P(SceneFaults, RefusedWithFileLocationAndExpectation) {
    const FaultCase& c = GetParam();
    auto errors = faults(c.text);
    ASSERT_FALSE(errors.empty());
    // Searches all the errors, since one mistake may bring several reports. File, location and
    // message must agree in the same error; a match spread over two does not count.
    bool found = false;
    for (const auto& e : errors)
        found = found || (e.file() == c.file && e.location() == c.location &&
                          e.message().find(c.message) != std::string::npos);
    EXPECT_TRUE(found) << c.what << ": wanted " << c.file << ": " << c.location << ": " << c.message
                       << "\ngot:\n"
                       << describe(errors);
    // The scene and the database are as they were.
    EXPECT_EQ(scene.objectCount(), 0u);
    // Rows such as the asset of the wrong type read a sound file before the fault shows, and that
    // asset must not stay behind in the database.
    EXPECT_EQ(db.assetCount(), 0u);
    EXPECT_EQ(db.prefabCount(), 0u);
    // Prefab objects live in a scene of their own, so it is checked too; a prefab count of zero
    // would not reveal objects left there.
    EXPECT_EQ(rt.prefabScene().objectCount(), 0u);
}

// Adding a row to kCases adds a test, with no other change needed. The last argument builds the
// test's name, so "layer out of range" becomes layeroutofrange.
INSTANTIATE_TEST_SUITE_P(Every, SceneFaults, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             std::string name;
                             // googletest accepts just letters, digits and underscores in a name,
                             // so the rest is dropped. The cast is needed because isalnum is
                             // undefined for a negative char.
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// Takes the refusals that a table row cannot express: several faults at once, files written by the
// test itself, and things that existed before the load.
class SceneRefusal : public SceneTest {
protected:
    void SetUp() override { writeCommonFiles(content); }
};

TEST_F(SceneRefusal, ReportsEveryFaultInOnePass) {
    auto errors = faults(R"({"objects": [
        {"id": "a", "layer": -1, "components": [{"type": "Nope"}, {"type": "Tests.Counter", "fields": {"step": 1.5}}]},
        {"id": "b", "parent": "ghost"},
        {"id": "a"}
    ]})");
    std::vector<std::string> where;
    for (const auto& e : errors) where.push_back(e.location());
    // The order shows the passes of the load and not the order of the text. The repeated id in
    // entry 2 comes before the unknown parent in entry 1, because parents are looked up once every
    // entry has been read. The unknown type does not stop the component after it from being
    // checked either.
    EXPECT_EQ(where, (std::vector<std::string>{"/objects/0/layer", "/objects/0/components/0/type",
                                               "/objects/0/components/1/fields/step",
                                               "/objects/2/id", "/objects/1/parent"}))
        << describe(errors);
}

TEST_F(SceneRefusal, LeavesTheSceneTheDatabaseAndThePrefabScene) {
    content.write("prefabs/good",
                  R"({"objects": [{"id": "g", "components": [{"type": "Tests.Counter",
        "fields": {"total": {"asset": "vars/score"}}}]}]})");
    SceneObject& existing = scene.createObject("Existing");
    // Taken after "Existing" is made and before the load, so that equal counts at the end mean
    // everything the load created has been freed.
    size_t before = rim::Object::liveCount();
    // Sound assets and prefabs are read first, then a fault at the end spoils the load.
    auto errors = faults(R"({"objects": [
        {"prefab": "prefabs/good"},
        {"components": [{"type": "Tests.Probe", "fields": {
            "variable": {"asset": "vars/score"}, "prefab": {"asset": "prefabs/good"}}}]},
        {"id": "z", "parent": "ghost"}
    ]})");
    // Exactly one error means the prefab and the asset ahead of it were read without a fault, so
    // there was real work to undo.
    ASSERT_EQ(errors.size(), 1u) << describe(errors);
    EXPECT_EQ(scene.objectCount(), 1u);
    // Compares addresses, so an object rebuilt with the same name would not pass.
    EXPECT_EQ(scene.objects().front().get(), &existing);
    EXPECT_EQ(db.assetCount(), 0u);
    EXPECT_EQ(db.find("vars/score"), nullptr);
    EXPECT_EQ(db.prefabCount(), 0u);
    EXPECT_EQ(rt.prefabScene().objectCount(), 0u);
    rt.step(0.0f);  // frees what was destroyed
    // Holds only after the step above, because destroyed objects still count as live until a step
    // frees them.
    EXPECT_EQ(rim::Object::liveCount(), before);
    // The same files load once the fault is gone.
    read(R"({"objects": [{"prefab": "prefabs/good"}]})");
    // The refused load must not leave a mark on vars/score or prefabs/good that would hinder a
    // later one.
    EXPECT_NE(db.find("vars/score"), nullptr);
}

TEST_F(SceneRefusal, AFaultyPrefabIsReportedOnceHoweverOftenItIsUsed) {
    content.write("prefabs/bad", R"({"objects": [{"id": "r", "components": [{"type": "Nope"}]}]})");
    auto errors = faults(R"({"objects": [
        {"prefab": "prefabs/bad", "id": "one"}, {"prefab": "prefabs/bad", "id": "two"},
        {"components": [{"type": "Tests.Probe", "fields": {"object": {"ref": "two"}}}]}
    ]})");
    // The prefab is used twice, and a third object refers to "two", which cannot be built. One
    // cause gives one report: the second use and the dangling reference stay silent.
    ASSERT_EQ(errors.size(), 1u) << describe(errors);
    EXPECT_EQ(errors[0].file(), "prefabs/bad.json");
}

TEST_F(SceneRefusal, APrefabThatContainsItselfIsRefused) {
    // The nested prefab hangs under "r", which keeps to the rule of one root, so the loop is the
    // only thing wrong with these two files.
    content.write("prefabs/a",
                  R"({"objects": [{"id": "r"}, {"prefab": "prefabs/b", "parent": "r"}]})");
    content.write("prefabs/b",
                  R"({"objects": [{"id": "r"}, {"prefab": "prefabs/a", "parent": "r"}]})");
    auto errors = faults(R"({"objects": [{"prefab": "prefabs/a"}]})");
    ASSERT_FALSE(errors.empty());
    // Reading a leads to b, and b asks for a while a is still being read. The loop is therefore
    // reported at the entry in b that closes it, and the message gives the chain from the first
    // prefab to its repeat.
    EXPECT_EQ(errors[0].file(), "prefabs/b.json");
    EXPECT_EQ(errors[0].location(), "/objects/1/prefab");
    EXPECT_NE(errors[0].message().find("prefabs/a > prefabs/b > prefabs/a"), std::string::npos)
        << describe(errors);
}

TEST_F(SceneRefusal, ManyFaultsAreCountedBeyondTheKeptOnes) {
    std::string text = R"({"objects": [)";
    // Layer 99 is beyond 31, so each of the 150 entries adds one fault.
    for (int i = 0; i < 150; ++i) text += std::string(i ? "," : "") + R"({"layer": 99})";
    text += "]}";
    auto errors = faults(text);
    // The extra error is a closing line that counts what was not kept. With 150 faults and "50
    // more", the limit is 100 and the list holds 101, so a new limit also changes the text
    // expected below.
    ASSERT_EQ(errors.size(), rim::scenefile::LoadSession::kMaxKeptErrors + 1);
    EXPECT_EQ(errors.back().message(), "and 50 more faults");
}

}  // namespace
}  // namespace scenetest
