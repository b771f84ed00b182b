// `play --watch`: a scene edited on disk reloads in place; a faulty edit keeps the old one.
#include "app/scene_watcher.h"

#include <gtest/gtest.h>

#include "app/start_scene.h"
#include "app_test_support.h"
#include "platform/core/runtime.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/scene_file_loader.h"
#include "toolkit/core/runtime/runtime_blocks.h"
#include "toolkit/core/variables/variables.h"

namespace {

namespace fs = std::filesystem;

// The message is pasted into the JSON unescaped, so it must hold no quote or backslash.
// `sceneText("two")` gives one object, "Sayer", whose log component has the message "two".
std::string sceneText(const std::string& message) {
    return R"({"objects": [{"id": "say", "name": "Sayer", "components": [
  {"type": "Quorvel.GetSet.G_AddSetDebugLog", "fields": {"message": ")" +
           message + R"("}}]}]})";
}

// Gives each test its own content folder, runtime and watcher, with the scene "watched" loaded and
// showing "one".
class Watch : public testing::Test {
protected:
    void SetUp() override {
        write("build", R"({"scenes": ["scenes/other"]})");
        write("scenes/other", R"({"objects": []})");
        write("vars/speed", R"({"type": "Quorvel.Variables.Var_Float", "fields": {"Value": 1}})");
        write("scenes/watched", sceneText("one"));
        rim::AssetDatabase::install(rt, rim::ContentRoot(tmp_ / "content"));
        std::string file = "scenes/watched";
        // The callback holds its own copy of the file name, because SetUp's local is gone by the
        // time a later call could use it.
        rt.loadSceneWith("watched", [file](rim::Runtime& r, rim::Scene& s) {
            rim::SceneFileLoader loader(r);
            return loader.loadFile(s, file);
        });
        frames(1);
    }
    // Writes the file with a later time than any before, as an editor's save does.
    void write(const std::string& path, const std::string& text) {
        fs::path p = tmp_ / "content" / (path + ".json");
        apptest::writeFile(p, text);
        // Static, so the time keeps growing across all tests of the process. Each write moves it
        // one second on, so two saves within the same clock tick still get different file times.
        static auto stamp = fs::file_time_type::clock::now();
        stamp += std::chrono::seconds(1);
        fs::last_write_time(p, stamp);
    }
    // The watcher runs after each step and is told the same frame time. `frames(20)` is thus a
    // third of a second of game time, however fast the test runs.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.step(kFrame);
            watcher.afterFrame(kFrame);
        }
    }
    std::string message() {
        rim::SceneObject* o = rt.find("Sayer");
        auto* c = o ? o->getComponent<quorvel::G_AddSetDebugLog>() : nullptr;
        return c ? c->message.Value() : "<none>";
    }
    // Frames until `done`, at most one second of game time; the frames it took.
    template <class F>
    int framesUntil(F&& done) {
        // Counts from 1, so success is always above 0 and the -1 of a timeout fails
        // `EXPECT_GT(..., 0)`. A condition that already holds still costs one frame.
        for (int i = 1; i <= 60; ++i) {
            frames(1);
            if (done()) return i;
        }
        return -1;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    apptest::TempDir tmp_;
    rim::LogCapture log;
    rim::Runtime rt;
    // Declared after `rt` because it is built from it; members are destroyed in reverse, so the
    // watcher goes first.
    app::SceneWatcher watcher{rt};
};

TEST_F(Watch, AnEditedSceneShowsItsNewValueWithinASecond) {
    frames(20);  // the watcher has looked once and knows the files
    EXPECT_EQ(message(), "one");
    rim::Scene* before = rt.activeScene();
    write("scenes/watched", sceneText("two"));
    EXPECT_GT(framesUntil([&] { return message() == "two"; }), 0) << log.joined();
    EXPECT_EQ(watcher.reloads(), 1);
    EXPECT_TRUE(watcher.faults().empty());
    EXPECT_EQ(rt.activeScene()->name(), "watched");
    EXPECT_NE(rt.activeScene(), before);
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

TEST_F(Watch, AnEditedAssetOfTheSceneIsReadAgain) {
    write("scenes/watched", R"({"objects": [{"id": "s", "name": "Sayer", "components": [
  {"type": "Quorvel.GetSet.G_AddSetDebugLog",
   "fields": {"message": {"useConstant": false, "variable": {"asset": "vars/text"}}}}]}]})");
    write("vars/text", R"({"type": "Quorvel.Variables.Var_String", "fields": {"Value": "a"}})");
    ASSERT_GT(framesUntil([&] { return message() == "a"; }), 0) << log.joined();
    frames(20);
    // The scene file is left alone here, so "bb" can only arrive through the asset file.
    write("vars/text", R"({"type": "Quorvel.Variables.Var_String", "fields": {"Value": "bb"}})");
    EXPECT_GT(framesUntil([&] { return message() == "bb"; }), 0) << log.joined();
}

TEST_F(Watch, ABrokenEditKeepsTheOldSceneAndSaysWhy) {
    frames(20);
    rim::SceneObject* sayer = rt.find("Sayer");
    ASSERT_NE(sayer, nullptr);
    write("scenes/watched", R"({"objects": [{"id": "say", "name": "Sayer", "components": [
  {"type": "Quorvel.GetSet.G_AddSetDebugLg"}]}]})");
    EXPECT_GT(framesUntil([&] { return !watcher.faults().empty(); }), 0);
    // Half a second more, in which a late reload would show, or the same fault would be listed a
    // second time.
    frames(30);
    // Comparing pointers shows that the object itself survived; a rebuilt scene could hold an
    // equal "Sayer" at another address.
    EXPECT_EQ(rt.find("Sayer"), sayer) << "the running scene was replaced";
    EXPECT_EQ(message(), "one");
    EXPECT_EQ(watcher.reloads(), 0);
    ASSERT_EQ(watcher.faults().size(), 1u);
    EXPECT_NE(
        watcher.faults()[0].find(
            "scenes/watched.json:2:12: object \"say\" \"Sayer\" (/objects/0/components/0/type)"),
        std::string::npos)
        << watcher.faults()[0];
    EXPECT_TRUE(log.contains(
        "watch: scenes/watched.json:2:12: object \"say\" \"Sayer\" (/objects/0/components/0/type)"))
        << log.joined();

    // Fixed again: the new scene loads and the faults are gone.
    write("scenes/watched", sceneText("three"));
    EXPECT_GT(framesUntil([&] { return message() == "three"; }), 0) << log.joined();
    EXPECT_TRUE(watcher.faults().empty());
}

}  // namespace
