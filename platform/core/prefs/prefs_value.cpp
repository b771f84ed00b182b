/*
 * Turns a preference value into its type tag and its text, and a tag into its name, branching on
 * the alternative the variant holds.
 */
#include "platform/core/prefs/prefs_value.h"

#include <charconv>

#include "platform/core/number_text.h"

namespace rim {

PrefsType prefsTypeOf(const PrefsValue& value) {
    // The index is a position in PrefsValue's list of alternatives, so reordering that list would
    // mislabel values.
    switch (value.index()) {
        case 0:
            return PrefsType::Int;
        case 1:
            return PrefsType::Float;
        default:
            return PrefsType::Text;
    }
}

std::string_view prefsTypeName(PrefsType type) {
    switch (type) {
        case PrefsType::Int:
            return "int";
        case PrefsType::Float:
            return "float";
        case PrefsType::Text:
            return "text";
    }
    return "unknown";
}

std::string prefsValueText(const PrefsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* i = std::get_if<int32_t>(&value)) {
        // The longest int32_t, -2147483648, takes 11 characters, so the conversion fits.
        char buffer[16];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, *i);
        return std::string(buffer, result.ptr);
    }
    return shortestFloatText(std::get<float>(value));
}

}  // namespace rim
