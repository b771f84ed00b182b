/*
 * Returns fixed-point text by letting appendFixed write into an empty string.
 */
#include "platform/core/format.h"

#include "platform/core/number_text.h"

namespace rim {

std::string formatFixed(double value, int decimals) {
    std::string s;
    appendFixed(s, value, decimals);
    return s;
}

}  // namespace rim
