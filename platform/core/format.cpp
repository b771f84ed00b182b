#include "platform/core/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace rim {

std::string formatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The buffer below holds any double with up to 99 decimals.
    decimals = decimals < 0 ? 0 : (decimals > 99 ? 99 : decimals);
    bool negative = std::signbit(value);
    double mag = std::fabs(value);
    // The exact decimal expansion (glibc prints it), then round half away from zero.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals + 40, mag);
    std::string s(buf);
    size_t dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    std::string digits = intPart + frac.substr(0, static_cast<size_t>(decimals));
    bool roundUp = frac.size() > static_cast<size_t>(decimals) && frac[decimals] >= '5';
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i];
    }
    std::string out = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) out += "." + digits.substr(digits.size() - decimals);
    bool zero = out.find_first_not_of("0.") == std::string::npos;
    return (negative && !zero ? "-" : "") + out;
}

std::string formatShortest(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace rim
