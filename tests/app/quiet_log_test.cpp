#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app_test_support.h"

namespace {

// The game's own log lines are kept in the trace; stderr shows them only with --verbose,
// warnings and errors always.
TEST(QuietLog, StderrShowsWarningsAndTheTraceKeepsEveryLine) {
    apptest::TempDir tmp;
    // Level 3 has a real wall: breaking it logs "Hit applied!!!". The script's first tap
    // finds nothing and warns.
    apptest::writeFile(tmp / "s.txt", "tap NoSuchButton\nautoplay on\n");
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "default");
        std::string trace = (tmp / "t.jsonl").string();
        apptest::Result r = apptest::run(
            apptest::rimrush("run --headless --scene level03 --levels 1 --seed 4 --script " +
                             apptest::quoted((tmp / "s.txt").string()) + " --data-dir " +
                             apptest::quoted((tmp / "data").string()) + " --trace " +
                             apptest::quoted(trace) + (verbose ? " --verbose" : "")),
            tmp);
        ASSERT_EQ(r.code, 1) << r.err;  // the missed tap makes the run exit 1
        int infoInTrace = 0;
        bool hit = false;
        std::istringstream in(apptest::readFile(trace));
        std::string line;
        while (std::getline(in, line)) {
            nlohmann::json l = nlohmann::json::parse(line);
            if (l["event"] != "log" || l["level"] != "info") continue;
            ++infoInTrace;
            hit = hit || l["text"] == "Hit applied!!!";
        }
        EXPECT_TRUE(hit) << "the wall was hit and the trace kept its line";
        EXPECT_EQ(r.err.find("Hit applied!!!") != std::string::npos, verbose) << r.err;
        EXPECT_NE(r.err.find("warning: script line 1: tap NoSuchButton"), std::string::npos)
            << r.err;
        if (!verbose) {
            // Every stderr line is a warning, an error or the program's own verdict.
            std::istringstream err(r.err);
            while (std::getline(err, line))
                EXPECT_TRUE(line.rfind("warning: ", 0) == 0 || line.rfind("error: ", 0) == 0 ||
                            line.rfind("rimrush: ", 0) == 0)
                    << line;
        }
        EXPECT_GT(infoInTrace, 0);
    }
}

}  // namespace
