/*
 * Turns the page's query string into a PageOptions in one pass: each '&'-separated pair is split
 * at its first '=', both halves are decoded, and the key picks the field to fill. A bad value adds
 * a line to errors and leaves its field as it was, and parsing carries on with the next pair. When
 * a switch is repeated, the last good value wins.
 */
#include "app/web/page_options.h"

#include <charconv>

namespace app::web {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' without two hex digits after it is kept as it stands: "%41" becomes "A", while "100%" and
// "%zz" come out unchanged.
std::string decode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 &&
                   hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// "1"/"true"/"" (a bare switch) are on, "0"/"false" off.
std::optional<bool> flag(const std::string& v) {
    if (v.empty() || v == "1" || v == "true") return true;
    if (v == "0" || v == "false") return false;
    return std::nullopt;
}

}  // namespace

PageOptions parsePageOptions(std::string_view query) {
    PageOptions o;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        size_t amp = query.find('&');
        // Pairs are cut before decoding, so an encoded "%26" or "%3D" lands inside a key or value
        // instead of splitting it.
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        std::string key = decode(pair.substr(0, eq));
        std::string value = eq == std::string_view::npos ? "" : decode(pair.substr(eq + 1));
        if (key == "scene") {
            o.scene = value;
        } else if (key == "autoplay" || key == "fixedstep") {
            auto on = flag(value);
            if (!on)
                o.errors.push_back(key + ": expected 1 or 0, got '" + value + "'");
            else
                (key == "autoplay" ? o.autoplay : o.fixedStep) = *on;
        } else if (key == "seed") {
            uint32_t seed = 0;
            const char* end = value.data() + value.size();
            auto [p, ec] = std::from_chars(value.data(), end, seed);
            // The error code catches "-1" and 4294967296, which does not fit 32 bits; the end
            // check catches trailing text, as in "12x".
            if (value.empty() || ec != std::errc() || p != end)
                o.errors.push_back("seed: expected a whole number 0..4294967295, got '" + value +
                                   "'");
            else
                o.seed = seed;
        } else {
            o.errors.push_back("unknown switch '" + key + "'");
        }
    }
    return o;
}

}  // namespace app::web
