#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/render/mesh.h"
#include "platform/render/primitives.h"

namespace rim {

// Holds the mesh an object's MeshRenderer draws. In files the mesh is named: a primitive
// ("Cube", "Sphere", ...) or a model in content/ that the app loads.
class MeshFilter : public Component {
    RIM_OBJECT(MeshFilter)
public:
    struct Fields;

    const std::string& meshName() const { return meshName_; }
    // The mesh as shared (primitives are shared by every filter that shows them).
    const Mesh* sharedMesh() const { return mesh_.get(); }
    std::shared_ptr<const Mesh> sharedMeshHandle() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<const Mesh> mesh);
    // This filter's own editable mesh: a copy of the shared one, made on first use (an
    // empty mesh when there is none).
    Mesh& mesh();
    void setMesh(std::unique_ptr<Mesh> mesh);
    void setPrimitive(PrimitiveType type);

    void awake() override;

private:
    std::string meshName_;
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Mesh> own_;  // set when mesh_ is this filter's own copy
};

}  // namespace rim
