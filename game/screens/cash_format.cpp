/*
 * Shortens cash for display: 1540 becomes 1.5K, while amounts under 1000 are shown without
 * decimals or suffix.
 */
#include "game/screens/cash_format.h"

#include "platform/core/format.h"

namespace game {

std::string compactCash(float amount) {
    if (amount >= 1000.0f) return rim::formatF1(amount / 1000.0f) + "K";
    return rim::formatF0(amount);
}

std::string compactCash(int32_t amount) {
    return compactCash(static_cast<float>(amount));
}

}  // namespace game
