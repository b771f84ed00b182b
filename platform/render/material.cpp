/*
 * Registers materials for reflection and looks up their named colours and numbers by scanning
 * short lists. "_Color" lives in its own field instead of the list, so the three colour methods
 * test for it before scanning. The setters overwrite an entry with the same name or append a new
 * one, and so add no duplicates.
 */
#include "platform/render/material.h"

#include "platform/core/reflect/type_builder.h"

namespace rim {

RIM_REGISTER(MaterialColor, void, "MaterialColor") {
    t.field("name", &MaterialColor::name);
    t.field("value", &MaterialColor::value);
}

RIM_REGISTER(MaterialFloat, void, "MaterialFloat") {
    t.field("name", &MaterialFloat::name);
    t.field("value", &MaterialFloat::value);
}

RIM_REGISTER(Material, Asset, "Material") {
    t.field("color", &Material::color);
    t.field("mainTexture", &Material::mainTexture);
    t.field("mainTextureScale", &Material::mainTextureScale);
    t.field("mainTextureOffset", &Material::mainTextureOffset);
    t.field("shader", &Material::shader);
    t.field("unlit", &Material::unlit);
    t.field("transparent", &Material::transparent);
    t.field("renderQueue", &Material::renderQueue);
    t.field("colors", &Material::colors);
    t.field("floats", &Material::floats);
}

void Material::setColor(std::string_view name, Color c) {
    if (name == "_Color") {
        color = c;
        return;
    }
    for (MaterialColor& m : colors)
        if (m.name == name) {
            m.value = c;
            return;
        }
    colors.push_back({std::string(name), c});
}

Color Material::getColor(std::string_view name) const {
    if (name == "_Color") return color;
    for (const MaterialColor& m : colors)
        if (m.name == name) return m.value;
    // A colour stored as clear gives the same answer as a missing one; hasColor tells them apart.
    return Color::clear();
}

bool Material::hasColor(std::string_view name) const {
    if (name == "_Color") return true;
    for (const MaterialColor& m : colors)
        if (m.name == name) return true;
    return false;
}

void Material::setFloat(std::string_view name, float v) {
    for (MaterialFloat& m : floats)
        if (m.name == name) {
            m.value = v;
            return;
        }
    floats.push_back({std::string(name), v});
}

// A missing name reads as 0, the same as a stored 0.
float Material::getFloat(std::string_view name) const {
    for (const MaterialFloat& m : floats)
        if (m.name == name) return m.value;
    return 0.0f;
}

// Lists the fields by hand, so a field added to Material must be added here too or copies will
// lack it. The lists are copied by value: a later setColor on one material does not reach the
// other.
void Material::copyFrom(const Material& o) {
    color = o.color;
    mainTexture = o.mainTexture;
    mainTextureScale = o.mainTextureScale;
    mainTextureOffset = o.mainTextureOffset;
    shader = o.shader;
    unlit = o.unlit;
    transparent = o.transparent;
    renderQueue = o.renderQueue;
    colors = o.colors;
    floats = o.floats;
}

}  // namespace rim
