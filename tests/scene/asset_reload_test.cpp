// Reading a changed file again keeps the objects others hold (live reload of scenes).
#include "scene_test_support.h"

namespace scenetest {
namespace {

// Rewrites content files after a first load and checks what db.reload does to the objects already
// handed out. Each test writes a file, loads it, keeps the pointer, writes the same path again and
// then reloads, so the kept pointer shows whether the object lived on. An asset keeps its address
// through good and refused reloads, while a prefab gives a new object.
class AssetReload : public SceneTest {};

TEST_F(AssetReload, AnAssetTakesTheFilesFieldsAndStaysTheSameObject) {
    content.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 1}})");
    IntVar* a = db.load<IntVar>("vars/score");
    ASSERT_NE(a, nullptr);
    a->Value = 5;  // a value written at run time
    content.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 2}})");
    EXPECT_TRUE(db.reload("vars/score"));
    EXPECT_EQ(db.load<IntVar>("vars/score"), a);
    EXPECT_EQ(a->Value, 2);
    // One call comes from the first load and one from the reload; the db.load just above finds the
    // asset in memory and adds none.
    EXPECT_EQ(a->loadedCalls, 2);
    // A field left out of the file goes back to its default.
    content.write("vars/score", R"({"type": "Tests.IntVar"})");
    EXPECT_TRUE(db.reload("vars/score"));
    EXPECT_EQ(a->Value, 0);
}

TEST_F(AssetReload, AFaultyFileLeavesTheAssetAsItWas) {
    content.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 1}})");
    IntVar* a = db.load<IntVar>("vars/score");
    ASSERT_NE(a, nullptr);
    struct Case {
        const char* text;
        const char* fault;
    };
    // The three texts are a fraction for an integer, JSON that breaks off, and a sound file of
    // another type. The same asset serves them all, so a refused reload must leave Value at 1 for
    // the next one.
    for (const Case& c : {Case{R"({"type": "Tests.IntVar", "fields": {"Value": 1.5}})", "Value"},
                          Case{R"({"type": "Tests.IntVar", "fields": {"Value": )", "line"},
                          Case{R"({"type": "Tests.AssetLink"})", "type changed"}}) {
        content.write("vars/score", c.text);
        std::vector<rim::SceneFileError> errors;
        EXPECT_FALSE(db.reload("vars/score", &errors)) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_NE(std::string(errors[0].what()).find(c.fault), std::string::npos)
            << errors[0].what();
        EXPECT_EQ(a->Value, 1);
        EXPECT_EQ(db.find("vars/score"), a);
    }
}

TEST_F(AssetReload, APrefabIsBuiltAnewOnItsNextUse) {
    content.write("prefabs/p", R"({"objects": [{"id": "p", "name": "Old"}]})");
    rim::SceneObject* before = db.loadPrefab("prefabs/p");
    ASSERT_NE(before, nullptr);
    content.write("prefabs/p", R"({"objects": [{"id": "p", "name": "New"}]})");
    EXPECT_TRUE(db.reload("prefabs/p"));
    rim::SceneObject* after = db.loadPrefab("prefabs/p");
    ASSERT_NE(after, nullptr);
    // Compares addresses only, as nothing reads through the old pointer after the reload.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->objectName(), "New");
}

}  // namespace
}  // namespace scenetest
