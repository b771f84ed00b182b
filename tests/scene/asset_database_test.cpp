/*
 * Checks how data assets are read from JSON files, kept by content path and shared between their
 * users. The sharing cases load through one database and compare pointers, so identity matters as
 * much as the values. The failure cases pass an error list and look at the file, the location or
 * the message of each fault. The last case stands apart from the fixture: it installs a database
 * with no content root into a runtime of its own.
 */
#include "scene_test_support.h"

namespace scenetest {
namespace {

class Assets : public SceneTest {};

TEST_F(Assets, LoadedOnceByPathAndShared) {
    content.write("vars/score", R"({"type": "Tests.IntVar", "fields": {"Value": 42}})");
    IntVar* a = db.load<IntVar>("vars/score");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Value, 42);
    EXPECT_EQ(a->path(), "vars/score");
    EXPECT_EQ(a->name(), "score");
    EXPECT_EQ(a->loadedCalls, 1);
    // The ".json" suffix is not part of the key. Both spellings lead to the one cached object;
    // with an entry for each spelling the count at the end would be 2.
    EXPECT_EQ(db.load<IntVar>("vars/score.json"), a);
    EXPECT_EQ(db.find("vars/score"), a);
    EXPECT_EQ(db.pathOf(*a), "vars/score");
    a->Value = 7;  // a written value stays: the asset is not read again
    EXPECT_EQ(db.load<IntVar>("vars/score")->Value, 7);
    EXPECT_EQ(a->loadedCalls, 1);
    EXPECT_EQ(db.assetCount(), 1u);
}

TEST_F(Assets, AssetsMayReferToEachOtherAndToPrefabs) {
    content.write("links/a",
                  R"({"type": "Tests.AssetLink", "fields": {"other": {"asset": "links/b"}}})");
    content.write("links/b",
                  R"({"type": "Tests.AssetLink", "fields": {"other": {"asset": "links/a"},
                                                                       "prefab": {"asset": "prefabs/p"}}})");
    content.write("prefabs/p", R"({"objects": [{"id": "p", "name": "P"}]})");
    auto* a = db.load<AssetLink>("links/a");
    ASSERT_NE(a, nullptr);
    // find does not read files, so a result here means that loading links/a brought in links/b as
    // well.
    auto* b = db.find("links/b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->other.get(), b);
    // The files refer to each other, and the load still ends with one object for each: the link
    // back gives the same a that was asked for.
    EXPECT_EQ(static_cast<AssetLink*>(b)->other.get(), a);
    EXPECT_EQ(static_cast<AssetLink*>(b)->prefab.get(), db.findPrefab("prefabs/p"));
}

TEST_F(Assets, AFailedLoadLeavesNothingAndCanBeRetriedOnceFixed) {
    content.write("links/a",
                  R"({"type": "Tests.AssetLink", "fields": {"other": {"asset": "vars/bad"}}})");
    // 1.5 does not fit an int field. The fault is reported against this file although links/a was
    // asked for, and links/a is refused along with it.
    content.write("vars/bad", R"({"type": "Tests.IntVar", "fields": {"Value": 1.5}})");
    std::vector<rim::SceneFileError> errors;
    EXPECT_EQ(db.load("links/a", &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u) << describe(errors);
    EXPECT_EQ(errors[0].file(), "vars/bad.json");
    EXPECT_EQ(errors[0].location(), "/fields/Value");
    EXPECT_EQ(db.assetCount(), 0u);
    content.write("vars/bad", R"({"type": "Tests.IntVar", "fields": {"Value": 2}})");
    // The list still holds the earlier fault here, so the next check passes only if a load also
    // clears the list it is given.
    EXPECT_NE(db.load("links/a", &errors), nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(db.assetCount(), 2u);
}

TEST_F(Assets, RefusedLoadsSayWhy) {
    content.write("vars/score", R"({"type": "Tests.IntVar"})");
    content.write("prefabs/p", R"({"objects": [{"id": "p"}]})");
    struct Case {
        const char* path;
        const char* message;
    } cases[] = {
        {"vars/none", "content/vars/none.json does not exist"},
        {"../etc/passwd", "leads outside content/"},
        {"prefabs/p", "is not a data asset"},
    };
    for (const Case& c : cases) {
        std::vector<rim::SceneFileError> errors;
        EXPECT_EQ(db.load(c.path, &errors), nullptr) << c.path;
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_NE(errors[0].message().find(c.message), std::string::npos) << errors[0].what();
    }
    std::vector<rim::SceneFileError> errors;
    // The file itself is sound; it is the type asked for that does not match.
    EXPECT_EQ(db.load<AssetLink>("vars/score", &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message().find("expected a AssetLink asset; it is a IntVar"),
              std::string::npos);
    // Without a list, faults go to the log.
    EXPECT_EQ(db.load("vars/none"), nullptr);
    EXPECT_TRUE(log.contains("vars/none")) << log.joined();
}

TEST(AssetDatabaseWithoutContent, RefusesWithAClearReason) {
    rim::LogCapture log;
    rim::Runtime rt;
    // Without a root there is no folder to look in, so the fault names that instead of a missing
    // file.
    rim::AssetDatabase& db = rim::AssetDatabase::install(rt, std::nullopt);
    std::vector<rim::SceneFileError> errors;
    EXPECT_EQ(db.load("vars/score", &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message().find("no content folder"), std::string::npos);
}

}  // namespace
}  // namespace scenetest
