#pragma once

#include <cstdint>
#include <string>

namespace game {

// Cash as the screens show it: whole numbers below 1000, otherwise thousands with one
// decimal and "K" (999.6 reads 1000, 1000 reads 1.0K, 12345 reads 12.3K).
std::string compactCash(float amount);
// Prices are integers; they are shown the same way (1500 reads 1.5K).
std::string compactCash(int32_t amount);

}  // namespace game
