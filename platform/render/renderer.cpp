/*
 * Holds what renderers share: material access, the draw colour and fallback bounds. Subclasses use
 * transformBounds to turn local boxes into world ones.
 */
#include "platform/render/renderer.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"

namespace rim {

RIM_ENUM_NAMES(ShadowCastingMode, "ShadowCastingMode",
               ({{"Off", 0}, {"On", 1}, {"TwoSided", 2}, {"ShadowsOnly", 3}}));

RIM_REGISTER(Renderer, Component, "Renderer") {
    t.field("materials", &Renderer::sharedMaterials);
    t.field("shadowCastingMode", &Renderer::shadowCastingMode);
    t.field("receiveShadows", &Renderer::receiveShadows);
    t.field("sortingOrder", &Renderer::sortingOrder);
}

// Rotation can make any corner the outermost, so all eight are transformed. The bits of i pick the
// corner: 5 takes hi.x, lo.y, hi.z.
Bounds transformBounds(const Bounds& local, const Mat4& m) {
    Vec3 lo = local.min(), hi = local.max();
    Bounds out(m.multiplyPoint3x4(lo), Vec3::zero());
    for (int i = 1; i < 8; ++i)
        out.encapsulate(
            m.multiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get();
}

void Renderer::setSharedMaterial(Material* m) {
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back(m);
    else
        sharedMaterials.front() = m;
}

// Gives this renderer its own editable copy and puts it in the first slot. Repeated calls return
// the same copy until another material is set there; the next call then copies that one and
// replaces the earlier instance.
Material& Renderer::material() {
    Material* shared = sharedMaterial();
    if (instance_ && shared == instance_.get()) return *instance_;
    auto made = std::make_unique<Material>();
    if (shared) {
        made->copyFrom(*shared);
        made->setName(shared->name() + " (Instance)");
    }
    instance_ = std::move(made);
    setSharedMaterial(instance_.get());
    return *instance_;
}

// The property block wins over the material, and white stands in when neither exists.
Color Renderer::drawColor() const {
    if (block_.hasColor("_Color")) return block_.getColor("_Color");
    const Material* m = sharedMaterial();
    return m ? m->color : Color::white();
}

Bounds Renderer::bounds() const {
    return Bounds(transform().position(), Vec3::zero());
}

}  // namespace rim
