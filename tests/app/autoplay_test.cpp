#include <gtest/gtest.h>

#include <regex>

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
    apptest::Result r = apptest::run(
        apptest::rimrush("run --headless --autoplay --levels 1 --seed 1 --data-dir " + data), tmp);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.find("collided with middle blcok!!!"), std::string::npos) << r.out;
    std::regex done("level display=" + std::to_string(l.display) +
                    " scene=" + std::to_string(l.scene) + " result=complete ");
    EXPECT_TRUE(std::regex_search(r.out, done)) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayAroundBlocks,
                         testing::Values(BlockLevel{4, 4}, BlockLevel{12, 12}, BlockLevel{15, 14},
                                         BlockLevel{17, 17}),
                         [](const testing::TestParamInfo<BlockLevel>& i) {
                             return "level" + std::to_string(i.param.scene);
                         });

}  // namespace
