#include "platform/core/number_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// libc++ before 14 has no floating-point to_chars/from_chars.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define RIM_NO_FLOAT_CHARCONV 1
#else
#define RIM_NO_FLOAT_CHARCONV 0
#endif

namespace rim {

namespace detail {

int shortestScientificByPrintf(float value, char* buf, int size) {
    const double v = value;
    int digits = 1;
    // Fewest significant digits that read back exactly (9 always do for a float).
    for (; digits < 9; ++digits) {
        std::snprintf(buf, static_cast<size_t>(size), "%.*e", digits - 1, v);
        if (std::strtof(buf, nullptr) == value) break;
    }
    return std::snprintf(buf, static_cast<size_t>(size), "%.*e", digits - 1, v);
}

}  // namespace detail

namespace {

int shortestScientific(float value, char* buf, int size) {
#if RIM_NO_FLOAT_CHARCONV
    return detail::shortestScientificByPrintf(value, buf, size);
#else
    auto res = std::to_chars(buf, buf + size, value, std::chars_format::scientific);
    return static_cast<int>(res.ptr - buf);
#endif
}

}  // namespace

void appendFixed(std::string& out, double value, int decimals) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    decimals = std::clamp(decimals, 0, 99);
    // The exact decimal expansion (glibc prints it) with 40 digits to spare, behind one
    // spare '0' that a carry out of the first digit turns into '1'. The largest double
    // needs 309 digits before the point and 139 after.
    char buf[512];
    buf[0] = '0';
    std::snprintf(buf + 1, sizeof buf - 1, "%.*f", decimals + 40, std::fabs(value));
    char* dot = buf + 1;
    while (*dot != '.') ++dot;
    char* last = dot + decimals;  // the last digit kept (the point itself for no decimals)
    if (last[1] >= '5') {
        char* p = last;
        for (;; --p) {
            if (*p == '.') continue;
            if (*p != '9') break;
            *p = '0';
        }
        ++*p;
    }
    const char* begin = buf[0] == '0' ? buf + 1 : buf;
    const char* end = decimals > 0 ? last + 1 : dot;
    bool zero = std::all_of(begin, end, [](char c) { return c == '0' || c == '.'; });
    if (std::signbit(value) && !zero) out += '-';
    out.append(begin, end);
}

void appendGeneral(std::string& out, float value) {
    if (std::isnan(value) || std::isinf(value)) {
        appendFixed(out, value, 0);
        return;
    }
    if (value == 0.0f) {
        out += '0';
        return;
    }
    // The shortest round-trip digits come in scientific form: "-d.ddde+XX".
    char sci[48];
    const char* sciEnd = sci + shortestScientific(value, sci, sizeof sci);
    const char* p = sci;
    if (*p == '-') {
        out += '-';
        ++p;
    }
    char digits[16];
    int n = 0;
    for (; p < sciEnd && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    int exponent = std::atoi(p + 1);  // p sits on the 'e'; atoi reads the sign

    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits + 1, digits + n);
        }
        char e[8];
        int len = std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+',
                                exponent < 0 ? -exponent : exponent);
        out.append(e, e + len);
        return;
    }
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, digits + n);
        return;
    }
    int whole = exponent + 1;  // digits before the point
    if (n <= whole) {
        out.append(digits, digits + n);
        out.append(static_cast<size_t>(whole - n), '0');
    } else {
        out.append(digits, digits + whole);
        out += '.';
        out.append(digits + whole, digits + n);
    }
}

std::string formatGeneral(float value) {
    std::string s;
    appendGeneral(s, value);
    return s;
}

std::optional<float> parseNumber(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    // from_chars also takes "inf" and "nan", which are words here.
    char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (!(first >= '0' && first <= '9') && first != '.') return std::nullopt;
    float v = 0;
#if RIM_NO_FLOAT_CHARCONV
    // strtof reads the same forms (the program keeps the "C" locale); it needs a terminated
    // copy and says "out of range" through errno, as from_chars does through its result.
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    v = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
#else
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
#endif
    return v;
}

namespace detail {

std::string shortestFloatTextByPrintf(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const double v = value;
    char sci[48];
    shortestScientificByPrintf(value, sci, sizeof sci);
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
#if RIM_NO_FLOAT_CHARCONV
    return detail::shortestFloatTextByPrintf(value);
#else
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
#endif
}

}  // namespace rim
