#include "platform/core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rim {

namespace detail {

std::string shortestFloatTextByPrintf(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const double v = value;
    char sci[48];
    int digits = 1;
    // Fewest significant digits that read back exactly (9 always do for a float).
    for (; digits < 9; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, v);
        if (std::strtof(sci, nullptr) == value) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, v);
    // sci is "[-]d.ddde±XX": its digits and exponent also spell the plain form.
    std::string text(sci);
    size_t ePos = text.find('e');
    int exponent = std::atoi(text.c_str() + ePos + 1);
    bool negative = text[0] == '-';
    std::string mantissa;
    for (size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (text[i] != '.') mantissa += text[i];
    std::string plain = negative ? "-" : "";
    const int n = static_cast<int>(mantissa.size());
    if (exponent >= n - 1) {
        // Whole numbers are spelled exactly, as to_chars does ("123456792", not "123456790").
        char whole[64];
        std::snprintf(whole, sizeof whole, "%.0f", v);
        plain = whole;
    } else if (exponent >= 0)
        plain += mantissa.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                 mantissa.substr(static_cast<size_t>(exponent + 1));
    else
        plain += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    // Like to_chars: the plain form unless the exponent form is shorter.
    return plain.size() <= text.size() ? plain : text;
}

}  // namespace detail

std::string shortestFloatText(float value) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    return detail::shortestFloatTextByPrintf(value);
#else
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
#endif
}

}  // namespace rim
