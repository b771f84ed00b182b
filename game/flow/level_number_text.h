#pragma once

#include <optional>
#include <string_view>

namespace game {

// A level number typed by a tester: an optional sign and decimal digits that fit a 32-bit
// integer, nothing else (no spaces, no fractions, no hex).
std::optional<int> parseLevelNumber(std::string_view text);

}  // namespace game
