/*
 * Registers the mesh renderer and takes its bounds from the neighbouring filter's mesh, carried
 * into world space, or from the base class when there is no mesh.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"

namespace rim {

RIM_REGISTER(MeshRenderer, Renderer, "MeshRenderer") {}

Bounds MeshRenderer::bounds() const {
    const auto* filter = getComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return Renderer::bounds();
    return transformBounds(mesh->bounds(), transform().localToWorldMatrix());
}

}  // namespace rim
