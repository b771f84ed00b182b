/*
 * Checks how a list of arguments becomes an app::CommandLine, or else an exit code and a message
 * on stderr. Most tests call the parser inside the test process through one helper, which adds the
 * program name and captures both output streams. A table of refused command lines expects code 2
 * and a given piece of text in the message. The last test runs the program itself, because what it
 * judges is the state of the disk after a refusal.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app_test_support.h"

namespace {

struct Parsed {
    std::optional<app::CommandLine> cl;
    // Starts at a value no test expects, so a check for 2 cannot pass unless the parser wrote the
    // code.
    int code = -1;
    std::string err;
};

Parsed parse(std::vector<std::string> args) {
    // The name goes in before any pointer is taken, since inserting moves the strings and would
    // leave earlier pointers dangling.
    args.insert(args.begin(), "rimrush");
    std::vector<const char*> argv;
    // These pointers borrow the text held in args, which must stay unchanged until the parser
    // returns. There is no null at the end, so the parser has to rely on the count.
    for (const auto& a : args) argv.push_back(a.c_str());
    Parsed p;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    p.cl = app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), p.code);
    // The text is dropped, but the capture must still be ended: GoogleTest allows one capture per
    // stream at a time, and the next call would abort.
    testing::internal::GetCapturedStdout();
    p.err = testing::internal::GetCapturedStderr();
    return p;
}

struct BadCase {
    std::vector<std::string> args;
    std::string names;  // what the message must name
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (const std::string& a : c.args) *os << a << ' ';
}

class BadCommandLine : public testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, ExitsTwoNamingTheCulprit) {
    const BadCase& c = GetParam();
    Parsed p = parse(c.args);
    EXPECT_FALSE(p.cl.has_value());
    EXPECT_EQ(p.code, 2);
    EXPECT_NE(p.err.find(c.names), std::string::npos) << p.err;
}

// Several rows sit just past a limit: 4294967296 is 2^32, one more than an unsigned 32-bit seed
// can hold, 2147483648 is 2^31, one more than the largest signed int, and 1e39 is beyond the
// largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Flags, BadCommandLine,
    testing::Values(
        BadCase{{"play", "--bogus"}, "--bogus"}, BadCase{{"nosuchcommand"}, "nosuchcommand"},
        BadCase{{"play", "--width", "abc"}, "--width: 'abc' is not a whole number"},
        BadCase{{"play", "--width", "12"}, "--width: '12' is out of range"},
        BadCase{{"play", "--height", "1.5"}, "--height"},
        BadCase{{"play", "--frames", "0"}, "--frames"}, BadCase{{"play", "--frames"}, "--frames"},
        BadCase{{"play", "--screenshot", "/no/such/folder/shot.png"}, "--screenshot"},
        BadCase{{"play", "--seed", "-1"}, "--seed"}, BadCase{{"run"}, "--headless"},
        BadCase{{"run", "--bogus"}, "--bogus"},
        BadCase{{"run", "--headless", "--levels", "0"}, "--levels"},
        BadCase{{"run", "--headless", "--levels", "many"},
                "--levels: 'many' is not a whole number"},
        BadCase{{"run", "--headless", "--max-seconds", "-2"}, "--max-seconds"},
        BadCase{{"run", "--headless", "--max-seconds", "soon"}, "--max-seconds"},
        BadCase{{"run", "--headless", "--seed", "4294967296"}, "--seed"},
        BadCase{{"run", "--headless", "--script", "/no/such/script.txt"}, "--script"},
        BadCase{{"run", "--headless", "--trace", "/no/such/folder/t.jsonl"}, "--trace"},
        BadCase{{"run", "--headless", "--data-dir", "/etc/hostname"}, "--data-dir"},
        BadCase{{"prefs"}, "prefs"},
        BadCase{{"prefs", "set", "Money", "int", "abc"}, "VALUE: 'abc' is not a 32-bit integer"},
        BadCase{{"prefs", "set", "Money", "int", "2147483648"}, "VALUE"},
        BadCase{{"prefs", "set", "Money", "int", "1.5"}, "VALUE"},
        BadCase{{"prefs", "set", "Money", "float", "nan"}, "VALUE"},
        BadCase{{"prefs", "set", "Money", "float", "1e39"}, "VALUE"},
        BadCase{{"prefs", "set", "Money", "bool", "1"}, "TYPE"}, BadCase{{"prefs", "get"}, "KEY"},
        BadCase{{"check"}, "FILE"}),
    [](const testing::TestParamInfo<BadCase>& info) {
        // "7_play_width_abc": the case's place and its words, as a name tests can carry.
        std::string name = std::to_string(info.index);
        // Each word gets an underscore in front and each character that is no letter or digit
        // becomes one too, so the row {"play", "--width", "abc"} at index 2 is named
        // "2_play___width_abc".
        for (const std::string& a : info.param.args) {
            name += '_';
            for (char c : a) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        // Cutting the end is harmless to uniqueness, which GoogleTest demands of these names,
        // because the index stands at the front.
        return name.substr(0, 60);
    });

TEST(CommandLine, ReadsEveryRunOption) {
    apptest::TempDir tmp;
    // The file must exist, since a script path that cannot be found is refused during parsing.
    apptest::writeFile(tmp / "s.txt", "quit\n");
    std::string script = (tmp / "s.txt").string();
    Parsed p = parse({"run", "--headless", "--levels", "3", "--autoplay", "--random-swipes",
                      "--seed", "4294967295", "--max-seconds", "2.5", "--stats", "--script", script,
                      "--scene", "level02"});
    // Stops here on a refusal, because the lines below dereference the optional.
    ASSERT_TRUE(p.cl) << p.err;
    EXPECT_EQ(p.cl->command, app::Command::Run);
    EXPECT_EQ(p.cl->run.levels, 3);
    EXPECT_TRUE(p.cl->run.autoplay);
    EXPECT_TRUE(p.cl->run.randomSwipes);
    // The largest seed that fits, 2^32 - 1; the table above refuses the next number.
    EXPECT_EQ(p.cl->run.seed, 4294967295u);
    EXPECT_DOUBLE_EQ(p.cl->run.maxSeconds, 2.5);
    EXPECT_TRUE(p.cl->run.stats);
    EXPECT_EQ(p.cl->run.script, script);
    EXPECT_EQ(p.cl->run.scene, "level02");
}

TEST(CommandLine, PlayIsTheDefaultAndPrefsTakeTheFolderAfterTheAction) {
    Parsed none = parse({});
    ASSERT_TRUE(none.cl);
    EXPECT_EQ(none.cl->command, app::Command::Play);
    EXPECT_EQ(none.cl->play.width, 540);
    EXPECT_EQ(none.cl->play.height, 960);
    EXPECT_FALSE(none.cl->play.autoplay);
    EXPECT_FALSE(none.cl->play.fixedStep);

    Parsed demo = parse({"play", "--autoplay", "--fixed-step", "--frames", "10"});
    ASSERT_TRUE(demo.cl) << demo.err;
    EXPECT_TRUE(demo.cl->play.autoplay);
    EXPECT_TRUE(demo.cl->play.fixedStep);
    EXPECT_EQ(demo.cl->play.frames, 10);

    // The value "-5" starts with a dash and must still be read as a value, while the --data-dir
    // behind it must be read as an option.
    Parsed p = parse({"prefs", "set", "Money", "int", "-5", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(p.cl) << p.err;
    EXPECT_EQ(p.cl->prefs.action, "set");
    EXPECT_EQ(p.cl->prefs.value, "-5");
    EXPECT_EQ(p.cl->prefs.dataDir, "/tmp/x");
}

// A refused value stops before anything is made: no data folder, no preferences file.
TEST(CommandLine, ABadValueWritesNothing) {
    apptest::TempDir tmp;
    std::string data = (tmp / "data").string();
    for (const std::string& args : {"run --headless --levels 0 --data-dir " + data,
                                    "run --headless --scene nosuchscene --data-dir " + data,
                                    "prefs --data-dir " + data + " set Money int abc",
                                    "play --frames 0 --data-dir " + data}) {
        // The rounds share one data path, so a folder made by one round would also fail the rounds
        // after it.
        apptest::Result r = apptest::run(apptest::rimrush(args), tmp);
        EXPECT_EQ(r.code, 2) << args << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << args;
        EXPECT_FALSE(std::filesystem::exists(data)) << args;
    }
}

}  // namespace
