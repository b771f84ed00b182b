#include "app/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

#include "platform/core/gui.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace app::gl {

using namespace rim;

namespace {

const char* kVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec2 aUV;
uniform mat4 uMVP;
uniform mat4 uModel;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
void main() {
    gl_Position = uMVP * vec4(aPosition, 1.0);
    vNormal = mat3(uModel) * aNormal;
    vColor = aColor;
    vUV = aUV;
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
uniform vec4 uColor;
uniform int uMode;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = uColor * vColor;
    if (uMode == 0) {
        vec3 n = normalize(vNormal);
        float d = max(dot(n, -uLightDir), 0.0);
        // A little light from behind keeps shadowed faces readable.
        float back = max(dot(n, uLightDir), 0.0) * 0.15;
        c.rgb *= uAmbient + uLightColor * (d + back);
    } else if (uMode == 2) {
        c.a *= texture(uTex, vUV).r;
    } else if (uMode == 3) {
        c *= texture(uTex, vUV);
    } else if (uMode == 4) {
        float r = length(vUV * 2.0 - 1.0);
        c.a *= clamp((1.0 - r) * 2.0, 0.0, 1.0);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

Mat4 pixelOrtho(int w, int h) {
    Mat4 m;
    m.m[0][0] = 2.0f / static_cast<float>(w);
    m.m[1][1] = 2.0f / static_cast<float>(h);
    m.m[2][2] = -1.0f;
    m.m[3][0] = -1.0f;
    m.m[3][1] = -1.0f;
    return m;
}

Mat4 scaleMatrix(float s) { return Mat4::trs({}, Quat::identity(), {s, s, s}); }

struct DrawItem {
    const Mesh* mesh;
    Mat4 model;
    Color color;
    bool unlit;
    float distance;
};

}  // namespace

GlRenderer::GlRenderer() { batch_.reserve(4096); }

GlRenderer::~GlRenderer() {
    for (auto& [m, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    if (streamVao_) glDeleteVertexArrays(1, &streamVao_);
    if (streamVbo_) glDeleteBuffers(1, &streamVbo_);
}

static void vertexLayout() {
    const GLsizei stride = sizeof(GlRenderer::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(40));
}

bool GlRenderer::init(bool es, const std::string& fontPath) {
    std::string header = es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                            : "#version 330 core\n";
    std::string vs = header + kVertex, fs = header + kFragment;
    if (!shader_.build("scene", vs.c_str(), fs.c_str())) return false;
    font_.load(fontPath);
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    vertexLayout();
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

GlRenderer::GpuMesh& GlRenderer::upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[&mesh];
    g.lastUsed = frame_;
    if (g.vao && g.version == mesh.version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& c = mesh.colors();
    const auto& uv = mesh.uv();
    std::vector<Vertex> data(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        Vec3 nn = i < n.size() ? n[i] : Vec3{0, 1, 0};
        Color cc = i < c.size() ? c[i] : Color::white();
        Vec2 tt = i < uv.size() ? uv[i] : Vec2{};
        data[i] = {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, cc.r, cc.g, cc.b, cc.a, tt.x, tt.y};
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)),
                 data.data(), GL_STATIC_DRAW);
    vertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    const auto& t = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(t.size() * sizeof(int)),
                 t.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.count = static_cast<GLsizei>(t.size());
    g.version = mesh.version();
    return g;
}

void GlRenderer::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color col, Vec2 uv0, Vec2 uv1) {
    auto v = [&](Vec3 p, float u, float w) {
        batch_.push_back({p.x, p.y, p.z, 0, 0, 1, col.r, col.g, col.b, col.a, u, w});
    };
    v(a, uv0.x, uv0.y);
    v(b, uv1.x, uv0.y);
    v(c, uv1.x, uv1.y);
    v(a, uv0.x, uv0.y);
    v(c, uv1.x, uv1.y);
    v(d, uv0.x, uv1.y);
}

void GlRenderer::flush(const Mat4& mvp, Mode mode, GLenum primitive) {
    if (batch_.empty()) return;
    shader_.set("uMVP", mvp);
    shader_.set("uModel", Mat4::identity());
    shader_.set("uColor", Color::white());
    shader_.set("uMode", static_cast<int>(mode));
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
                 batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(primitive, 0, static_cast<GLsizei>(batch_.size()));
    glBindVertexArray(0);
    batch_.clear();
}

void GlRenderer::render(Runtime& rt, int width, int height) {
    if (!ready_) return;
    ++frame_;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    shader_.use();
    shader_.set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font_.texture());

    std::vector<Camera*> cams = Camera::allCameras(rt);
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* cam : cams)
        if (cam->isActiveAndEnabled()) drawCamera(rt, *cam, width, height);

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    drawCanvases(rt, width, height);
    drawLabels(rt, width, height);

    // Meshes nobody drew for a while are gone or hidden: free them.
    if (frame_ % 300 == 0)
        for (auto it = meshes_.begin(); it != meshes_.end();) {
            if (frame_ - it->second.lastUsed > 300) {
                glDeleteVertexArrays(1, &it->second.vao);
                glDeleteBuffers(1, &it->second.vbo);
                glDeleteBuffers(1, &it->second.ebo);
                it = meshes_.erase(it);
            } else {
                ++it;
            }
        }
}

void GlRenderer::drawSky(Color top, Color horizon) {
    Mat4 id;
    batch_.push_back({-1, -1, 0.999f, 0, 0, 1, horizon.r, horizon.g, horizon.b, 1, 0, 0});
    batch_.push_back({1, -1, 0.999f, 0, 0, 1, horizon.r, horizon.g, horizon.b, 1, 0, 0});
    batch_.push_back({1, 1, 0.999f, 0, 0, 1, top.r, top.g, top.b, 1, 0, 0});
    batch_.push_back({-1, -1, 0.999f, 0, 0, 1, horizon.r, horizon.g, horizon.b, 1, 0, 0});
    batch_.push_back({1, 1, 0.999f, 0, 0, 1, top.r, top.g, top.b, 1, 0, 0});
    batch_.push_back({-1, 1, 0.999f, 0, 0, 1, top.r, top.g, top.b, 1, 0, 0});
    flush(id, Unlit);
}

void GlRenderer::drawCamera(Runtime& rt, Camera& cam, int width, int height) {
    Rect pr = cam.pixelRect();
    glViewport(static_cast<GLint>(pr.x), static_cast<GLint>(pr.y),
               static_cast<GLsizei>(pr.width), static_cast<GLsizei>(pr.height));
    glScissor(static_cast<GLint>(pr.x), static_cast<GLint>(pr.y), static_cast<GLsizei>(pr.width),
              static_cast<GLsizei>(pr.height));
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    switch (cam.clearFlags()) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            drawSky({0.38f, 0.62f, 0.92f, 1}, {0.82f, 0.9f, 0.97f, 1});
            break;
        case CameraClearFlags::SolidColor: {
            Color c = cam.backgroundColor();
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    const Mat4 vp = cam.projectionMatrix() * cam.worldToCameraMatrix();
    const Transform& ct = cam.transform();
    const Vec3 eye = ct.position(), camRight = ct.right(), camUp = ct.up();

    Vec3 lightDir = Vec3{0.3f, -1.0f, 0.45f}.normalized();
    Vec3 lightColor{0.8f, 0.8f, 0.78f};
    bool haveLight = false;
    std::vector<DrawItem> opaque, transparent;
    std::vector<const ParticleSystem*> particles;
    std::vector<const LineRenderer*> lines;
    std::vector<const TextMesh*> texts;
    const int mask = cam.cullingMask();

    rt.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy() || !(mask & (1 << o.layer()))) return;
        for (const auto& c : o.components()) {
            if (!c->enabled() || !c->isAlive()) continue;
            if (auto* l = dynamic_cast<const Light*>(c.get())) {
                if (!haveLight && l->type == LightType::Directional) {
                    haveLight = true;
                    lightDir = l->transform().forward();
                    lightColor = Vec3{l->color.r, l->color.g, l->color.b} * l->intensity;
                }
            } else if (auto* mr = dynamic_cast<const MeshRenderer*>(c.get())) {
                const MeshFilter* mf = o.getComponent<MeshFilter>();
                const Mesh* mesh = mf ? mf->sharedMesh() : nullptr;
                if (!mesh || mesh->triangles().empty()) continue;
                const Material* mat = mr->sharedMaterial();
                DrawItem item{mesh, o.transform().localToWorldMatrix(), mr->drawColor(),
                              mat && mat->unlit,
                              (o.transform().position() - eye).sqrLength()};
                bool blend = (mat && mat->transparent) || item.color.a < 0.999f;
                (blend ? transparent : opaque).push_back(item);
            } else if (auto* lr = dynamic_cast<const LineRenderer*>(c.get())) {
                lines.push_back(lr);
            } else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get())) {
                particles.push_back(ps);
            } else if (auto* tm = dynamic_cast<const TextMesh*>(c.get())) {
                texts.push_back(tm);
            }
        }
    });

    shader_.set("uLightDir", lightDir.normalized());
    shader_.set("uLightColor", lightColor);
    shader_.set("uAmbient", Vec3{0.42f, 0.44f, 0.48f});
    auto drawItem = [&](const DrawItem& d) {
        GpuMesh& g = upload(*d.mesh);
        shader_.set("uMVP", vp * d.model);
        shader_.set("uModel", d.model);
        shader_.set("uColor", d.color);
        shader_.set("uMode", d.unlit ? static_cast<int>(Unlit) : static_cast<int>(Lit));
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
    };
    glDepthMask(GL_TRUE);
    for (const DrawItem& d : opaque) drawItem(d);
    std::sort(transparent.begin(), transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    glDepthMask(GL_FALSE);
    for (const DrawItem& d : transparent) drawItem(d);
    glBindVertexArray(0);

    // Line renderers: ribbons that face the camera.
    for (const LineRenderer* lr : lines) {
        const auto& pts = lr->positions;
        if (pts.size() < 2) continue;
        const Mat4& m = lr->transform().localToWorldMatrix();
        size_t n = pts.size() + (lr->loop ? 1 : 0);
        Color tint = lr->drawColor();
        for (size_t i = 0; i + 1 < n; ++i) {
            Vec3 a = pts[i % pts.size()], b = pts[(i + 1) % pts.size()];
            if (!lr->useWorldSpace) {
                a = m.multiplyPoint3x4(a);
                b = m.multiplyPoint3x4(b);
            }
            float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
            float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
            float w0 = mathf::lerp(lr->startWidth, lr->endWidth, t0) * 0.5f;
            float w1 = mathf::lerp(lr->startWidth, lr->endWidth, t1) * 0.5f;
            Vec3 side = Vec3::cross(b - a, eye - a).normalized();
            Color c0 = Color::lerp(lr->startColor, lr->endColor, t0) * tint;
            Color c1 = Color::lerp(lr->startColor, lr->endColor, t1) * tint;
            auto vtx = [&](Vec3 p, Color c) {
                batch_.push_back({p.x, p.y, p.z, 0, 0, 1, c.r, c.g, c.b, c.a, 0, 0});
            };
            vtx(a - side * w0, c0);
            vtx(b - side * w1, c1);
            vtx(b + side * w1, c1);
            vtx(a - side * w0, c0);
            vtx(b + side * w1, c1);
            vtx(a + side * w0, c0);
        }
    }
    flush(vp, Unlit);

    // Particles: soft camera-facing dots.
    std::vector<Particle> live;
    for (const ParticleSystem* ps : particles) {
        int count = ps->particleCount();
        if (count <= 0) continue;
        live.resize(static_cast<size_t>(count));
        count = ps->getParticles(live);
        bool local = ps->main.simulationSpace == ParticleSimulationSpace::Local;
        const Mat4& m = ps->transform().localToWorldMatrix();
        for (int i = 0; i < count; ++i) {
            const Particle& p = live[static_cast<size_t>(i)];
            Vec3 pos = local ? m.multiplyPoint3x4(p.position) : p.position;
            float h = ps->currentSize(p) * 0.5f;
            Color c = ps->currentColor(p);
            Vec3 r = camRight * h, u = camUp * h;
            quad(pos - r - u, pos + r - u, pos + r + u, pos - r + u, c);
        }
    }
    flush(vp, SoftDot);

    // 3D text, laid out in its object's x-y plane.
    std::vector<GlyphQuad> glyphs;
    for (const TextMesh* tm : texts) {
        const float px = 48.0f;
        float lineWorld = tm->characterSize() * static_cast<float>(tm->fontSize() > 0 ? tm->fontSize() : 10) /
                          10.0f;
        float s = lineWorld / font_.lineHeight(px);
        std::vector<std::string> rows = font_.wrap(tm->text(), px, 0);
        float blockH = font_.lineHeight(px) * static_cast<float>(rows.size());
        float blockW = 0;
        for (const auto& r : rows) blockW = std::max(blockW, font_.lineWidth(r, px));
        int a = static_cast<int>(tm->anchor());
        float ox = (a % 3 == 0) ? 0 : (a % 3 == 1 ? -blockW * 0.5f : -blockW);
        float oy = (a / 3 == 0) ? 0 : (a / 3 == 1 ? blockH * 0.5f : blockH);
        glyphs.clear();
        for (size_t i = 0; i < rows.size(); ++i) {
            float w = font_.lineWidth(rows[i], px);
            int al = static_cast<int>(tm->alignment());
            float x = ox + (al == 0 ? 0 : (al == 1 ? (blockW - w) * 0.5f : blockW - w));
            float baseline = oy - font_.lineHeight(px) * (static_cast<float>(i) + 0.8f);
            font_.layoutLine(rows[i], x, baseline, px, glyphs);
        }
        Color c = tm->color();
        for (const GlyphQuad& g : glyphs)
            quad({g.x0, g.y0, 0}, {g.x1, g.y0, 0}, {g.x1, g.y1, 0}, {g.x0, g.y1, 0}, c,
                 {g.u0, g.v0}, {g.u1, g.v1});
        flush(vp * tm->transform().localToWorldMatrix() * scaleMatrix(s), FontAlpha);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::drawText(const std::string& text, Rect rect, float px, int anchor, Color color,
                          float lineSpacing) {
    if (text.empty() || px <= 0.5f) return;
    std::vector<std::string> rows = font_.wrap(text, px, rect.width);
    float lineH = font_.lineHeight(px) * lineSpacing;
    float blockH = lineH * static_cast<float>(rows.size());
    int row = anchor / 3, col = anchor % 3;
    float top = row == 0 ? rect.y + rect.height
                         : (row == 1 ? rect.y + rect.height * 0.5f + blockH * 0.5f : rect.y + blockH);
    std::vector<GlyphQuad> glyphs;
    for (size_t i = 0; i < rows.size(); ++i) {
        float w = font_.lineWidth(rows[i], px);
        float x = col == 0 ? rect.x : (col == 1 ? rect.x + (rect.width - w) * 0.5f : rect.x + rect.width - w);
        float baseline = top - lineH * static_cast<float>(i) - px * 0.95f;
        font_.layoutLine(rows[i], x, baseline, px, glyphs);
    }
    for (const GlyphQuad& g : glyphs)
        quad({g.x0, g.y0, 0}, {g.x1, g.y0, 0}, {g.x1, g.y1, 0}, {g.x0, g.y1, 0}, color,
             {g.u0, g.v0}, {g.u1, g.v1});
}

void GlRenderer::drawCanvases(Runtime& rt, int width, int height) {
    const Mat4 ortho = pixelOrtho(width, height);
    std::vector<Canvas*> canvases;
    Canvas::rootCanvases(rt, canvases);
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : canvases) {
        if (!canvas->isActiveAndEnabled() || !canvas->isScreenSpace()) continue;
        graphics.clear();
        canvas->collectGraphics(graphics);
        for (Graphic* g : graphics) {
            if (!g->isActiveAndEnabled()) continue;
            Rect r = g->rectTransform().worldRect();
            Color c = g->drawColor();
            if (c.a <= 0.002f) continue;
            if (auto* text = dynamic_cast<Text*>(g)) {
                flush(ortho, Unlit);
                float scale = g->transform().lossyScale().y;
                drawText(text->text(), r, static_cast<float>(text->fontSize()) * scale,
                         static_cast<int>(text->alignment()), c, text->lineSpacing());
                flush(ortho, FontAlpha);
                continue;
            }
            auto* image = dynamic_cast<Image*>(g);
            if (image && image->type() == ImageType::Filled) {
                float f = image->fillAmount();
                if (f <= 0.0f) continue;
                switch (image->fillMethod()) {
                    case FillMethod::Horizontal:
                        if (image->fillOrigin() == 1) r.x += r.width * (1.0f - f);
                        r.width *= f;
                        break;
                    case FillMethod::Vertical:
                        if (image->fillOrigin() == 1) r.y += r.height * (1.0f - f);
                        r.height *= f;
                        break;
                    default: {
                        // Radial: a fan from the centre, clockwise from the top.
                        Vec3 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0};
                        const int steps = 48;
                        float sweep = f * 2.0f * mathf::kPi;
                        float dir = image->fillClockwise() ? -1.0f : 1.0f;
                        auto edge = [&](float a) {
                            return Vec3{centre.x + std::sin(-dir * a) * r.width * 0.75f,
                                        centre.y + std::cos(a) * r.height * 0.75f, 0};
                        };
                        for (int i = 0; i < steps; ++i) {
                            float a0 = sweep * static_cast<float>(i) / steps;
                            float a1 = sweep * static_cast<float>(i + 1) / steps;
                            Vec3 p0 = edge(a0), p1 = edge(a1);
                            p0 = Vec3::max(Vec3{r.x, r.y, 0}, Vec3::min(p0, Vec3{r.x + r.width, r.y + r.height, 0}));
                            p1 = Vec3::max(Vec3{r.x, r.y, 0}, Vec3::min(p1, Vec3{r.x + r.width, r.y + r.height, 0}));
                            batch_.push_back({centre.x, centre.y, 0, 0, 0, 1, c.r, c.g, c.b, c.a, 0, 0});
                            batch_.push_back({p0.x, p0.y, 0, 0, 0, 1, c.r, c.g, c.b, c.a, 0, 0});
                            batch_.push_back({p1.x, p1.y, 0, 0, 0, 1, c.r, c.g, c.b, c.a, 0, 0});
                        }
                        continue;
                    }
                }
            }
            quad({r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0},
                 {r.x, r.y + r.height, 0}, c);
        }
        flush(ortho, Unlit);
    }
}

void GlRenderer::drawLabels(Runtime& rt, int width, int height) {
    const Mat4 ortho = pixelOrtho(width, height);
    for (const GuiLabel& l : Gui::labels(rt)) {
        Rect r{l.rect.x, static_cast<float>(height) - l.rect.y - l.rect.height, l.rect.width,
               l.rect.height};
        float px = l.style.fontSize > 0 ? static_cast<float>(l.style.fontSize) : 24.0f;
        drawText(l.text, r, px, static_cast<int>(l.style.alignment), l.style.textColor, 1.0f);
    }
    flush(ortho, FontAlpha);
}

bool GlRenderer::screenshot(const std::string& path, int width, int height) const {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; PNG rows at the top.
    std::vector<unsigned char> flipped(pixels.size());
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[static_cast<size_t>(height - 1 - y) * row], row, &flipped[static_cast<size_t>(y) * row]);
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row)) != 0;
}

}  // namespace app::gl
