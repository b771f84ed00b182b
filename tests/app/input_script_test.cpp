/*
 * Checks the parser that turns the text of an input script into a list of commands. One script
 * with every command shows what a good line yields, and a table of single faults shows that
 * parsing stops with a ScriptError whose message starts with the file and line and says what was
 * expected. The text is passed in as a string, with a file name beside it that serves the
 * messages.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>

#include <cctype>

#include "app_test_support.h"

namespace {

using K = app::ScriptCommand::Kind;

TEST(InputScript, ReadsEveryCommandSkippingCommentsAndBlankLines) {
    // Besides the commands, the text covers a comment after a command, a Windows line ending and a
    // key name in both upper and lower case.
    const std::string text =
        "# start the level\n"
        "\n"
        "wait 0.5\n"
        "tap Play button   # a name with a space\n"
        "press 10 20\r\n"
        "move 30.5 40\n"
        "release\n"
        "swipe -120 0.25\n"
        "key Space down\n"
        "key space up\n"
        "autoplay on\n"
        "quit\n";
    std::vector<app::ScriptCommand> c = app::parseInputScript(text, "s.txt");
    // Twelve lines less one comment and one blank line leave ten commands. The checks below index
    // up to 9, so a shorter list must stop the test.
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[0].kind, K::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, K::Tap);
    // The space inside the name stays, while those before the comment sign are cut off.
    EXPECT_EQ(c[1].name, "Play button");
    EXPECT_EQ(c[2].kind, K::Press);
    EXPECT_FLOAT_EQ(c[2].x, 10);
    // The carriage return after 20 must not become part of the number.
    EXPECT_FLOAT_EQ(c[2].y, 20);
    EXPECT_EQ(c[3].kind, K::Move);
    EXPECT_FLOAT_EQ(c[3].x, 30.5f);
    EXPECT_EQ(c[4].kind, K::Release);
    EXPECT_EQ(c[5].kind, K::Swipe);
    EXPECT_FLOAT_EQ(c[5].dx, -120);
    EXPECT_DOUBLE_EQ(c[5].seconds, 0.25);
    EXPECT_EQ(c[6].kind, K::Key);
    EXPECT_TRUE(c[6].on);
    EXPECT_FALSE(c[7].on);
    EXPECT_EQ(c[8].kind, K::Autoplay);
    EXPECT_TRUE(c[8].on);
    EXPECT_EQ(c[9].kind, K::Quit);
    EXPECT_EQ(c[9].line, 12);
}

struct BadLine {
    std::string text;
    std::string where;     // "file:line:"
    std::string expected;  // what the message says was expected
};

void PrintTo(const BadLine& b, std::ostream* os) {
    *os << b.text;
}

class BadScript : public testing::TestWithParam<BadLine> {};

TEST_P(BadScript, StopsWithTheLineAndWhatWasExpected) {
    const BadLine& b = GetParam();
    try {
        app::parseInputScript(b.text, "drive.txt");
        // Reached when the bad line was accepted, which would otherwise pass without a check.
        // Another type of exception is not caught below and fails the test as well.
        FAIL() << "parsed: " << b.text;
    } catch (const app::ScriptError& e) {
        std::string msg = e.what();
        // Finding the text at position 0 means the message begins with it, so editors and people
        // see the place first.
        EXPECT_EQ(msg.rfind(b.where, 0), 0u) << msg;
        EXPECT_NE(msg.find(b.expected), std::string::npos) << msg;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScript,
    testing::Values(BadLine{"jump 3\n", "drive.txt:1:", "expected one of wait, tap"},
                    BadLine{"wait 1\n\n# fine so far\nwait\n", "drive.txt:4:", "wait SECONDS"},
                    BadLine{"wait soon\n", "drive.txt:1:", "a number of seconds"},
                    BadLine{"wait -1\n", "drive.txt:1:", "0 or more"},
                    BadLine{"wait inf\n", "drive.txt:1:", "a number of seconds"},
                    BadLine{"wait 1 2\n", "drive.txt:1:", "wait SECONDS"},
                    BadLine{"tap\n", "drive.txt:1:", "tap NAME"},
                    BadLine{"tap # only a comment\n", "drive.txt:1:", "tap NAME"},
                    BadLine{"press 10\n", "drive.txt:1:", "press X Y"},
                    BadLine{"press ten 20\n", "drive.txt:1:", "an x position"},
                    BadLine{"move 1 y\n", "drive.txt:1:", "a y position"},
                    BadLine{"release now\n", "drive.txt:1:", "release"},
                    BadLine{"swipe 100\n", "drive.txt:1:", "swipe DX SECONDS"},
                    BadLine{"swipe 100 0\n", "drive.txt:1:", "above 0 seconds"},
                    BadLine{"swipe left 1\n", "drive.txt:1:", "horizontal distance"},
                    BadLine{"key Space\n", "drive.txt:1:", "key NAME down|up"},
                    BadLine{"key Space pressed\n", "drive.txt:1:", "\"down\" or \"up\""},
                    BadLine{"key Spacebarr down\n", "drive.txt:1:", "a key name"},
                    BadLine{"autoplay yes\n", "drive.txt:1:", "\"on\" or \"off\""},
                    BadLine{"quit now\n", "drive.txt:1:", "quit"}),
    [](const testing::TestParamInfo<BadLine>& info) {
        // The index keeps names unique where two texts differ only in signs. The row "wait -1\n"
        // at index 3 becomes "3_wait__1_".
        std::string name = std::to_string(info.index) + "_";
        for (char c : info.param.text)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// An unreadable file raises the same type as a bad line, so a caller can handle both with one
// catch.
TEST(InputScript, AMissingFileIsAnError) {
    EXPECT_THROW(app::loadInputScript("/no/such/script.txt"), app::ScriptError);
}

}  // namespace
