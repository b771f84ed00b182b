#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rim {

// A content path resolved to its file, or the reason it was refused.
struct ContentPath {
    std::string logical;         // "vars/score": no extension, '/' separated
    std::filesystem::path file;  // <content>/vars/score.json
    std::string error;           // empty when the path is usable
    bool ok() const { return error.empty(); }
    // The name shown in messages: "vars/score.json".
    std::string display() const { return logical + ".json"; }
};

// The content/ folder: every scene, prefab, asset and the build list live under it, and
// no path read on behalf of a file ever leaves it.
class ContentRoot {
public:
    explicit ContentRoot(std::filesystem::path folder);

    // $RIMRUSH_CONTENT when set; else a "content" folder beside the executable or one of
    // its parents; else one in the working folder or its parents.
    static std::optional<ContentRoot> find();

    const std::filesystem::path& folder() const { return folder_; }

    // Checks a designer-written path ("vars/score" or "vars/score.json") and maps it to
    // its file. Absolute paths, "." or ".." parts, backslashes, empty parts and symbolic
    // links that lead outside the folder are refused.
    ContentPath resolve(std::string_view path) const;

    // The content path of a file given by its location on disk, if it lies inside.
    std::optional<std::string> logicalPathOf(const std::filesystem::path& file) const;

private:
    std::filesystem::path folder_;  // canonical
};

}  // namespace rim
