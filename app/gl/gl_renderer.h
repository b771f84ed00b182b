#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/gl/font_atlas.h"
#include "app/gl/shader_program.h"
#include "platform/core/math.h"
#include "platform/core/math/rect.h"

namespace rim {
class Runtime;
class Camera;
class Mesh;
class Canvas;
}  // namespace rim

namespace app::gl {

// Draws what the scene holds with OpenGL 3.3 core (or ES 3.0): lit meshes with their
// materials and property blocks, line renderers, 3D text, particles, then the screen
// canvases and the immediate-mode labels on top.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    // `es` picks the GLSL ES 3.0 dialect. `fontPath` is a TrueType file.
    bool init(bool es, const std::string& fontPath);
    void render(rim::Runtime& rt, int width, int height);
    // Reads the back buffer just drawn into an RGBA PNG file.
    bool screenshot(const std::string& path, int width, int height) const;

    struct Vertex {
        float px, py, pz, nx, ny, nz, r, g, b, a, u, v;
    };

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
        uint64_t version = 0;
        int64_t lastUsed = 0;
    };
    enum Mode { Lit = 0, Unlit = 1, FontAlpha = 2, Textured = 3, SoftDot = 4 };

    GpuMesh& upload(const rim::Mesh& mesh);
    void drawCamera(rim::Runtime& rt, rim::Camera& cam, int width, int height);
    void drawSky(rim::Color top, rim::Color horizon);
    void drawCanvases(rim::Runtime& rt, int width, int height);
    void drawLabels(rim::Runtime& rt, int width, int height);
    void drawText(const std::string& text, rim::Rect rect, float pixelSize, int anchor,
                  rim::Color color, float lineSpacing);
    // Streams the batch and draws it with the given mode and model-view-projection.
    void flush(const rim::Mat4& mvp, Mode mode, GLenum primitive = GL_TRIANGLES);
    void quad(rim::Vec3 a, rim::Vec3 b, rim::Vec3 c, rim::Vec3 d, rim::Color color,
              rim::Vec2 uv0 = {0, 0}, rim::Vec2 uv1 = {1, 1});

    ShaderProgram shader_;
    FontAtlas font_;
    GLuint streamVao_ = 0, streamVbo_ = 0;
    std::vector<Vertex> batch_;
    std::unordered_map<const rim::Mesh*, GpuMesh> meshes_;
    int64_t frame_ = 0;
    bool ready_ = false;
};

}  // namespace app::gl
