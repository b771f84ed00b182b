// Faults of content files are placed by line, column and object, beside the JSON pointer.
#include <gtest/gtest.h>

#include "platform/core/scenes/fault_place.h"
#include "scene_test_support.h"

namespace scenetest {
namespace {

// Checks how a JSON pointer is turned into a line and column, first with JsonPositions on plain
// text and then with placeFault, which reads the content file and adds the object's id and name.
// Lines and columns count from 1, and comments and escapes count as text.
TEST(JsonPositions, EveryValueByPointerThroughCommentsAndEscapes) {
    const std::string text =
        "// a scene\n"
        "{\n"
        "  \"objects\": [\n"
        "    /* the first */ {\"id\": \"a\", \"name\": \"A \\\"one\\\"\"},\n"
        "    {\"id\": \"b\", \"a/b~c\": [1, {\"x\": true}]}\n"
        "  ]\n"
        "}\n";
    rim::JsonPositions p(text);
    struct Case {
        const char* pointer;
        size_t line, column;
    };
    for (const Case& c : {Case{"/", 2, 1}, Case{"/objects", 3, 14}, Case{"/objects/0", 4, 21},
                          Case{"/objects/0/id", 4, 28}, Case{"/objects/1/a~1b~0c/1/x", 5, 36},
                          Case{"/objects/1/missing/deeper", 5, 5}}) {
        size_t line = 0, column = 0;
        ASSERT_TRUE(p.find(c.pointer, line, column)) << c.pointer;
        EXPECT_EQ(line, c.line) << c.pointer;
        EXPECT_EQ(column, c.column) << c.pointer;
    }
    std::string name;
    ASSERT_TRUE(p.stringAt("/objects/0/name", name));
    EXPECT_EQ(name, "A \"one\"");
    EXPECT_FALSE(p.stringAt("/objects/1/a~1b~0c", name));  // not a string
}

TEST(JsonPositions, MalformedTextKeepsWhatWasFound) {
    rim::JsonPositions p("{\"objects\": [{\"id\": \"a\"}, {\"id\": ");
    size_t line = 0, column = 0;
    EXPECT_TRUE(p.find("/objects/0/id", line, column));
    EXPECT_EQ(column, 21u);
}

TEST_F(SceneTest, AFaultNamesItsLineColumnAndObject) {
    content.write(
        "scenes/placed",
        "{\"objects\": [\n  {\"id\": \"a\"},\n  {\"id\": \"counter\", \"name\": \"Tap counter\",\n"
        "   \"components\": [{\"type\": \"Tests.Countr\"}]}\n]}");
    // placeFault gets a name relative to the content folder, so the folder must be set before it
    // can open the file.
    rim::setFaultContentFolder(content.folder());
    const std::string placed =
        rim::placeFault("scenes/placed.json", "/objects/1/components/0/type");
    EXPECT_EQ(placed,
              "scenes/placed.json:4:28: object \"counter\" \"Tap counter\" "
              "(/objects/1/components/0/type)");
    // A file that cannot be read is left as it was.
    EXPECT_EQ(rim::placeFault("scenes/none.json", "/objects/0"), "");
}

}  // namespace
}  // namespace scenetest
