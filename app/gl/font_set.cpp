/*
 * Loads the two default faces up front and bakes named fonts from the content folder on first
 * request, keeping each result for later calls. init must run before get, because get dereferences
 * a default face and relies on init having left at least one of them non-null.
 */
#include "app/gl/font_set.h"

#include "platform/core/log.h"

namespace app::gl {

namespace {

std::unique_ptr<FontAtlas> bake(const std::string& path) {
    auto atlas = std::make_unique<FontAtlas>();
    if (!atlas->load(path)) return nullptr;
    return atlas;
}

}  // namespace

bool FontSet::init(const std::string& regularPath, const std::string& boldPath,
                   std::filesystem::path contentRoot) {
    root_ = std::move(contentRoot);
    regular_ = bake(regularPath);
    bold_ = bake(boldPath);
    if (!regular_ && !bold_) {
        rim::Log::error("no font could be loaded; text will not show");
        regular_ = std::make_unique<FontAtlas>();  // lays out nothing
    }
    return true;
}

const FontAtlas& FontSet::get(const std::string& name, bool bold) {
    const FontAtlas& fallback =
        bold ? (bold_ ? *bold_ : *regular_) : (regular_ ? *regular_ : *bold_);
    if (name.empty()) return fallback;
    auto it = named_.find(name);
    if (it == named_.end()) {
        std::unique_ptr<FontAtlas> atlas;
        std::filesystem::path rel(name);
        bool inside = !rel.is_absolute() && !rel.has_root_name();
        for (const auto& part : rel)
            if (part == "..") inside = false;
        // The name is tried as given, then with each extension. The first file that exists ends
        // the search, even if baking it fails.
        for (const char* ext : {"", ".ttf", ".otf"}) {
            std::error_code ec;
            std::filesystem::path file = root_ / (name + ext);
            if (inside && !root_.empty() && std::filesystem::is_regular_file(file, ec)) {
                atlas = bake(file.string());
                break;
            }
        }
        if (!atlas)
            rim::Log::warning("font \"" + name +
                              "\" is not in the content folder; the default font stands in");
        // A null entry is stored too, so a failed name is neither searched for nor logged again.
        it = named_.emplace(name, std::move(atlas)).first;
    }
    return it->second ? *it->second : fallback;
}

}  // namespace app::gl
