/*
 * Turns a preference value into its type tag and its text, and a tag into its name.
 */
#include "platform/core/prefs/prefs_value.h"

#include <charconv>

namespace rim {

PrefsType prefsTypeOf(const PrefsValue& value) {
    // The index counts from 0 in the order of PrefsValue's alternatives, while PrefsType counts
    // from 1; reordering the variant means changing these cases.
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
    // The longest int, -2147483648, takes 11 characters. to_chars writes no terminator, so
    // result.ptr marks the end.
    char buffer[32];
    std::to_chars_result result;
    if (const auto* i = std::get_if<int32_t>(&value))
        result = std::to_chars(buffer, buffer + sizeof buffer, *i);
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    return std::string(buffer, result.ptr);
}

}  // namespace rim
