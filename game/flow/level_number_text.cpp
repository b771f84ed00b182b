/*
 * Turns a whole string into an int, or nullopt if any character is left over or the value
 * overflows.
 */
#include "game/flow/level_number_text.h"

#include <charconv>

namespace game {

std::optional<int> parseLevelNumber(std::string_view text) {
    // from_chars rejects a leading plus, so it is stripped; the second check keeps "+-5" from
    // passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace game
