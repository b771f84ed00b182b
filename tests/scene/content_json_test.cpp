// The content parser on its own: faults keep their places in long and deep documents, and
// files past the size limit are refused unread.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/core/scenes/content_json.h"

namespace rim {
namespace {

// Calls parseContentJson and readTextFile directly, with no scene or database around them. The
// parser gives a false result on a fault and appends to the caller's error list, while the reader
// fills in a text and a reason.
TEST(ContentJson, ADuplicateKeyDeepInALongArrayIsNamedByItsPointer) {
    std::string text = "{\"objects\": [";
    for (int i = 0; i < 5000; ++i)
        text += std::string(i ? "," : "") + "{\"id\": " + std::to_string(i) + "}";
    // The loop fills indices 0 to 4999, so this entry is /objects/5000. The pointer writes the
    // slash inside a/b as ~1, and the object with x twice is element 1 of its list.
    text += ", {\"id\": 1, \"fields\": {\"a/b\": [0, {\"x\": 1, \"x\": 2}]}}]}";
    std::vector<SceneFileError> errors;
    EXPECT_FALSE(parseContentJson(text, "big.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(std::string(errors[0].what()),
              "big.json: /objects/5000/fields/a~1b/1/x: the key \"x\" is given twice");
}

TEST(ContentJson, ParsedDocumentsKeepEveryValue) {
    std::vector<SceneFileError> errors;
    // The last number is the largest unsigned 64-bit value, which would lose digits if it went
    // through a signed integer or a double.
    auto doc = parseContentJson(
        R"({"a": [1, -2, 3.5, "t", true, null, {"b": []}], /* c */ "u": 18446744073709551615})",
        "f.json", errors);
    ASSERT_TRUE(doc) << (errors.empty() ? "" : errors[0].what());
    EXPECT_EQ(doc->dump(), R"({"a":[1,-2,3.5,"t",true,null,{"b":[]}],"u":18446744073709551615})");
}

TEST(ContentJson, SyntaxFaultsAndHugeNumbersGiveTheirLine) {
    std::vector<SceneFileError> errors;
    EXPECT_FALSE(parseContentJson("{\n  \"a\": 1e999\n}", "n.json", errors));
    EXPECT_FALSE(parseContentJson("{\n  \"a\": [1,\n}", "s.json", errors));
    // Both calls share one list, so the second must add to it and not clear it.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(std::string(errors[0].what()).find("n.json: line 2"), std::string::npos)
        << errors[0].what();
    EXPECT_NE(std::string(errors[0].what()).find("number overflow"), std::string::npos)
        << errors[0].what();
    EXPECT_NE(std::string(errors[1].what()).find("s.json: line 3"), std::string::npos)
        << errors[1].what();
}

TEST(ContentJson, FilesPastTheLimitAreRefusedUnread) {
    std::string dir = (std::filesystem::temp_directory_path() / "rim-json-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so dir holds the real folder name
    // afterwards.
    ASSERT_TRUE(mkdtemp(dir.data()));
    std::filesystem::path file = std::filesystem::path(dir) / "huge.json";
    std::ofstream(file) << "{}";
    // Sparse: no disk is spent on the size.
    std::filesystem::resize_file(file, kMaxContentFileBytes + 1);
    std::string text, why;
    EXPECT_FALSE(readTextFile(file, text, why));
    EXPECT_EQ(why, "is larger than 64 MiB");
    EXPECT_TRUE(text.empty());
    // Cutting the file back to two bytes leaves the {} written at first, so the same call succeeds
    // and the size alone was the cause.
    std::filesystem::resize_file(file, 2);
    EXPECT_TRUE(readTextFile(file, text, why)) << why;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rim
