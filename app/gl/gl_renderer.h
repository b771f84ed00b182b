#pragma once

#include "app/gl/gl_api.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/gl/font_set.h"
#include "app/gl/render_counts.h"
#include "app/gl/scene_shader.h"
#include "app/gl/stream_batch.h"
#include "app/gl/texture_cache.h"
#include "app/gl/ui_painter.h"
#include "platform/core/math.h"
#include "platform/core/math/bounds.h"

namespace rim {
class Runtime;
class Camera;
class Canvas;
class Mesh;
class Renderer;
class LineRenderer;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class TextMesh;
}  // namespace rim

namespace app::gl {

// Where the renderer finds its fonts and pictures.
struct RendererSetup {
    bool es = false;  // GLSL ES 3.0 instead of GLSL 3.30 core
    std::string regularFont, boldFont;
    std::filesystem::path contentRoot;
    // The object the view keeps clear (by tag, e.g. the player's car), and the layers whose
    // things are faded when they come between it and the camera.
    std::string focusTag;
    int clearLayers = 0;
    // Layers whose things get a soft contact shadow on the ground under them.
    int shadowLayers = 0;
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
    // What the last frame drew.
    const RenderCounts& lastFrame() const { return counts_; }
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
    // One instance as the shader reads it: the model matrix by columns, then the tint.
    struct Instance {
        float model[16];
        float tint[4];
    };
    struct Group {
        size_t begin, end;  // a run of opaque_ drawn as one instanced call
        float nearest;
    };
    struct ShadowBlob {
        const rim::SceneObject* owner;
        rim::Bounds box;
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
    // Draws `count` instances of one mesh in one call; the instances' tint carries colour.
    void drawInstances(const MeshDraw& first, const Instance* instances, int count);
    void drawOpaque();
    void drawShadows();
    void drawSky();
    void drawMesh(const MeshDraw& d);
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
    std::vector<Instance> instances_;
    std::vector<ShadowBlob> blobs_;
    std::vector<Group> groups_;
    GLuint instanceVbo_ = 0;
    std::string focusTag_;
    int clearLayers_ = 0, shadowLayers_ = 0;
    const rim::SceneObject* focus_ = nullptr;
    rim::Bounds focusBox_, nextFocusBox_;
    bool focusSeen_ = false;
    RenderCounts counts_;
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
