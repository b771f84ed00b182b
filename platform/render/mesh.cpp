/*
 * Fills and checks mesh data and derives normals and bounds from it. Vertices come first: the
 * other setters check their sizes or indices against the current vertex count. A refused call logs
 * an error, returns false and changes nothing, while an accepted one raises the version that
 * renderers compare.
 */
#include "platform/render/mesh.h"

#include "platform/core/log.h"

namespace rim {

// Returns false so that a setter can log and fail in one statement.
bool Mesh::refuse(const char* what, size_t got, size_t want) {
    Log::error("Mesh '" + name_ + "': " + what + " has " + std::to_string(got) +
               " entries but the mesh has " + std::to_string(want) + " vertices; refused");
    return false;
}

void Mesh::setVertices(std::span<const Vec3> v) {
    vertices_.assign(v.begin(), v.end());
    // Per-vertex data of another size no longer fits.
    if (normals_.size() != vertices_.size()) normals_.clear();
    // Data of an unchanged size is kept as it was, so after moving vertices call
    // recalculateNormals if the normals should follow.
    if (uv_.size() != vertices_.size()) uv_.clear();
    if (colors_.size() != vertices_.size()) colors_.clear();
    recalculateBounds();
    ++version_;
}

bool Mesh::setNormals(std::span<const Vec3> n) {
    // Empty input passes the check and removes the normals; setUV and setColors work the same way.
    if (!n.empty() && n.size() != vertices_.size())
        return refuse("normals", n.size(), vertices_.size());
    normals_.assign(n.begin(), n.end());
    ++version_;
    return true;
}

bool Mesh::setUV(std::span<const Vec2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size())
        return refuse("uv", uv.size(), vertices_.size());
    uv_.assign(uv.begin(), uv.end());
    ++version_;
    return true;
}

bool Mesh::setColors(std::span<const Color> c) {
    if (!c.empty() && c.size() != vertices_.size())
        return refuse("colors", c.size(), vertices_.size());
    colors_.assign(c.begin(), c.end());
    ++version_;
    return true;
}

bool Mesh::setTriangles(std::span<const int> t) {
    if (t.size() % 3 != 0) {
        Log::error("Mesh '" + name_ + "': " + std::to_string(t.size()) +
                   " triangle indices is not a multiple of 3; refused");
        return false;
    }
    // Every index is checked before the assignment, so one bad index leaves the old triangles
    // whole.
    for (int i : t)
        if (i < 0 || i >= vertexCount()) {
            Log::error("Mesh '" + name_ + "': triangle index " + std::to_string(i) +
                       " is outside the " + std::to_string(vertexCount()) + " vertices; refused");
            return false;
        }
    triangles_.assign(t.begin(), t.end());
    ++version_;
    return true;
}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
    ++version_;
}

void Mesh::recalculateNormals() {
    normals_.assign(vertices_.size(), Vec3{});
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product's length is twice the triangle's area, so adding it unnormalized gives
        // larger faces more weight: legs of 2 and 2 at a right angle count 4, legs of 1 and 1
        // count 1.
        Vec3 n = Vec3::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (Vec3& n : normals_) n = n.normalized();
    ++version_;
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a vertex instead of zero keeps the origin out of the box unless the mesh
    // reaches it.
    Vec3 lo = vertices_[0], hi = vertices_[0];
    for (const Vec3& v : vertices_) {
        lo = Vec3::min(lo, v);
        hi = Vec3::max(hi, v);
    }
    bounds_ = Bounds::fromMinMax(lo, hi);
}

}  // namespace rim
