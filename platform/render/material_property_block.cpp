/*
 * Stores colours, numbers and texture names in three separate lists that share the put and find
 * helpers, so one name can hold a value of each kind.
 */
#include "platform/render/material_property_block.h"

namespace rim {

namespace {
// Overwrites in place or appends, so entries stay in the order they were first set. The block's
// equality compares lists in that order: setting A then B differs from B then A.
template <class V, class T>
void put(V& list, std::string_view name, T value) {
    for (auto& [n, v] : list)
        if (n == name) {
            v = std::move(value);
            return;
        }
    list.emplace_back(std::string(name), std::move(value));
}
template <class V>
auto find(const V& list, std::string_view name) -> decltype(&list.front().second) {
    for (const auto& [n, v] : list)
        if (n == name) return &v;
    return nullptr;
}
}  // namespace

void MaterialPropertyBlock::setColor(std::string_view name, Color c) {
    put(colors_, name, c);
}
Color MaterialPropertyBlock::getColor(std::string_view name) const {
    const Color* c = find(colors_, name);
    return c ? *c : Color::clear();
}
bool MaterialPropertyBlock::hasColor(std::string_view name) const {
    return find(colors_, name) != nullptr;
}
void MaterialPropertyBlock::setFloat(std::string_view name, float v) {
    put(floats_, name, v);
}
float MaterialPropertyBlock::getFloat(std::string_view name) const {
    const float* f = find(floats_, name);
    return f ? *f : 0.0f;
}
bool MaterialPropertyBlock::hasFloat(std::string_view name) const {
    return find(floats_, name) != nullptr;
}
void MaterialPropertyBlock::setTexture(std::string_view name, std::string texture) {
    put(textures_, name, std::move(texture));
}
// Null when not set. The pointer is into the block's own list, so do not keep it across setTexture
// or clear.
const std::string* MaterialPropertyBlock::getTexture(std::string_view name) const {
    return find(textures_, name);
}
void MaterialPropertyBlock::clear() {
    colors_.clear();
    floats_.clear();
    textures_.clear();
}

}  // namespace rim
