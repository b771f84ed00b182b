#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app_test_support.h"

namespace {

// Levels whose middle blocks stand where the pickups are: on the centre line, in a
// slalom, in rows of three, and in front of power wheels. The driver has to go round
// every one of them and still collect enough to finish.
struct BlockLevel {
    int scene;
    int display;  // not a multiple of five, so the regular level is played
};

class AutoplayAroundBlocks : public testing::TestWithParam<BlockLevel> {};

TEST_P(AutoplayAroundBlocks, FinishesWithoutTouchingABlock) {
    apptest::TempDir tmp;
    std::string data = apptest::quoted((tmp / "data").string());
    const BlockLevel& l = GetParam();
    for (auto [key, value] :
         {std::pair{"_currentLeveIndex", l.scene}, std::pair{"_currentDisplayIndex", l.display}}) {
        apptest::Result set = apptest::run(apptest::rimrush("prefs --data-dir " + data + " set " +
                                                            key + " int " + std::to_string(value)),
                                           tmp);
        ASSERT_EQ(set.code, 0) << set.err;
    }
    // Two attempts: a missed wheel may cost the first on another machine's arithmetic, but
    // no attempt before the win may touch a block. The trace keeps the game's log lines and
    // the level results in the order they happened.
    std::string trace = apptest::quoted((tmp / "t.jsonl").string());
    apptest::Result r =
        apptest::run(apptest::rimrush("run --headless --autoplay --levels 2 --seed 1 --trace " +
                                      trace + " --data-dir " + data),
                     tmp);
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream events(apptest::readFile(tmp / "t.jsonl"));
    std::string line;
    int attempts = 0, blocksTouched = 0;
    bool won = false;
    while (!won && std::getline(events, line)) {
        nlohmann::json e = nlohmann::json::parse(line);
        if (e["event"] == "log" && e["text"] == "collided with middle blcok!!!") ++blocksTouched;
        if (e["event"] == "analytics" && e["name"] == "level_finished") {
            ++attempts;
            won = e["success"] == true;
        }
    }
    EXPECT_TRUE(won) << r.out;
    EXPECT_LE(attempts, 2) << r.out;
    EXPECT_EQ(blocksTouched, 0) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayAroundBlocks,
                         testing::Values(BlockLevel{4, 4}, BlockLevel{12, 12}, BlockLevel{15, 14},
                                         BlockLevel{17, 17}),
                         [](const testing::TestParamInfo<BlockLevel>& i) {
                             return "level" + std::to_string(i.param.scene);
                         });

}  // namespace
