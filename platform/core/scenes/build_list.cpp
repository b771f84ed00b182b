/*
 * Turns a build-list file into an ordered vector of scene paths and answers lookups on it. Reading
 * resolves and parses the file, then hands the JSON on for a check of each entry. Faults are
 * appended to the caller's vector rather than thrown, so a returned list may be incomplete and
 * only the errors tell. A position in the vector is the build index, so a faulty entry still takes
 * a slot.
 */
#include "platform/core/scenes/build_list.h"

#include <system_error>

#include "platform/core/scenes/content_json.h"
#include "platform/core/scenes/content_root.h"

namespace rim {

BuildList BuildList::read(const ContentRoot& root, std::vector<SceneFileError>& errors,
                          std::string_view path) {
    ContentPath p = root.resolve(path);
    if (!p.ok()) {
        errors.emplace_back(std::string(path), "", p.error);
        return {};
    }
    std::error_code ec;
    // Tested before readTextFile(), which would report an absent file as a fault.
    if (!std::filesystem::exists(p.file, ec)) return {};
    std::string text, why;
    if (!readTextFile(p.file, text, why)) {
        errors.emplace_back(p.display(), "", "the build list content/" + p.display() + " " + why);
        return {};
    }
    std::optional<Json> doc = parseContentJson(text, p.display(), errors);
    if (!doc) return {};
    return fromJson(*doc, root, p.display(), errors);
}

BuildList BuildList::fromJson(const Json& doc, const ContentRoot& root, const std::string& file,
                              std::vector<SceneFileError>& errors) {
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        errors.emplace_back(file, "",
                            "expected a build list: {\"scenes\": [\"scenes/start\", ...]}");
        return {};
    }
    // An unknown key is reported but does not stop the reading of the scenes.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "scenes")
            errors.emplace_back(
                file, "/" + pointerToken(it.key()),
                "unknown key " + quoteText(it.key()) + " in the build list; expected \"scenes\"");
    std::vector<std::string> scenes;
    const Json& list = doc["scenes"];
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = "/scenes/" + std::to_string(i);
        if (!list[i].is_string()) {
            errors.emplace_back(file, where, "expected a scene path such as \"scenes/level01\"");
            // The empty path holds the slot: in ["scenes/a", 5, "scenes/b"], "scenes/b" keeps
            // index 2.
            scenes.push_back("");
            continue;
        }
        ContentPath p = root.resolve(list[i].get<std::string>());
        if (!p.ok()) {
            errors.emplace_back(file, where, p.error);
            scenes.push_back("");
            continue;
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(p.file, ec))
            errors.emplace_back(file, where,
                                "the scene file content/" + p.display() + " does not exist");
        // Compares resolved paths, so "scenes/a" and "scenes/a.json" count as the same scene. A
        // third copy is reported twice, once for each earlier index, and still keeps its own slot.
        for (size_t j = 0; j < scenes.size(); ++j)
            if (scenes[j] == p.logical)
                errors.emplace_back(file, where,
                                    "the scene " + quoteText(p.logical) +
                                        " is already build index " + std::to_string(j));
        scenes.push_back(p.logical);
    }
    return BuildList(std::move(scenes));
}

std::string BuildList::name(int buildIndex) const {
    // path() uses at(), so an index outside the list throws std::out_of_range, a negative one
    // included.
    const std::string& p = path(buildIndex);
    auto slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

int BuildList::indexOf(std::string_view nameOrPath) const {
    // Paths are tried over the whole list before names, so a path match at a later index wins over
    // an earlier name match. Among equal names the lowest index is returned.
    for (int i = 0; i < count(); ++i)
        if (scenes_[static_cast<size_t>(i)] == nameOrPath) return i;
    for (int i = 0; i < count(); ++i)
        if (name(i) == nameOrPath) return i;
    return -1;
}

}  // namespace rim
