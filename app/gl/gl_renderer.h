#pragma once

#include "app/gl/gl_api.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/gl/font_set.h"
#include "app/gl/scene_shader.h"
#include "app/gl/stream_batch.h"
#include "app/gl/texture_cache.h"
#include "app/gl/ui_painter.h"
#include "platform/core/math.h"

namespace rim {
class Runtime;
class Camera;
class Canvas;
class Mesh;
class Renderer;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
}  // namespace rim

namespace app::gl {

// Where the renderer finds its fonts and pictures.
struct RendererSetup {
    bool es = false;  // GLSL ES 3.0 instead of GLSL 3.30 core
    std::string regularFont, boldFont;
    std::filesystem::path contentRoot;
};

// Draws what the scene holds with OpenGL 3.3 core (or ES 3.0): for each camera, lit meshes
// with their materials and property blocks, sprites, line renderers, particles, 3D text
// and world-space canvases; then the screen canvases and the immediate-mode labels.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    bool init(const RendererSetup& setup);
    void render(rim::Runtime& rt, int width, int height);
    // Reads the back buffer just drawn into an RGBA PNG file.
    bool screenshot(const std::string& path, int width, int height) const;

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
        uint64_t version = 0;
        std::weak_ptr<const rim::Mesh> owner;  // a new mesh at a freed one's address re-uploads
        int64_t lastUsed = 0;
    };
    struct MeshDraw {
        const rim::Mesh* mesh;
        std::shared_ptr<const rim::Mesh> handle;
        rim::Mat4 model;
        rim::Color color;
        GLuint texture;
        rim::Vec2 uvScale, uvOffset;
        bool unlit;
        int order;       // sorting order, then distance, for blended draws
        float distance;  // squared, from the camera
    };
    struct Sun {
        rim::Vec3 direction{0.3f, -1.0f, 0.45f};
        rim::Vec3 color{0.8f, 0.8f, 0.78f};
    };

    GpuMesh& upload(const rim::Mesh& mesh, const std::shared_ptr<const rim::Mesh>& handle);
    void findSun(rim::Runtime& rt);
    void drawCamera(rim::Runtime& rt, rim::Camera& cam);
    void clearCamera(rim::Camera& cam);
    void collect(rim::Runtime& rt, rim::Camera& cam);
    void drawMesh(const MeshDraw& d, const rim::Mat4& vp);
    void drawLines(const rim::LineRenderer& lr, rim::Vec3 eye);
    void drawParticles(const rim::ParticleSystem& ps, const rim::Mat4& vp, const rim::Camera& cam);
    void drawSprite(const rim::SpriteRenderer& sr, const rim::Mat4& vp);
    void drawTextMesh(const rim::TextMesh& tm, const rim::Mat4& vp);
    void freeUnused();

    SceneShader shader_;
    StreamBatch batch_;
    TextureCache textures_;
    FontSet fonts_;
    UiPainter ui_;
    std::unordered_map<const rim::Mesh*, GpuMesh> meshes_;
    std::vector<Vertex> uploadScratch_;
    Sun sun_;
    // Gathered per camera, kept to reuse their storage.
    std::vector<MeshDraw> opaque_, blended_;
    std::vector<const rim::LineRenderer*> lines_;
    std::vector<const rim::ParticleSystem*> particles_;
    std::vector<const rim::SpriteRenderer*> sprites_;
    std::vector<const rim::TextMesh*> texts_;
    std::vector<rim::Camera*> cameras_;
    std::vector<rim::Canvas*> canvases_;
    std::vector<GlyphQuad> glyphs_;
    int64_t frame_ = 0;
    bool ready_ = false;
};

}  // namespace app::gl
