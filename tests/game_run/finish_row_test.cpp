/*
 * Checks that the finish row's board count, stop board, multiplier labels and road pieces agree
 * with one another for a given maximum wall, with neighbouring boards 0.4 apart.
 */
#include "game/run/finish_row.h"

#include <gtest/gtest.h>

namespace {

using namespace game::finish_row;

struct RowCase {
    float maximumWall;
    int boards;
    int stop;
    const char* stopLabel;
    const char* lastLabel;
    int roads;
};

// The cursor hands out multipliers in sequence, so a fresh one is advanced index + 1 times: index
// 10 gives 1.0 + 10 * 0.4, labelled "X 5.0".
std::string labelOfBoard(int index, float xDistance) {
    MultiplierCursor cursor;
    float m = 0;
    for (int i = 0; i <= index; ++i) m = cursor.next(xDistance);
    return label(m);
}

TEST(FinishRowTest, RowLayoutFromTheMaximumWall) {
    const RowCase cases[] = {
        {kAbsentMaximumWall, 28, 6, "X 3.4", "X 11.8", 5},
        {5.0f, 32, 10, "X 5.0", "X 13.4", 6},
        {5.0f + 0.8f, 34, 12, "X 5.8", "X 14.2", 6},
        {5.0f + 0.8f + 0.8f, 36, 14, "X 6.6", "X 15.0", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximumWall);
        EXPECT_EQ(boardCount(c.maximumWall, 0.4f), c.boards);
        EXPECT_EQ(stopBoard(c.maximumWall, 0.4f), c.stop);
        EXPECT_EQ(labelOfBoard(c.stop, 0.4f), c.stopLabel);
        EXPECT_EQ(labelOfBoard(c.boards - 1, 0.4f), c.lastLabel);
        EXPECT_EQ(roadPieces(c.boards), c.roads);
    }
}

TEST(FinishRowTest, MultipliersStartAtOneAndStepByXDistance) {
    MultiplierCursor cursor;
    const char* expected[] = {"X 1.0", "X 1.4", "X 1.8", "X 2.2",
                              "X 2.6", "X 3.0", "X 3.4", "X 3.8"};
    for (const char* e : expected) EXPECT_EQ(label(cursor.next(0.4f)), e);
}

TEST(FinishRowTest, StopWallStandsOnTheBoardWhoseMultiplierIsTheMaximumWall) {
    float wall = 5.0f;
    // Each 0.8 added to the wall moves the stop two boards on. Comparing one-decimal labels keeps
    // float drift in the running sum from failing the match.
    for (int upgrade = 0; upgrade < 12; ++upgrade, wall += 0.8f) {
        SCOPED_TRACE(wall);
        EXPECT_EQ(labelOfBoard(stopBoard(wall, 0.4f), 0.4f), label(wall));
    }
}

}  // namespace
