#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math/bounds.h"
#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/render/material_property_block.h"

namespace rim {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Base of everything drawn in the scene: the materials it uses and the per-renderer
// property overrides. A renderer draws while it is enabled and its object is active.
class Renderer : public Component {
    RIM_OBJECT(Renderer)
public:
    std::vector<Ref<Material>> sharedMaterials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;

    Renderer();
    ~Renderer() override;

    // The first shared material, or null.
    Material* sharedMaterial() const;
    void setSharedMaterial(Material* m);
    // Uses `m` itself (no copy), as assigning a material to a renderer does.
    void setMaterial(Material* m) { setSharedMaterial(m); }
    // This renderer's own copy of its first material, made on first use (from the shared
    // material, or a default one); from then on it is also the shared material.
    Material& material();

    void getPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void setPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // The main colour drawn: the property block's "_Color" over the material's.
    Color drawColor() const;
    // World-space box around what is drawn (a point at the object without geometry).
    virtual Bounds bounds() const;

private:
    MaterialPropertyBlock block_;
    std::unique_ptr<Material> instance_;
};

// The world box around a local box carried by `m`.
Bounds transformBounds(const Bounds& local, const Mat4& m);

}  // namespace rim
