#pragma once

namespace game {

// The best cash multiplier of the level being played, from the live screen controller;
// 1 when there is none.
float bestCashMultiplier();

}  // namespace game
