#pragma once

#include "app/gl/gl_api.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace app::gl {

struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
};

// Pictures from the content folder by name ("sprites/hand", with or without ".png"),
// each loaded once. A name that cannot be loaded is logged once and draws as plain white.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void init(std::filesystem::path contentRoot);
    // The plain white texture for an empty or unusable name.
    const Texture& get(const std::string& name);
    const Texture& white() const { return white_; }

private:
    Texture load(const std::string& name);

    std::filesystem::path root_;
    Texture white_;
    std::unordered_map<std::string, Texture> textures_;
};

}  // namespace app::gl
