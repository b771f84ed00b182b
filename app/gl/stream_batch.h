#pragma once

#include "app/gl/gl_api.h"

#include <vector>

#include "app/gl/scene_shader.h"
#include "platform/core/math.h"

namespace app::gl {

struct Vertex {
    float px, py, pz, nx, ny, nz, r, g, b, a, u, v;
};

// Points the bound vertex array's attributes at Vertex fields (0 position, 1 normal,
// 2 colour, 3 texture coordinates).
void bindVertexLayout();
// Sets the per-instance slots (model matrix, tint) to identity and white for draws that
// bring no instance data.
void holdInstanceConstant();

// Geometry built on the CPU each frame (widgets, glyphs, particles, lines), streamed in
// runs that share a transform, a mode and a texture.
class StreamBatch {
public:
    explicit StreamBatch(const SceneShader& shader) : shader_(shader) { vertices_.reserve(8192); }
    ~StreamBatch();
    StreamBatch(const StreamBatch&) = delete;
    StreamBatch& operator=(const StreamBatch&) = delete;

    void init();
    // What follows is drawn with this state; a change draws what came before.
    void use(const rim::Mat4& mvp, DrawMode mode, GLuint texture);
    void vertex(rim::Vec3 p, rim::Color c, rim::Vec2 uv = {}, rim::Vec3 n = {0, 0, -1});
    // a, b, c, d go round the quad; uv0 is a's texture point and uv1 c's.
    void quad(rim::Vec3 a, rim::Vec3 b, rim::Vec3 c, rim::Vec3 d, rim::Color color,
              rim::Vec2 uv0 = {0, 0}, rim::Vec2 uv1 = {1, 1});
    void flush();
    int drawCalls() const { return drawCalls_; }
    int64_t triangles() const { return triangles_; }
    void resetCounts() { drawCalls_ = 0, triangles_ = 0; }

private:
    const SceneShader& shader_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
    rim::Mat4 mvp_;
    DrawMode mode_ = DrawMode::Unlit;
    GLuint texture_ = 0;
    int drawCalls_ = 0;
    int64_t triangles_ = 0;
};

}  // namespace app::gl
