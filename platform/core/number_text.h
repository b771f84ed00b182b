#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rim {

// Number text written into a caller's string, so a display that rewrites its text every
// frame reuses the string's storage instead of making a new one. Standard libraries
// without floating-point to_chars/from_chars (the browser build's) get the same text
// through printf and strtof.

// Appends the "F0"/"F1"-style fixed-point text of formatFixed (halves away from zero on
// the exact value, never "-0").
void appendFixed(std::string& out, double value, int decimals);

// Appends the shortest text that reads back as the same float: 12.5, 98, 0.25. Plain
// digits from 0.0001 up to below 1E+15, scientific outside (1E+15, 2.5E-06); 0 for either
// zero, NaN, Infinity and -Infinity as formatFixed writes them.
void appendGeneral(std::string& out, float value);
std::string formatGeneral(float value);

// The shortest text that reads back as the same float ("10", "6.6666665", "1e+20"), as
// std::to_chars writes it (the stored values' text form).
std::string shortestFloatText(float value);

// A whole text read as a number: optional sign, digits, decimals and exponent, blanks
// around it allowed. Anything else (empty text, words, "12 km", "1,5") is no number.
std::optional<float> parseNumber(std::string_view text);

namespace detail {
// The printf routes, kept callable everywhere so that they are tested against to_chars.
std::string shortestFloatTextByPrintf(float value);
// "[-]d.ddde±XX" with the fewest digits that read back; returns its length.
int shortestScientificByPrintf(float value, char* buf, int size);
}  // namespace detail

}  // namespace rim
