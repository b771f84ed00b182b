// `rimrush check --usages ASSET` and `rimrush check --unused` over a small content folder.
#include <gtest/gtest.h>

#include "app_test_support.h"

namespace {

// Writes five files: the build list, two variables and two scenes. Both scenes refer to vars/score
// from the same place, and nothing refers to vars/lonely.
class UsageCommands : public testing::Test {
protected:
    void SetUp() override {
        write("build", R"({"scenes": ["scenes/one", "scenes/two"]})");
        write("vars/score", R"({"type": "Quorvel.Variables.Var_Integer", "fields": {"Value": 0}})");
        write("vars/lonely", R"({"type": "Quorvel.Variables.Var_Float"})");
        for (const char* s : {"one", "two"})
            write(std::string("scenes/") + s, R"({"objects": [{"id": "c", "name": "Counter",
  "components": [{"type": "Quorvel.GetSet.G_AddSetCounterInteger",
                  "fields": {"targetVariable": {"asset": "vars/score"}}}]}]})");
    }
    void write(const std::string& path, const std::string& text) {
        apptest::writeFile(tmp_ / "content" / (path + ".json"), text);
    }
    // Hands the content folder to the program, so assets are named relative to it and without
    // ".json".
    apptest::Result check(const std::string& args) {
        return apptest::run(apptest::rimrush("check " + args, (tmp_ / "content").string()), tmp_);
    }
    apptest::TempDir tmp_;
};

TEST_F(UsageCommands, UsagesListEveryFileAndLocation) {
    apptest::Result r = check("--usages vars/score");
    ASSERT_EQ(r.code, 0) << r.err;
    // The two scenes have the same text, so one location string serves for both lines.
    const std::string at =
        ": /objects/0/components/0/fields/targetVariable: object \"Counter\", "
        "Quorvel.GetSet.G_AddSetCounterInteger\n";
    // Full equality also fixes the order: files by name, then the total.
    EXPECT_EQ(r.out, "scenes/one.json" + at + "scenes/two.json" + at +
                         "vars/score (Quorvel.Variables.Var_Integer): 2 usage(s) in 2 file(s)\n");
}

TEST_F(UsageCommands, UnusedNamesTheAssetNothingRefersTo) {
    apptest::Result r = check("--unused");
    ASSERT_EQ(r.code, 0) << r.err;
    // The scenes count as used through the build list, and the build list itself is not reported,
    // which leaves one of the five files.
    EXPECT_EQ(r.out,
              "vars/lonely.json: data asset Quorvel.Variables.Var_Float\n"
              "1 unused of 5 file(s)\n");
}

TEST_F(UsageCommands, AnAssetThatDoesNotExistIsRefused) {
    // The beginning of an existing name, so a partial match must not be accepted.
    apptest::Result r = check("--usages vars/scor");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("--usages vars/scor: no such file"), std::string::npos) << r.err;
    EXPECT_EQ(check("").code, 2);  // neither files nor a listing asked for
}

}  // namespace
