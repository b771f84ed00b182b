#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/reflect/read_context.h"

namespace rim {

// Content files above this size are refused unread (64 MiB).
inline constexpr uintmax_t kMaxContentFileBytes = uintmax_t{64} << 20;

// Parses the text of a content file, in time linear in its size. Comments (// and /* */) are
// allowed; a key given twice in one object is refused rather than silently keeping the last. Faults
// are appended to `errors` with the line and column (syntax) or the JSON location (keys).
std::optional<Json> parseContentJson(std::string_view text, const std::string& file,
                                     std::vector<SceneFileError>& errors);

// Reads a whole file; false with the reason when it cannot.
bool readTextFile(const std::filesystem::path& file, std::string& text, std::string& why);

// A designer-written string for a message: quoted, and cut short when long.
std::string quoteText(std::string_view text);

// One JSON-pointer step ("/" and "~" escaped).
std::string pointerToken(std::string_view key);

}  // namespace rim
