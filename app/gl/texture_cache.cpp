/*
 * Turns names into GL textures on demand and keeps the results for the life of the cache. init
 * must run first with a GL context current, since it makes the 1x1 white texture that stands for
 * an empty name and for a failed load. get looks a name up and calls load on a miss; load either
 * draws an icon or decodes a picture from the content folder, and both ways end in upload.
 */
#include "app/gl/texture_cache.h"

#include "platform/render/icon_art.h"

#include <stb_image.h>

#include "platform/core/log.h"

namespace app::gl {

namespace {

GLuint upload(int w, int h, const unsigned char* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

// Names stay inside the content folder.
bool leavesRoot(const std::filesystem::path& p) {
    // On Windows a path such as C:art has a root name without being absolute, so both tests are
    // needed.
    if (p.is_absolute() || p.has_root_name()) return true;
    for (const auto& part : p)
        if (part == "..") return true;
    return false;
}

}  // namespace

TextureCache::~TextureCache() {
    // Failed names are stored as copies of white_ and share its id, so they are passed over here
    // and that texture is deleted once, at the end.
    for (auto& [name, t] : textures_)
        if (t.id && t.id != white_.id) glDeleteTextures(1, &t.id);
    if (white_.id) glDeleteTextures(1, &white_.id);
}

void TextureCache::init(std::filesystem::path contentRoot) {
    root_ = std::move(contentRoot);
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = {upload(1, 1, white), 1, 1};
}

const Texture& TextureCache::get(const std::string& name) {
    if (name.empty()) return white_;
    auto it = textures_.find(name);
    // A failed load is stored too, so the name is not tried again. Map entries stay put when
    // others are added, so references handed out earlier remain valid.
    if (it == textures_.end()) it = textures_.emplace(name, load(name)).first;
    return it->second;
}

Texture TextureCache::load(const std::string& name) {
    if (rim::isDrawnIcon(name)) {
        rim::IconPicture pic;
        if (rim::drawIcon(name, pic))
            return {upload(pic.width, pic.height, pic.rgba.data()), pic.width, pic.height};
        rim::Log::warning("texture \"" + name + "\" is not a drawn icon; drawn plain");
        return white_;
    }
    std::filesystem::path rel(name);
    if (leavesRoot(rel) || root_.empty()) {
        rim::Log::warning("texture \"" + name + "\" is not a content path; drawn plain");
        return white_;
    }
    // For sprites/hand this tries hand, hand.png, then hand.jpg; the first regular file decides,
    // even if it cannot be decoded.
    for (const char* ext : {"", ".png", ".jpg"}) {
        std::filesystem::path file = root_ / (name + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        int w = 0, h = 0, n = 0;
        // GL rows start at the bottom, as texture coordinates do.
        stbi_set_flip_vertically_on_load(1);
        // The 4 asks for RGBA whatever the file holds, as upload expects.
        unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &n, 4);
        if (!pixels) {
            rim::Log::warning("texture " + file.string() +
                              " cannot be decoded: " + stbi_failure_reason() + "; drawn plain");
            return white_;
        }
        Texture t{upload(w, h, pixels), w, h};
        stbi_image_free(pixels);
        return t;
    }
    rim::Log::warning("texture \"" + name + "\" was not found in the content folder; drawn plain");
    return white_;
}

}  // namespace app::gl
