#include "platform/core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rim {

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
    char sci[32];
    auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char* p = sci;
    if (*p == '-') {
        out += '-';
        ++p;
    }
    char digits[16];
    int n = 0;
    for (; p < res.ptr && *p != 'e'; ++p)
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
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace rim
