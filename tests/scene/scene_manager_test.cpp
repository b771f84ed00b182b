// Scenes by build index through the build list: replacing, adding, the active scene,
// loads at the next frame, objects that survive loads, and refused loads.
#include "platform/core/scenes/content_scene_source.h"
#include "scene_test_support.h"

namespace scenetest {
namespace {

using rim::LoadSceneMode;
using rim::Ref;
using rim::SceneObject;

// Drives scene loading through a runtime whose content folder is written by SetUp. A test asks for
// a scene with loadScene, which only notes the request, and then calls frame() to have it carried
// out; checks made before that see the old state. The log is captured because a refused load is
// reported there. The BuildList tests at the end read the list of scenes directly, without a
// runtime.
class SceneManager : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the runtime goes first, while the log capture and
    // the content folder are still there.
    TempContent content;
    rim::LogCapture log;
    rim::Runtime rt;

    void SetUp() override {
        // The position in this list is the build index: start is 0, level01 is 1 and broken is 2.
        content.write("build",
                      R"({"scenes": ["scenes/start", "scenes/level01", "scenes/broken"]})");
        content.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 100}})");
        content.write("scenes/start", R"({"objects": [
            {"id": "keeper", "name": "Keeper", "components": [{"type": "Tests.Counter"}]},
            {"id": "a", "name": "A", "components": [{"type": "Tests.Counter", "fields": {"total": {"asset": "vars/score"}}}]}
        ]})");
        content.write("scenes/level01", R"({"objects": [
            {"id": "b", "name": "B", "components": [{"type": "Tests.Counter", "fields": {"total": {"asset": "vars/score"}}}]}
        ]})");
        content.write(
            "scenes/broken",
            R"({"objects": [{"id": "c", "name": "C"}, {"id": "d", "parent": "nobody"}]})");
        rim::installContent(rt, content.root());
    }

    void frame() { rt.step(1.0f / 60); }
    // Gives -1 when no scene is active, so a failed load shows up as a wrong number and not as a
    // null dereference.
    int activeIndex() const { return rt.activeScene() ? rt.activeScene()->buildIndex() : -1; }
};

TEST_F(SceneManager, BuildListGivesCountNamesAndIndices) {
    EXPECT_EQ(rt.sceneCountInBuild(), 3);
    EXPECT_EQ(rt.sceneSource()->sceneName(0), "start");
    EXPECT_EQ(rt.sceneSource()->sceneName(1), "level01");
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

TEST_F(SceneManager, LoadsAtTheNextFrameThenReplacesKeepingSurvivorsAndSharedAssets) {
    rt.loadScene(0);
    EXPECT_EQ(rt.activeScene(), nullptr);  // not yet
    frame();
    ASSERT_EQ(activeIndex(), 0);
    EXPECT_EQ(rt.activeScene()->name(), "start");
    SceneObject* keeper = rt.find("Keeper");
    SceneObject* a = rt.find("A");
    ASSERT_TRUE(keeper && a);
    EXPECT_EQ(a->getComponent<Counter>()->awakeCalls, 1);
    // The Ref turns false once its object is destroyed; the plain pointer could not be asked after
    // the next load.
    Ref<SceneObject> aRef(a);
    // Has to come before the next load is carried out, which destroys the other objects of this
    // scene.
    rt.dontDestroyOnLoad(*keeper);
    a->getComponent<Counter>()->Add(5);  // the shared variable now holds 105

    rt.loadScene(1);
    frame();
    EXPECT_EQ(activeIndex(), 1);
    // The survivor does not keep its old scene in the list.
    EXPECT_EQ(rt.scenes().size(), 1u);
    EXPECT_FALSE(aRef);                    // the replaced scene's objects are gone
    EXPECT_EQ(rt.find("Keeper"), keeper);  // the survivor is kept
    // Still 1, so the survivor was carried over and not woken a second time.
    EXPECT_EQ(keeper->getComponent<Counter>()->awakeCalls, 1);
    SceneObject* b = rt.find("B");
    ASSERT_NE(b, nullptr);
    // B's file names the same asset, and that file still says 100. Finding 100 + 5 = 105 shows
    // that the asset in memory was shared and not read again.
    ASSERT_NE(b->getComponent<Counter>()->total.get(), nullptr);
    EXPECT_EQ(b->getComponent<Counter>()->total->Value, 105);  // same asset, value kept
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

TEST_F(SceneManager, AddingKeepsTheActiveSceneAndLoadsByName) {
    rt.loadScene("level01");
    frame();
    ASSERT_EQ(activeIndex(), 1);
    rt.loadScene(0, LoadSceneMode::Additive);
    frame();
    EXPECT_EQ(rt.scenes().size(), 2u);
    // Adding start leaves level01, loaded first, as the active scene.
    EXPECT_EQ(activeIndex(), 1);
    EXPECT_NE(rt.find("A"), nullptr);
    EXPECT_NE(rt.find("B"), nullptr);
    // Both scenes' counters share the one variable.
    EXPECT_EQ(rt.find("A")->getComponent<Counter>()->total.get(),
              rt.find("B")->getComponent<Counter>()->total.get());
}

TEST_F(SceneManager, AFaultySceneIsRefusedAndTheRunningSceneStays) {
    rt.loadScene(0);
    frame();
    Ref<SceneObject> a(rt.find("A"));
    rt.loadScene(2);
    frame();
    EXPECT_EQ(activeIndex(), 0);
    EXPECT_EQ(rt.scenes().size(), 1u);
    EXPECT_TRUE(a);
    // C is sound on its own, but it shares a file with the faulty d, so it must not appear either.
    EXPECT_EQ(rt.find("C"), nullptr);
    EXPECT_TRUE(log.contains("Scene 2 ('broken') was not loaded")) << log.joined();
    // The file is a single line, and the value "nobody" opens in its column 62.
    EXPECT_TRUE(
        log.contains("scenes/broken.json:1:62: object \"d\" (/objects/1/parent): no object has the "
                     "id \"nobody\""))
        << log.joined();
}

TEST_F(SceneManager, AnIndexOutsideTheBuildIsRefused) {
    // Three scenes have the indices 0 to 2, so 3 is the first one outside.
    rt.loadScene(3);
    frame();
    EXPECT_EQ(rt.activeScene(), nullptr);
    EXPECT_TRUE(log.contains("build index 3")) << log.joined();
}

TEST(BuildList, FaultyEntriesAreReportedAndKeepTheOthersIndices) {
    TempContent content;
    content.write("scenes/a", R"({"objects": []})");
    // After the first entry come a path that leads outside, a number, a scene with no file and a
    // repeat of the first.
    content.write("build", R"({"scenes": ["scenes/a", "../x", 3, "scenes/missing", "scenes/a"]})");
    std::vector<rim::SceneFileError> errors;
    rim::BuildList list = rim::BuildList::read(content.root(), errors);
    // Refused entries keep their slots, so the count is 5 and scenes/missing stays at index 3.
    // Dropping them would shift the indices of the scenes behind them.
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.indexOf("a"), 0);
    EXPECT_EQ(list.indexOf("scenes/missing"), 3);
    std::vector<std::string> where;
    for (const auto& e : errors) where.push_back(e.location());
    EXPECT_EQ(where, (std::vector<std::string>{"/scenes/1", "/scenes/2", "/scenes/3", "/scenes/4"}))
        << describe(errors);
    EXPECT_EQ(errors[0].file(), "build.json");
}

TEST(BuildList, NoBuildFileIsAnEmptyBuild) {
    TempContent content;
    std::vector<rim::SceneFileError> errors;
    // Content without a build list is allowed, so it gives no error.
    EXPECT_EQ(rim::BuildList::read(content.root(), errors).count(), 0);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace scenetest
