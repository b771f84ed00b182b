#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rim {

// Renames a damaged file, and the journal files SQLite keeps beside it, to
// "<name>.damaged-<UTC time>" in the same folder, so that nothing in it is lost. Gives the
// new path, or nothing with `error` set when the file could not be renamed.
std::optional<std::filesystem::path> moveAsideDamaged(const std::filesystem::path& file,
                                                      std::string& error);

}  // namespace rim
