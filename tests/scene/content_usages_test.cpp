// Where content files are referred to: `rimrush check --usages` and `--unused` stand on this.
#include "platform/core/scenes/content_usages.h"

#include "scene_test_support.h"

namespace scenetest {
namespace {

// A variable used by two scenes and a prefab, a prefab that refers to itself, an asset
// nothing uses, and a sound clip named by a plain string.
class Usages : public ::testing::Test {
protected:
    // Writes the whole content folder before scanning, because the index holds what the files said
    // at that moment. A test that writes another file scans again into an index of its own.
    void SetUp() override {
        content.write("build", R"({"scenes": ["scenes/one", "scenes/two"]})");
        content.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 1}})");
        content.write("vars/lonely", R"({"type": "Tests.IntVar"})");
        // The opening // comment must not count as a fault. The prefab field points back at this
        // same file, which the tests expect to be ignored as a use.
        content.write("prefabs/goal", R"(// a goal that counts
{"objects": [{"id": "g", "name": "Goal", "components": [
  {"type": "Tests.Probe", "fields": {"variable": {"asset": "vars/score"},
                                     "prefab": {"asset": "prefabs/goal"}}}]}]})");
        content.write("prefabs/unplaced", R"({"objects": [{"id": "u"}]})");
        content.write("scenes/one", R"({"objects": [
  {"id": "a", "name": "Scorer", "components": [
    {"type": "Tests.Counter", "fields": {"total": {"asset": "vars/score"}}}]},
  {"prefab": "prefabs/goal", "id": "left", "name": "Left goal"}]})");
        // The clip is named by a plain string and not by an asset reference, and the variable is
        // written with its .json ending; both must still be found.
        content.write("scenes/two", R"({"objects": [
  {"id": "b", "components": [
    {"type": "Tests.Probe", "fields": {"label": "sounds/horn.wav",
                                       "variable": {"asset": "vars/score.json"}}}]}]})");
        // std::ofstream does not create folders, so without this the clip would never be written.
        std::filesystem::create_directories(content.folder() / "sounds");
        std::ofstream(content.folder() / "sounds/horn.wav") << "RIFF";
        index = rim::ContentIndex::scan(content.root());
    }
    // Flattens each usage to "file: location: context", so a failed comparison prints readable
    // text.
    std::vector<std::string> lines(const std::vector<rim::ContentUsage>& us) {
        std::vector<std::string> out;
        for (const auto& u : us) out.push_back(u.file + ": " + u.location + ": " + u.context);
        return out;
    }
    TempContent content;
    rim::ContentIndex index;
};

TEST_F(Usages, AVariableIsFoundInEveryFileWithItsLocation) {
    EXPECT_TRUE(index.faults().empty());
    // The order is part of the check. An object is shown by its name where it has one and
    // otherwise by its id, as with "b" in scenes/two.
    EXPECT_EQ(lines(index.usagesOf("vars/score")),
              (std::vector<std::string>{
                  "prefabs/goal.json: /objects/0/components/0/fields/variable: object \"Goal\", "
                  "Tests.Probe",
                  "scenes/one.json: /objects/0/components/0/fields/total: object \"Scorer\", "
                  "Tests.Counter",
                  "scenes/two.json: /objects/0/components/0/fields/variable: object \"b\", "
                  "Tests.Probe",
              }));
    // The same with the file's extension.
    EXPECT_EQ(index.usagesOf("vars/score.json").size(), 3u);
}

TEST_F(Usages, PrefabsScenesAndClipsAreFoundToo) {
    EXPECT_EQ(
        lines(index.usagesOf("prefabs/goal")),
        (std::vector<std::string>{"scenes/one.json: /objects/1/prefab: object \"Left goal\""}))
        << "a prefab's reference to its own root is not a use";
    // The build list counts as a use of a scene. No object is involved there, so the context is
    // empty and the line ends after the colon.
    EXPECT_EQ(lines(index.usagesOf("scenes/two")),
              (std::vector<std::string>{"build.json: /scenes/1: "}));
    EXPECT_EQ(index.usagesOf("sounds/horn.wav").size(), 1u);
}

TEST_F(Usages, UnusedListsOnlyAssetsAndPrefabsNothingRefersTo) {
    std::vector<std::string> unused;
    for (const auto& f : index.unused()) unused.push_back(f.logical);
    // prefabs/goal stays off this list because scenes/one places it; its reference to itself would
    // not be enough.
    EXPECT_EQ(unused, (std::vector<std::string>{"prefabs/unplaced", "vars/lonely"}));
    ASSERT_NE(index.findFile("vars/lonely"), nullptr);
    EXPECT_EQ(index.findFile("vars/lonely")->type, "Tests.IntVar");
}

TEST_F(Usages, AFileThatDoesNotParseIsNamedAndTheRestStillCount) {
    content.write("scenes/broken", R"({"objects": [ {"id": )");
    rim::ContentIndex again = rim::ContentIndex::scan(content.root());
    // The text stops inside its first entry, so it gives one fault, and the three uses in the
    // sound files are still counted.
    ASSERT_EQ(again.faults().size(), 1u);
    EXPECT_NE(std::string(again.faults()[0].what()).find("scenes/broken.json"), std::string::npos);
    EXPECT_EQ(again.usagesOf("vars/score").size(), 3u);
}

TEST_F(Usages, TheClosureOfASceneHoldsWhatItUsesThroughOthers) {
    // The scene itself comes first. vars/score is reached twice, from the scene's counter and
    // through prefabs/goal, yet is listed once, and the prefab's reference to itself does not make
    // the walk run on.
    EXPECT_EQ(rim::ContentIndex::closure(content.root(), "scenes/one"),
              (std::vector<std::string>{"scenes/one", "vars/score", "prefabs/goal"}));
}

}  // namespace
}  // namespace scenetest
