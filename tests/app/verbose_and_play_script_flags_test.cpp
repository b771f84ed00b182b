/*
 * Checks the command-line flags for scripts and verbose output. The first test calls the parser in
 * this process and inspects the options it returns; the second starts the program to see that a
 * faulty script ends it with code 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app_test_support.h"

namespace {

// Takes `args` by value to put the program name in front. That must happen before the loop, since
// `argv` points into these strings and an insert may move them.
std::optional<app::CommandLine> parse(std::vector<std::string> args, int& code, std::string& err) {
    args.insert(args.begin(), "rimrush");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    testing::internal::CaptureStderr();
    auto cl = app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), code);
    err = testing::internal::GetCapturedStderr();
    return cl;
}

// `play` takes a script as `run` does; both are quiet unless --verbose.
TEST(CommandLineFlags, PlayTakesAScriptAndBothTakeVerbose) {
    apptest::TempDir tmp;
    apptest::writeFile(tmp / "s.txt", "quit\n");
    std::string script = (tmp / "s.txt").string();
    int code = -1;
    std::string err;
    auto play = parse({"play", "--script", script, "--verbose"}, code, err);
    ASSERT_TRUE(play) << err;
    EXPECT_EQ(play->play.script, script);
    EXPECT_TRUE(play->play.verbose);
    auto quiet = parse({"run", "--headless"}, code, err);
    ASSERT_TRUE(quiet) << err;
    EXPECT_FALSE(quiet->run.verbose);
    auto run = parse({"run", "--headless", "--verbose"}, code, err);
    ASSERT_TRUE(run) << err;
    EXPECT_TRUE(run->run.verbose);

    // A script file that does not exist is refused while parsing, so no options come back.
    EXPECT_FALSE(parse({"play", "--script", (tmp / "none.txt").string()}, code, err));
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("--script"), std::string::npos) << err;
}

// A bad line stops `play` before a window opens, with the file and line named.
TEST(CommandLineFlags, ABadPlayScriptStopsBeforeTheWindow) {
    apptest::TempDir tmp;
    apptest::writeFile(tmp / "s.txt", "wait 1\njump 3\n");
    apptest::Result r = apptest::run(
        apptest::rimrush("play --script " + apptest::quoted((tmp / "s.txt").string())), tmp);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("s.txt:2: expected one of wait"), std::string::npos) << r.err;
}

}  // namespace
