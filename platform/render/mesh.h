#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/math/bounds.h"

namespace rim {

// Triangle geometry held by value: made in code (primitives, generated view meshes) or
// loaded by the app. Front faces wind clockwise seen from the front, so a face normal is
// cross(b - a, c - a) in the scene's left-handed, +z-forward space. Setters copy into the
// storage already held, so rebuilding a mesh of steady size does not allocate.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void setVertices(std::span<const Vec3> v);
    // Per-vertex data must match the vertex count (or be empty); other sizes are refused
    // with a log line and leave the mesh as it was. Likewise triangles whose count is not
    // a multiple of 3 or that name vertices past the end.
    bool setNormals(std::span<const Vec3> n);
    bool setUV(std::span<const Vec2> uv);
    bool setColors(std::span<const Color> c);
    bool setTriangles(std::span<const int> t);
    // Removes everything, keeping the storage for the next fill.
    void clear();

    // Smooth normals from the triangles (area weighted).
    void recalculateNormals();
    void recalculateBounds();
    // In the mesh's own space.
    const Bounds& bounds() const { return bounds_; }

    // Bumped by every change, so renderers know when to upload again.
    uint64_t version() const { return version_; }

private:
    bool refuse(const char* what, size_t got, size_t want);

    std::string name_;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace rim
