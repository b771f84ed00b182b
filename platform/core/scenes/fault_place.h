#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rim {

// Where each value of a JSON text starts, by its JSON pointer ("/objects/3/name"), read in
// one pass that allows the comments content files may hold.
class JsonPositions {
public:
    explicit JsonPositions(std::string_view text);

    // Line and column (both from 1) of the value at `pointer`, or of the nearest enclosing
    // value the text has; false when not even the root was found.
    bool find(std::string_view pointer, size_t& line, size_t& column) const;
    // The string value at `pointer`, if the text holds one there.
    bool stringAt(std::string_view pointer, std::string& out) const;

private:
    std::string_view text_;
    std::unordered_map<std::string, size_t> offsets_;
};

// The content folder faults are placed in (the asset database sets it as it is made):
// faults of files under it read "file:line:column: object ... (pointer): message".
void setFaultContentFolder(const std::filesystem::path& folder);

// "scenes/x.json:12:5: object "counter" "Counter" (/objects/2/components/0/type)", or
// nothing when the file cannot be read.
std::string placeFault(const std::string& file, const std::string& location);

}  // namespace rim
