// `check` warns about wiring that can do nothing, and --strict makes the warnings faults.
#include <gtest/gtest.h>

#include <filesystem>

#include "app_test_support.h"

namespace {

// Go calls Timer and Less when it starts. Timer sets no fields, so its trigger selector keeps its
// default, while Less is the same kind of bare target that must stay unreported. Forgotten and
// Shown later are both inactive, but Shower's list refers to the second. References use ids,
// whereas the warnings print names, which is why the two differ here.
const char* kSilentScene = R"({"objects": [
  {"id": "go", "name": "Go", "components": [
    {"type": "Quorvel.Events.G_AddOnStart", "fields": {"delayTime": 0, "targetEvents": [
      {"target": {"ref": "timer", "component": "Quorvel.GetSet.G_AddSetTimer"}, "op": "OnTriggerActivateTimer"},
      {"target": {"ref": "less", "component": "Quorvel.Conditions.G_AddConditionFloat"}, "op": "OnTriggerCheckFloat"}]}}]},
  {"id": "timer", "name": "Timer", "components": [{"type": "Quorvel.GetSet.G_AddSetTimer"}]},
  {"id": "less", "name": "Less", "components": [{"type": "Quorvel.Conditions.G_AddConditionFloat"}]},
  {"id": "forgotten", "name": "Forgotten", "active": false},
  {"id": "shown", "name": "Shown later", "active": false},
  {"id": "show", "name": "Shower", "components": [{"type": "Quorvel.GetSet.G_AddSetActive",
    "fields": {"selectActivateType": "ActivateAll", "targetObjectList": [{"ref": "shown"}]}}]}
]})";

// Checks one small scene twice, plain and strict, so that the exit code is the only thing expected
// to change: 0 with warnings, then 1.
TEST(CheckWarnings, SilentWiringIsNamedAndStrictMakesItAFault) {
    apptest::TempDir tmp;
    const std::filesystem::path content = tmp / "content";
    // The temporary folder becomes a content folder of its own, with a build list naming the one
    // scene, and is handed to both runs in place of the default.
    apptest::writeFile(content / "build.json", R"({"scenes": ["scenes/silent"]})");
    apptest::writeFile(content / "scenes" / "silent.json", kSilentScene);
    const std::string file = apptest::quoted((content / "scenes" / "silent.json").string());

    apptest::Result r = apptest::run(apptest::rimrush("check " + file, content.string()), tmp);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    // The timer's trigger selector is Nothing; a float condition's 0 is a comparison, and
    // an inactive object named by an activation list can be switched on: no warnings there.
    EXPECT_NE(r.out.find("object \"Timer\" G_AddSetTimer is called by \"Go\" G_AddOnStart but its "
                         "selectTriggerEvent is Nothing, so the call does nothing"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("object \"Forgotten\" is inactive and nothing in the scene refers to it"),
              std::string::npos)
        << r.out;
    // The quotes are part of the search, so only the object's printed name matches.
    EXPECT_EQ(r.out.find("\"Less\""), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Shown later"), std::string::npos) << r.out;
    // The exact count also catches a warning about some other object that the searches above would
    // not notice.
    EXPECT_NE(r.out.find("1 file(s) checked, no faults, 2 warning(s)"), std::string::npos) << r.out;

    apptest::Result strict =
        apptest::run(apptest::rimrush("check --strict " + file, content.string()), tmp);
    EXPECT_EQ(strict.code, 1) << strict.out;
}

// Runs the strict check over the real content, so a scene or prefab that gains a silent call or a
// forgotten inactive object fails here.
TEST(CheckWarnings, TheShippedScenesWireNothingSilent) {
    apptest::TempDir tmp;
    std::string files;
    // Only files directly in the two folders are gathered; the iterator does not go into
    // subfolders. Each path is quoted and led by a space, so the list can follow the flag as it
    // is.
    for (const char* folder : {"scenes", "prefabs"})
        for (const auto& e : std::filesystem::directory_iterator(
                 std::filesystem::path(RIMRUSH_CONTENT_DIR) / folder))
            if (e.path().extension() == ".json") files += " " + apptest::quoted(e.path().string());
    apptest::Result r = apptest::run(apptest::rimrush("check --strict" + files), tmp);
    EXPECT_EQ(r.code, 0) << r.out;
    // The word must be missing from the whole output, the summary line included.
    EXPECT_EQ(r.out.find("warning"), std::string::npos) << r.out;
}

}  // namespace
