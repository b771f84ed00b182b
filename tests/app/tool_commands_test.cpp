/*
 * Checks the `prefs` and `check` commands at two levels. The fixtures call `runPrefs` and
 * `runCheck` in this process and capture what they print, while the binary tests start the built
 * program, which adds argument parsing and real process exits. Files live in a temporary folder
 * for each test, and successive calls within a test build on what earlier ones left there. The
 * exit codes expected are 0 for success, 1 for an absent key or a faulty file, and 2 for a value
 * that cannot be parsed.
 */
#include "app/tool_commands.h"

#include <gtest/gtest.h>

#include "app_test_support.h"

namespace {

struct Output {
    int code;
    std::string out, err;
};

class PrefsCommand : public testing::Test {
protected:
    // Options are built afresh for each call and only the data folder stays the same, so a test
    // reads back through it what an earlier call stored.
    Output prefs(const std::string& action, const std::string& key = "",
                 const std::string& type = "", const std::string& value = "") {
        app::PrefsOptions o;
        o.dataDir = (tmp_ / "data").string();
        o.action = action;
        o.key = key;
        o.type = type;
        o.value = value;
        // GoogleTest allows one open capture per stream, so both must be fetched again before this
        // returns, or the next call could not start its own.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = app::runPrefs(o);
        std::string out = testing::internal::GetCapturedStdout();
        return {code, out, testing::internal::GetCapturedStderr()};
    }
    apptest::TempDir tmp_;
};

TEST_F(PrefsCommand, ValuesRoundTripThroughSetGetListDeleteAndClear) {
    EXPECT_EQ(prefs("set", "Money", "float", "1234.5").code, 0);
    // The lowest 32-bit int, so a parser that reads the digits first and negates afterwards would
    // overflow.
    EXPECT_EQ(prefs("set", "Score", "int", "-2147483648").code, 0);
    EXPECT_EQ(prefs("set", "Name", "text", "Rim Rusher \"1\"").code, 0);

    // 1234.5 has an exact binary form, so the text comes back without rounding digits.
    EXPECT_EQ(prefs("get", "Money").out, "1234.5\n");
    EXPECT_EQ(prefs("get", "Score").out, "-2147483648\n");
    EXPECT_EQ(prefs("get", "Name").out, "Rim Rusher \"1\"\n");

    Output list = prefs("list");
    EXPECT_EQ(list.code, 0);
    // The rows are sorted by key, not by time of writing: Score was stored before Name but is
    // listed after it. Tabs part the columns, and quotes inside a text are printed as they are.
    EXPECT_EQ(list.out,
              "Money\tfloat\t1234.5\n"
              "Name\ttext\tRim Rusher \"1\"\n"
              "Score\tint\t-2147483648\n");

    // A key keeps one type: storing an int replaces the float.
    EXPECT_EQ(prefs("set", "Money", "int", "7").code, 0);
    EXPECT_NE(prefs("list").out.find("Money\tint\t7\n"), std::string::npos);

    EXPECT_EQ(prefs("delete", "Name").code, 0);
    Output gone = prefs("get", "Name");
    EXPECT_EQ(gone.code, 1);
    EXPECT_NE(gone.err.find("Name"), std::string::npos);
    // Deleting an absent key is an error too, not a silent success.
    EXPECT_EQ(prefs("delete", "Name").code, 1);

    EXPECT_EQ(prefs("clear").code, 0);
    EXPECT_EQ(prefs("list").out, "");
}

TEST_F(PrefsCommand, ReadingAnEmptyFolderCreatesNothing) {
    EXPECT_EQ(prefs("list").out, "");
    EXPECT_EQ(prefs("get", "Money").code, 1);
    // Checked after both reads, so neither `list` nor a failed `get` may create the database.
    EXPECT_FALSE(std::filesystem::exists(tmp_ / "data" / "prefs.db"));
}

// The binary end to end: exit codes and a value that persists between runs.
TEST(PrefsBinary, PersistsBetweenRuns) {
    apptest::TempDir tmp;
    std::string data = apptest::quoted((tmp / "data").string());
    EXPECT_EQ(
        apptest::run(apptest::rimrush("prefs --data-dir " + data + " set Money float 99.5"), tmp)
            .code,
        0);
    // A new process, so the value has to come from disk. The option stands after the action here
    // and before it in the write above; both places must parse.
    apptest::Result get = apptest::run(apptest::rimrush("prefs get Money --data-dir " + data), tmp);
    EXPECT_EQ(get.code, 0) << get.err;
    EXPECT_EQ(get.out, "99.5\n");
    // "12x" starts like a number; it must be refused whole, not stored as 12.
    apptest::Result bad =
        apptest::run(apptest::rimrush("prefs --data-dir " + data + " set Money int 12x"), tmp);
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("VALUE"), std::string::npos) << bad.err;
    // The refused write left the stored value alone.
    EXPECT_EQ(apptest::run(apptest::rimrush("prefs --data-dir " + data + " get Money"), tmp).out,
              "99.5\n");
}

class CheckCommand : public testing::Test {
protected:
    void SetUp() override {
        apptest::writeFile(tmp_ / "content/build.json", R"({"scenes": ["scenes/good"]})");
        apptest::writeFile(tmp_ / "content/scenes/good.json", R"({"objects": [
            {"id": "cam", "name": "Main Camera", "components": [{"type": "Camera"}]}]})");
        // Two independent faults, an unknown type in component 0 and a text where component 1
        // needs a number. The indexes reappear in the JSON locations the tests look for.
        apptest::writeFile(tmp_ / "content/scenes/bad.json", R"({"objects": [
            {"id": "a", "name": "A", "components": [
                {"type": "NoSuchComponent"},
                {"type": "Camera", "fields": {"fieldOfView": "wide"}}]}]})");
        // Cut off inside the array, so it fails as JSON before any object can be looked at.
        apptest::writeFile(tmp_ / "content/scenes/broken.json", "{\"objects\": [");
    }
    // Takes paths relative to the temporary folder. Only stdout is captured, so `err` is always
    // empty here.
    Output check(std::vector<std::string> files) {
        app::CheckOptions o;
        for (auto& f : files) o.files.push_back((tmp_ / f).string());
        testing::internal::CaptureStdout();
        int code = app::runCheck(o);
        return {code, testing::internal::GetCapturedStdout(), ""};
    }
    apptest::TempDir tmp_;
};

TEST_F(CheckCommand, ASoundFilePasses) {
    Output r = check({"content/scenes/good.json"});
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(CheckCommand, EveryFaultIsPrintedWithItsFileAndJsonLocation) {
    // Both faults must come out of one run: the first may not end the check, and the sound file
    // passed beside it may not be mentioned.
    Output r = check({"content/scenes/good.json", "content/scenes/bad.json"});
    EXPECT_EQ(r.code, 1);
    // Placed by line, column and object, beside the JSON location.
    EXPECT_NE(r.out.find("scenes/bad.json:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("(/objects/0/components/0/type): "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("NoSuchComponent"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("(/objects/0/components/1/fields/fieldOfView): "), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("good.json"), std::string::npos) << r.out;
}

TEST_F(CheckCommand, UnreadableAndMissingFilesAreFaults) {
    Output broken = check({"content/scenes/broken.json"});
    EXPECT_EQ(broken.code, 1);
    EXPECT_NE(broken.out.find("broken.json"), std::string::npos) << broken.out;
    Output missing = check({"content/scenes/nothing.json"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.out.find("nothing.json"), std::string::npos) << missing.out;
}

TEST(CheckBinary, TheShippedContentIsSound) {
    apptest::TempDir tmp;
    std::string files;
    // Scenes, prefabs, assets and the build list; the project settings file is none of these.
    for (const auto& e : std::filesystem::recursive_directory_iterator(RIMRUSH_CONTENT_DIR))
        if (e.path().extension() == ".json" && e.path().filename() != "project.json")
            files += " " + apptest::quoted(e.path().string());
    // Each path was added with a leading space, so the list follows "check" directly. All files go
    // into a single run, and any fault in one of them makes the exit code non-zero.
    apptest::Result r = apptest::run(apptest::rimrush("check" + files), tmp);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
}

}  // namespace
