#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace rim {

// Per-renderer overrides of material properties ("_Color", "_MainTex", ...), applied on
// top of the shared material without copying it. Renderers keep a copy: read it with
// Renderer::getPropertyBlock, change it, and write it back with setPropertyBlock.
class MaterialPropertyBlock {
public:
    void setColor(std::string_view name, Color c);
    // Black with zero alpha when not set.
    Color getColor(std::string_view name) const;
    bool hasColor(std::string_view name) const;
    void setFloat(std::string_view name, float v);
    float getFloat(std::string_view name) const;
    bool hasFloat(std::string_view name) const;
    void setTexture(std::string_view name, std::string texture);
    const std::string* getTexture(std::string_view name) const;

    bool isEmpty() const { return colors_.empty() && floats_.empty() && textures_.empty(); }
    void clear();
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, std::string>> textures_;
};

}  // namespace rim
