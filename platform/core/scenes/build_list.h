#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflect/read_context.h"

namespace rim {

class ContentRoot;

// content/build.json: {"scenes": ["scenes/start", "scenes/level01", ...]}. A scene's
// place in the list is its build index; its name is the last part of its path.
class BuildList {
public:
    static constexpr const char* kPath = "build";

    BuildList() = default;
    explicit BuildList(std::vector<std::string> scenes) : scenes_(std::move(scenes)) {}

    // Reads content/build.json, or another build list of the content folder (`path`
    // without .json). A missing file is an empty build. Faulty entries are reported and
    // kept in place (as paths that will not load), so that the indices of the others stay
    // as written.
    static BuildList read(const ContentRoot& root, std::vector<SceneFileError>& errors,
                          std::string_view path = kPath);
    static BuildList fromJson(const Json& doc, const ContentRoot& root, const std::string& file,
                              std::vector<SceneFileError>& errors);

    int count() const { return static_cast<int>(scenes_.size()); }
    const std::string& path(int buildIndex) const {
        return scenes_.at(static_cast<size_t>(buildIndex));
    }
    std::string name(int buildIndex) const;
    // By name or by path; -1 when absent.
    int indexOf(std::string_view nameOrPath) const;

private:
    std::vector<std::string> scenes_;
};

}  // namespace rim
