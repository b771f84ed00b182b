#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/gl/font_atlas.h"

namespace app::gl {

// The fonts text is drawn in: the default face in regular and bold, and fonts from the
// content folder by name ("fonts/Title", with or without ".ttf"), each baked once. A
// font that cannot be loaded is logged once and the default stands in.
class FontSet {
public:
    // Either default face may stand in for the other; false when neither loads.
    bool init(const std::string& regularPath, const std::string& boldPath,
              std::filesystem::path contentRoot);
    const FontAtlas& get(const std::string& name, bool bold);

private:
    std::filesystem::path root_;
    std::unique_ptr<FontAtlas> regular_, bold_;
    std::unordered_map<std::string, std::unique_ptr<FontAtlas>> named_;  // null: failed
};

}  // namespace app::gl
