/*
 * Keeps a filter's mesh handle, its name and an optional private copy in step. Only the name is
 * reflected, and awake resolves it to a shared mesh. Editing goes through mesh(), which swaps a
 * shared mesh for a private copy.
 */
#include "platform/render/mesh_filter.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/render/models.h"

namespace rim {

struct MeshFilter::Fields {
    static void describe(TypeBuilder<MeshFilter>& t) { t.field("mesh", &MeshFilter::meshName_); }
};

RIM_REGISTER(MeshFilter, Component, "MeshFilter") {
    MeshFilter::Fields::describe(t);
}

void MeshFilter::awake() {
    // A mesh assigned before awake wins over the name.
    if (mesh_ || meshName_.empty()) return;
    PrimitiveType type;
    if (primitiveFromName(meshName_, type))
        mesh_ = primitiveMesh(type);
    else if (auto model = modelMesh(meshName_))
        mesh_ = std::move(model);
}

void MeshFilter::setSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    own_.reset();
    meshName_ = mesh_ ? mesh_->name() : std::string();
}

Mesh& MeshFilter::mesh() {
    // Two null pointers compare equal, so own_ is tested first.
    if (own_ && mesh_ == own_) return *own_;
    own_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    mesh_ = own_;
    return *own_;
}

void MeshFilter::setMesh(std::unique_ptr<Mesh> mesh) {
    own_ = std::shared_ptr<Mesh>(std::move(mesh));
    mesh_ = own_;
    meshName_ = own_ ? own_->name() : std::string();
}

void MeshFilter::setPrimitive(PrimitiveType type) {
    setSharedMesh(primitiveMesh(type));
    // Must follow setSharedMesh, which overwrites the name with the mesh's own.
    meshName_ = primitiveName(type);
}

}  // namespace rim
