#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/math.h"

namespace rim {

struct MaterialColor {
    RIM_STRUCT(MaterialColor)
    std::string name;
    Color value;
};

struct MaterialFloat {
    RIM_STRUCT(MaterialFloat)
    std::string name;
    float value = 0;
};

// How a surface is drawn, shared by every renderer that uses it: changing a material
// changes them all. "_Color" names the main colour and "_MainTex" the main texture;
// other named colours and numbers are kept for the shader to read.
class Material : public Asset {
    RIM_OBJECT(Material)
public:
    Color color = Color::white();
    std::string mainTexture;  // a texture in content/, by name; empty for none
    Vec2 mainTextureScale{1, 1};
    Vec2 mainTextureOffset;
    std::string shader = "Standard";
    bool unlit = false;
    bool transparent = false;
    int renderQueue = -1;  // -1: from the shader (transparent after opaque)
    std::vector<MaterialColor> colors;
    std::vector<MaterialFloat> floats;

    void setColor(std::string_view name, Color c);
    // Black with zero alpha when the material has no such colour.
    Color getColor(std::string_view name) const;
    bool hasColor(std::string_view name) const;
    void setFloat(std::string_view name, float v);
    float getFloat(std::string_view name) const;

    // Everything but the asset's name and path.
    void copyFrom(const Material& other);
};

}  // namespace rim
