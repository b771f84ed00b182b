/*
 * Runs the content checker over sound and faulty scenes, assets, prefabs and a build list, and
 * compares the number of faults for each file. The exact counts show that checking goes on past
 * the first fault.
 */
#include "platform/core/scenes/content_check.h"
#include "scene_test_support.h"

namespace scenetest {
namespace {

TEST(ContentCheck, TellsFileKindsApartAndReportsEveryFault) {
    TempContent content;
    rim::ContentRoot root = content.root();
    content.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 3}})");
    // Two faults: text given for an int, and a field the type does not have.
    content.write("vars/bad", R"({"type": "Tests.IntVar", "fields": {"Value": "x", "Other": 1}})");
    content.write("scenes/good", R"({"objects": [{"components": [{"type": "Tests.Counter",
        "fields": {"total": {"asset": "vars/score"}}}]}]})");
    // Three faults, one per entry: layer 40 is above 31, no object has the id "x", and "Nope" is
    // no known type.
    content.write(
        "scenes/bad",
        R"({"objects": [{"layer": 40}, {"parent": "x"}, {"components": [{"type": "Nope"}]}]})");
    content.write("prefabs/two", R"({"objects": [{"id": "a"}, {"id": "b"}]})");
    content.write("build", R"({"scenes": ["scenes/good", "scenes/none"]})");
    content.write("other", R"({"hello": 1})");

    struct Case {
        // Either a content path or the full name of a file on disk.
        std::string file;
        size_t faults;
    } cases[] = {
        {"scenes/good", 0}, {(content.folder() / "scenes" / "good.json").string(), 0},
        {"vars/score", 0},  {"scenes/bad", 3},
        {"vars/bad", 2},    {"prefabs/two", 1},
        {"build", 1},       {"other", 1},
        {"scenes/none", 1}, {(content.outside() / "x.json").string(), 1},
    };
    // The file has to exist before the loop, so that its one fault cannot come from its absence.
    std::ofstream(content.outside() / "x.json") << "{}";
    for (const Case& c : cases) {
        auto errors = rim::checkContentFile(root, c.file);
        EXPECT_EQ(errors.size(), c.faults) << c.file << "\n" << describe(errors);
    }
    // Nothing stays loaded anywhere.
    EXPECT_EQ(rim::Object::liveCount(), 0u);
}

}  // namespace
}  // namespace scenetest
