#pragma once

#include <string>

namespace rim {

// Fixed-point text with `decimals` digits, rounding halves away from zero on the exact
// value of the float, as "F0"/"F1" number formats do. Never prints "-0".
std::string formatFixed(double value, int decimals);
inline std::string formatF0(float value) {
    return formatFixed(value, 0);
}
inline std::string formatF1(float value) {
    return formatFixed(value, 1);
}

}  // namespace rim
