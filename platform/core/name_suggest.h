#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rim {

// For messages about a name nothing answers to: the known names nearest to it (by edit
// distance, ignoring case), closest first; none when nothing is near enough to be a slip.
std::vector<std::string> nearestNames(std::string_view name, const std::vector<std::string>& known,
                                      size_t most = 3);

// " (did you mean "X"?)" (or "X" or "Y"), or nothing when no known name is near.
std::string didYouMean(std::string_view name, const std::vector<std::string>& known);

// "; the choices are A, B, C" for a small set (up to `most`), else nothing.
std::string choicesOf(const std::vector<std::string>& known, size_t most = 12);

}  // namespace rim
