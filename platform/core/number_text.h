#pragma once

#include <string>

namespace rim {

// The shortest text that reads back as the same float ("10", "6.6666665", "1e+20"), as
// std::to_chars writes it. Standard libraries without floating-point to_chars (the browser
// build's) get the same text through printf.
std::string shortestFloatText(float value);

namespace detail {
// The printf route, kept callable everywhere so that it is tested against to_chars.
std::string shortestFloatTextByPrintf(float value);
}  // namespace detail

}  // namespace rim
