#pragma once

#include <cmath>
#include <string>

#include "platform/core/format.h"

namespace game::finish_row {

// The layout numbers of the finish row, from the stored maximum-wall value.

inline constexpr float kAbsentMaximumWall = 3.2f;
inline constexpr int kExtraBoards = 20;

// Whole multiplier steps in the maximum wall, held within a billion either way so that
// the counts below cannot overflow (the stored wall is checked long before that).
inline int wallSteps(float maximumWall, float xDistance) {
    float steps = maximumWall / xDistance;
    if (std::isnan(steps)) return 0;
    if (steps >= 1e9f) return 1'000'000'000;
    if (steps <= -1e9f) return -1'000'000'000;
    return static_cast<int>(steps);
}

inline int boardCount(float maximumWall, float xDistance) {
    return wallSteps(maximumWall, xDistance) + kExtraBoards;
}

// Index of the board that carries the stop wall.
inline int stopBoard(float maximumWall, float xDistance) {
    return wallSteps(maximumWall, xDistance) - 2;
}

// Number of road pieces under a row of `boards`.
inline int roadPieces(int boards) {
    return boards / 6 + 1;
}

// The multiplier cursor of a row being laid: each board takes one step, starting at 1.
struct MultiplierCursor {
    float assignedXdistance = 1.0f;
    float next(float xDistance) {
        assignedXdistance += xDistance;
        return assignedXdistance - xDistance;
    }
};

inline std::string label(float multiplier) {
    return "X " + rim::formatF1(multiplier);
}

}  // namespace game::finish_row
