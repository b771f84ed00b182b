#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace rim {

// The three kinds of value a key can hold. The numbers are written into the store's
// file, so they never change.
enum class PrefsType : int { Int = 1, Float = 2, Text = 3 };

using PrefsValue = std::variant<int32_t, float, std::string>;

PrefsType prefsTypeOf(const PrefsValue& value);

// "int", "float" or "text".
std::string_view prefsTypeName(PrefsType type);

// The value as text: ints in decimal, floats in the shortest form that reads back to the
// same bits ("nan", "inf" and "-inf" included), texts as they are.
std::string prefsValueText(const PrefsValue& value);

}  // namespace rim
