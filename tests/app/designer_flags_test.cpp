// The designer tools' flags: the trace without wiring, live reload, the inspector, usages.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// The strings in args must outlive the parser call, because argv holds only pointers into them.
// Slot 0 gets a program name, since the real arguments start at argv[1].
std::optional<app::CommandLine> parse(std::vector<std::string> args, int& code) {
    args.insert(args.begin(), "rimrush");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    // Usage errors go to stderr and are dropped. The capture must be closed before the next parse,
    // as gtest allows only one stderr capture at a time.
    testing::internal::CaptureStderr();
    auto cl = app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), code);
    testing::internal::GetCapturedStderr();
    return cl;
}

TEST(DesignerFlags, AreReadWhereTheyBelong) {
    int code = -1;
    auto run = parse({"run", "--headless", "--trace", "t.jsonl", "--no-trace-wiring"}, code);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->run.noTraceWiring);
    EXPECT_FALSE(parse({"run", "--headless"}, code)->run.noTraceWiring);

    auto play = parse({"play", "--watch", "--inspect", "Timer listener"}, code);
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->play.watch);
    EXPECT_EQ(play->play.inspect, "Timer listener");
    // Naming an object to inspect does not also set the plain inspector flag; the two are read
    // separately.
    EXPECT_FALSE(play->play.inspector);
    EXPECT_TRUE(parse({"play", "--inspector"}, code)->play.inspector);

    auto usages = parse({"check", "--usages", "vars/score"}, code);
    ASSERT_TRUE(usages);
    EXPECT_EQ(usages->command, app::Command::Check);
    EXPECT_EQ(usages->check.usages, "vars/score");
    // The word after --usages is taken as its value, not as a file to check.
    EXPECT_TRUE(usages->check.files.empty());
    EXPECT_TRUE(parse({"check", "--unused"}, code)->check.unused);
}

TEST(DesignerFlags, CheckNeedsSomethingToDo) {
    int code = -1;
    EXPECT_FALSE(parse({"check"}, code));
    // Starting code at -1 shows that this 2 was written by the parser.
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(parse({"check", "--usages"}, code));  // the asset is missing
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(parse({"play", "--no-trace-wiring"}, code));  // a flag of run, not play
    EXPECT_EQ(code, 2);
}

}  // namespace
