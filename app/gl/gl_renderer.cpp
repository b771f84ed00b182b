/*
 * Draws a frame of the scene: clears the target, picks one directional light, draws the cameras in
 * depth order, then paints screen canvases and labels on top. For a camera, collect sorts enabled
 * components into lists, and drawCamera draws opaque meshes with depth writes on, then everything
 * blended with them off. Meshes go out at once from cached GPU buffers, while sprites, lines, text
 * and most particles pass through batch_, which works on the same shader. The order of flushes and
 * state changes therefore matters throughout. init must succeed before render does anything.
 */
#include "app/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

#include "app/gl/text_layout.h"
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
#include "platform/render/particle_system_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/canvas.h"

namespace app::gl {

using namespace rim;

namespace {

constexpr Vec3 kAmbient{0.42f, 0.44f, 0.48f};
// Counted in frames, and used both as the time between sweeps and as the idle age a mesh must
// exceed. A mesh is therefore freed 301 to 600 frames after its last draw: one last used in frame
// 299 goes in frame 600, one last used in frame 300 goes in frame 900.
constexpr int kUnusedFrames = 300;

// The texture a renderer draws with: the property block's "_MainTex", else its material's.
const std::string& textureOf(const Renderer& r) {
    // The function returns a reference, so the empty result has to outlive the call.
    static const std::string none;
    if (const std::string* t = r.propertyBlock().getTexture("_MainTex")) return *t;
    const Material* m = r.sharedMaterial();
    return m ? m->mainTexture : none;
}

// Decides whether a mesh joins the sorted list drawn without depth writes. A faded tint, say alpha
// 0.5, is enough by itself, even with an opaque material or none.
bool blendedMaterial(const Material* m, Color c) {
    if (c.a < 0.999f) return true;
    if (!m) return false;
    return m->transparent || m->renderQueue >= 3000;
}

}  // namespace

// Members are built in the order the header declares them, so shader_ must stay ahead of batch_,
// and batch_, textures_ and fonts_ ahead of ui_.
GlRenderer::GlRenderer() : batch_(shader_), ui_(batch_, textures_, fonts_) {}

// The GL context must still be current here, because the mesh buffers are deleted through it.
GlRenderer::~GlRenderer() {
    for (auto& [m, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
}

// Needs a current GL context. ready_ is set last, so after a failed shader build render returns
// without drawing.
bool GlRenderer::init(const RendererSetup& setup) {
    if (!shader_.build(setup.es)) return false;
    batch_.init();
    textures_.init(setup.contentRoot);
    fonts_.init(setup.regularFont, setup.boldFont, setup.contentRoot);
    ready_ = true;
    return true;
}

// Returns the GPU copy of a mesh, cached by address, and refills its buffers when the version or
// the owner has changed. Stamping lastUsed on every call is what keeps a drawn mesh out of
// freeUnused.
GlRenderer::GpuMesh& GlRenderer::upload(const Mesh& mesh,
                                        const std::shared_ptr<const Mesh>& handle) {
    GpuMesh& g = meshes_[&mesh];
    g.lastUsed = frame_;
    // Once the earlier mesh is gone its weak pointer locks to null, which differs from the live
    // handle, so an equal version number cannot pass off the old data as the new mesh's. Without a
    // handle only the version is compared.
    bool sameOwner = !handle || g.owner.lock() == handle;
    if (g.vao && g.version == mesh.version() && sameOwner) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& c = mesh.colors();
    const auto& uv = mesh.uv();
    uploadScratch_.resize(v.size());
    // Normals, colors and UVs may be shorter than the vertex list. The gaps get an upward normal,
    // white, which leaves the draw color unchanged, and a zero UV.
    for (size_t i = 0; i < v.size(); ++i) {
        Vec3 nn = i < n.size() ? n[i] : Vec3{0, 1, 0};
        Color cc = i < c.size() ? c[i] : Color::white();
        Vec2 tt = i < uv.size() ? uv[i] : Vec2{};
        uploadScratch_[i] = {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z,
                             cc.r,   cc.g,   cc.b,   cc.a, tt.x, tt.y};
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploadScratch_.size() * sizeof(Vertex)),
                 uploadScratch_.data(), GL_STATIC_DRAW);
    bindVertexLayout();
    // The element buffer binding is recorded in the bound vertex array, so this must happen while
    // g.vao is bound. Unbinding the array afterwards keeps later bindings from altering it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    const auto& t = mesh.triangles();
    // Indices are copied as raw ints and read back by drawMesh as GL_UNSIGNED_INT, so the sizes
    // must match.
    static_assert(sizeof(int) == sizeof(GLuint));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(t.size() * sizeof(int)), t.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.count = static_cast<GLsizei>(t.size());
    g.version = mesh.version();
    g.owner = handle;
    return g;
}

void GlRenderer::render(Runtime& rt, int width, int height) {
    if (!ready_) return;
    ++frame_;
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the depth mask, so both are reset first; otherwise parts
    // of the last frame could survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending over an opaque target keeps it opaque: source
    // alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the color factors would give 0.25 + 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Faces are drawn from both sides: imported and generated meshes do not agree on winding.
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    shader_.use();
    findSun(rt);
    shader_.setLight(sun_.direction, sun_.color, kAmbient);

    const std::vector<Camera*>& all = Camera::allCameras(rt);
    cameras_.assign(all.begin(), all.end());
    // A higher depth draws later and so lands on top; the stable sort keeps cameras of equal depth
    // in their listed order.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* cam : cameras_)
        if (cam->isActiveAndEnabled()) drawCamera(rt, *cam);

    // Screen canvases and labels over everything, in screen pixels.
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    const Mat4 pixels = pixelProjection(width, height);
    // drawCamera fills the same canvases_ list, so it is queried afresh here. World-space canvases
    // are skipped, having been painted with the cameras.
    Canvas::rootCanvases(rt, canvases_);
    for (Canvas* canvas : canvases_)
        if (canvas->isActiveAndEnabled() && canvas->isScreenSpace()) ui_.paint(*canvas, pixels);
    ui_.paintLabels(Gui::labels(rt), width, height);
    batch_.flush();
    freeUnused();
}

// The first enabled directional light on an active object wins, and found makes the remaining
// visits return at once. With no such light the defaults of Sun stay in force.
void GlRenderer::findSun(Runtime& rt) {
    sun_ = Sun{};
    // The default direction is about 1.14 long, and the shader takes dot products with it as it
    // stands, so it has to be made a unit vector.
    sun_.direction = sun_.direction.normalized();
    bool found = false;
    rt.forEachObject([&](SceneObject& o) {
        if (found || !o.activeInHierarchy()) return;
        auto* l = o.getComponent<Light>();
        if (!l || !l->enabled() || l->type != LightType::Directional) return;
        found = true;
        sun_.direction = l->transform().forward().normalized();
        sun_.color = Vec3{l->color.r, l->color.g, l->color.b} * l->intensity;
    });
}

// Clears are bounded by the scissor box, not the viewport, so drawCamera must already have set the
// scissor to this camera's rectangle and turned depth writes on.
void GlRenderer::clearCamera(Camera& cam) {
    switch (cam.clearFlags()) {
        case CameraClearFlags::Skybox: {
            glClear(GL_DEPTH_BUFFER_BIT);
            // A sky gradient from the horizon up, drawn straight in clip space.
            const Color top{0.38f, 0.62f, 0.92f, 1}, horizon{0.82f, 0.9f, 0.97f, 1};
            // The identity matrix makes these positions clip-space ones, and the two triangles
            // fill the viewport. The depth test is off at this point, which in GL also stops depth
            // writes, so the sky leaves the cleared depth untouched. The flush has to come before
            // drawCamera turns the test back on.
            batch_.use(Mat4::identity(), DrawMode::Unlit, textures_.white().id);
            batch_.vertex({-1, -1, 0.999f}, horizon);
            batch_.vertex({1, -1, 0.999f}, horizon);
            batch_.vertex({1, 1, 0.999f}, top);
            batch_.vertex({-1, -1, 0.999f}, horizon);
            batch_.vertex({1, 1, 0.999f}, top);
            batch_.vertex({-1, 1, 0.999f}, top);
            batch_.flush();
            break;
        }
        case CameraClearFlags::SolidColor: {
            Color c = cam.backgroundColor();
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Colors already drawn are kept, so this camera layers over the earlier ones while its own
        // objects are not hidden by their depth.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

// Refills the per-camera lists. All but the mesh lists hold raw pointers, so they are meant for
// this camera's draw alone.
void GlRenderer::collect(Runtime& rt, Camera& cam) {
    opaque_.clear();
    blended_.clear();
    lines_.clear();
    particles_.clear();
    sprites_.clear();
    texts_.clear();
    const int mask = cam.cullingMask();
    const Vec3 eye = cam.transform().position();
    rt.forEachObject([&](SceneObject& o) {
        // Each layer is one bit of the mask: an object on layer 3 is drawn only if bit 1 << 3 = 8
        // is set.
        if (!o.activeInHierarchy() || !(mask & (1 << o.layer()))) return;
        for (const auto& c : o.components()) {
            if (!c->enabled() || !c->isAlive()) continue;
            if (auto* mr = dynamic_cast<const MeshRenderer*>(c.get())) {
                if (mr->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
                const MeshFilter* mf = o.getComponent<MeshFilter>();
                const Mesh* mesh = mf ? mf->sharedMesh() : nullptr;
                if (!mesh || mesh->triangles().empty()) continue;
                const Material* mat = mr->sharedMaterial();
                // Texture, matrix and tint are resolved now, so drawMesh can work from this record
                // alone. The distance stays squared because that sorts the same way without a
                // square root.
                MeshDraw d{mesh,
                           mf->sharedMeshHandle(),
                           o.transform().localToWorldMatrix(),
                           mr->drawColor(),
                           textures_.get(textureOf(*mr)).id,
                           mat ? mat->mainTextureScale : Vec2{1, 1},
                           mat ? mat->mainTextureOffset : Vec2{},
                           mat && mat->unlit,
                           mr->sortingOrder,
                           (o.transform().position() - eye).sqrLength()};
                (blendedMaterial(mat, d.color) ? blended_ : opaque_).push_back(std::move(d));
            } else if (auto* lr = dynamic_cast<const LineRenderer*>(c.get())) {
                lines_.push_back(lr);
            } else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get())) {
                // The system is collected rather than its ParticleSystemRenderer, so drawParticles
                // has to check that renderer's enabled flag itself.
                particles_.push_back(ps);
            } else if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) {
                sprites_.push_back(sr);
            } else if (auto* tm = dynamic_cast<const TextMesh*>(c.get())) {
                texts_.push_back(tm);
            }
        }
    });
}

// Leaves its vertex array bound and its UV transform set. Callers undo both after their loop, or
// batched geometry would inherit the last material's tiling.
void GlRenderer::drawMesh(const MeshDraw& d, const Mat4& vp) {
    GpuMesh& g = upload(*d.mesh, d.handle);
    shader_.setTransform(vp * d.model, d.model);
    shader_.setColor(d.color);
    shader_.setMode(d.unlit ? DrawMode::Unlit : DrawMode::Lit);
    shader_.setUVTransform(d.uvScale, d.uvOffset);
    glBindTexture(GL_TEXTURE_2D, d.texture);
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::drawCamera(Runtime& rt, Camera& cam) {
    Rect pr = cam.pixelRect();
    // A rectangle under one pixel would be cut to a zero size by the integer casts below.
    if (pr.width < 1 || pr.height < 1) return;
    glViewport(static_cast<GLint>(pr.x), static_cast<GLint>(pr.y), static_cast<GLsizei>(pr.width),
               static_cast<GLsizei>(pr.height));
    glScissor(static_cast<GLint>(pr.x), static_cast<GLint>(pr.y), static_cast<GLsizei>(pr.width),
              static_cast<GLsizei>(pr.height));
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    clearCamera(cam);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    const Mat4 vp = cam.projectionMatrix() * cam.worldToCameraMatrix();
    const Vec3 eye = cam.transform().position();
    collect(rt, cam);

    for (const MeshDraw& d : opaque_) drawMesh(d, vp);
    glBindVertexArray(0);
    shader_.setUVTransform({1, 1}, {0, 0});

    // Blended things read depth but do not write it; meshes far to near.
    glDepthMask(GL_FALSE);
    // Sorting order outranks distance: draws with (order, squared distance) of (0, 4), (0, 25) and
    // (1, 100) come out as (0, 25), (0, 4), (1, 100).
    std::sort(blended_.begin(), blended_.end(), [](const MeshDraw& a, const MeshDraw& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    for (const MeshDraw& d : blended_) drawMesh(d, vp);
    glBindVertexArray(0);
    shader_.setUVTransform({1, 1}, {0, 0});
    // World-space canvases usually stand behind the effects in front of them.
    Canvas::rootCanvases(rt, canvases_);
    const int mask = cam.cullingMask();
    for (Canvas* canvas : canvases_)
        if (canvas->isActiveAndEnabled() && !canvas->isScreenSpace() &&
            (mask & (1 << canvas->sceneObject().layer())))
            ui_.paint(*canvas, vp);
    for (const SpriteRenderer* sr : sprites_) drawSprite(*sr, vp);
    // drawLines only adds vertices, so the matrix, mode and white texture for lines are chosen
    // here, after the sprites have selected their own.
    batch_.use(vp, DrawMode::Unlit, textures_.white().id);
    for (const LineRenderer* lr : lines_) drawLines(*lr, eye);
    for (const ParticleSystem* ps : particles_) drawParticles(*ps, vp, cam);
    for (const TextMesh* tm : texts_) drawTextMesh(*tm, vp);
    // What is still batched must be drawn while depth writes are off and the scissor applies, so
    // the flush precedes restoring both.
    batch_.flush();
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::drawSprite(const SpriteRenderer& sr, const Mat4& vp) {
    Color c = sr.color * sr.drawColor();
    // The shader discards fragments at or below this same alpha, so nothing would show.
    if (c.a <= 0.002f) return;
    const Mat4& m = sr.transform().localToWorldMatrix();
    float hx = sr.size.x * 0.5f, hy = sr.size.y * 0.5f;
    // Flipping swaps the texture coordinates, not the corners: with flipX, u runs from 1 at the
    // left edge to 0 at the right.
    Vec2 uv0{sr.flipX ? 1.0f : 0.0f, sr.flipY ? 1.0f : 0.0f};
    Vec2 uv1{sr.flipX ? 0.0f : 1.0f, sr.flipY ? 0.0f : 1.0f};
    batch_.use(vp, DrawMode::Unlit, textures_.get(sr.sprite).id);
    batch_.quad(m.multiplyPoint3x4({-hx, -hy, 0}), m.multiplyPoint3x4({hx, -hy, 0}),
                m.multiplyPoint3x4({hx, hy, 0}), m.multiplyPoint3x4({-hx, hy, 0}), c, uv0, uv1);
}

// A ribbon through the points that turns to face the camera.
void GlRenderer::drawLines(const LineRenderer& lr, Vec3 eye) {
    const auto& pts = lr.positions;
    if (pts.size() < 2) return;
    const Mat4& m = lr.transform().localToWorldMatrix();
    // A loop counts its first point twice. Four looped points give n = 5 and four segments; the
    // last, i = 3, joins point 3 to point 4 % 4 = 0 with t running from 0.75 to 1.
    size_t n = pts.size() + (lr.loop ? 1 : 0);
    Color tint = lr.drawColor();
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec3 a = pts[i % pts.size()], b = pts[(i + 1) % pts.size()];
        if (!lr.useWorldSpace) {
            a = m.multiplyPoint3x4(a);
            b = m.multiplyPoint3x4(b);
        }
        // Progress goes by point index, not by length, so each segment takes an equal share of the
        // width and color change however long it is.
        float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        float w0 = mathf::lerp(lr.startWidth, lr.endWidth, t0) * 0.5f;
        float w1 = mathf::lerp(lr.startWidth, lr.endWidth, t1) * 0.5f;
        // Perpendicular to both the segment and the line of sight from its start, so the ribbon
        // shows its full width to the eye. The widths are halved because it extends to both sides.
        Vec3 side = Vec3::cross(b - a, eye - a).normalized();
        Color c0 = Color::lerp(lr.startColor, lr.endColor, t0) * tint;
        Color c1 = Color::lerp(lr.startColor, lr.endColor, t1) * tint;
        batch_.vertex(a - side * w0, c0);
        batch_.vertex(b - side * w1, c1);
        batch_.vertex(b + side * w1, c1);
        batch_.vertex(a - side * w0, c0);
        batch_.vertex(b + side * w1, c1);
        batch_.vertex(a + side * w0, c0);
    }
}

// Each particle as its renderer says: a camera-facing dot (turned by its rotation), a flat
// one lying down or standing up, a streak along its velocity, or a mesh.
void GlRenderer::drawParticles(const ParticleSystem& ps, const Mat4& vp, const Camera& cam) {
    std::span<const Particle> live = ps.particles();
    if (live.empty()) return;
    const auto* psr = ps.getComponent<ParticleSystemRenderer>();
    // A disabled renderer hides the particles, while a missing one leaves them as white
    // billboards.
    if (psr && !psr->enabled()) return;
    Color tint = psr ? psr->drawColor() : Color::white();
    ParticleRenderMode mode = psr ? psr->renderMode : ParticleRenderMode::Billboard;
    // The two branches differ in value category, so the result is a temporary string, which this
    // reference keeps alive to the end of the function.
    const std::string& texName = psr ? textureOf(*psr) : std::string();
    GLuint tex = textures_.get(texName).id;
    bool soft = texName.empty();
    bool local = ps.main.simulationSpace == ParticleSimulationSpace::Local;
    const Mat4& m = ps.transform().localToWorldMatrix();
    const Transform& ct = cam.transform();
    const Vec3 camRight = ct.right(), camUp = ct.up(), camFwd = ct.forward();

    if (mode == ParticleRenderMode::Mesh) {
        PrimitiveType type = PrimitiveType::Cube;
        if (psr) primitiveFromName(psr->mesh, type);
        std::shared_ptr<const Mesh> mesh = primitiveMesh(type);
        // drawMesh sets shader uniforms directly, so vertices already batched must go out first
        // under their own state.
        batch_.flush();
        for (const Particle& p : live) {
            Vec3 pos = local ? m.multiplyPoint3x4(p.position) : p.position;
            float s = ps.currentSize(p);
            Mat4 model = Mat4::trs(pos, Quat::euler(0, 0, p.rotation), {s, s, s});
            // Drawn at once in the system's own order, never through the sorted list, so order and
            // distance are just zero.
            drawMesh(
                {mesh.get(), mesh, model, ps.currentColor(p) * tint, tex, {1, 1}, {}, false, 0, 0},
                vp);
        }
        glBindVertexArray(0);
        shader_.setUVTransform({1, 1}, {0, 0});
        return;
    }
    batch_.use(vp, soft ? DrawMode::SoftDot : DrawMode::Unlit, tex);
    for (const Particle& p : live) {
        Vec3 pos = local ? m.multiplyPoint3x4(p.position) : p.position;
        float h = ps.currentSize(p) * 0.5f;
        Color c = ps.currentColor(p) * tint;
        Vec3 r, u;
        switch (mode) {
            case ParticleRenderMode::HorizontalBillboard:
                r = Vec3{h, 0, 0};
                u = Vec3{0, 0, h};
                break;
            case ParticleRenderMode::VerticalBillboard: {
                // The camera's right axis is laid flat so the quad stays upright. If the camera is
                // rolled until that axis is vertical, nothing is left of it and world x is used.
                Vec3 flat{camRight.x, 0, camRight.z};
                r = (flat.sqrLength() > 1e-6f ? flat.normalized() : Vec3{1, 0, 0}) * h;
                u = Vec3{0, h, 0};
                break;
            }
            case ParticleRenderMode::Stretch: {
                Vec3 v = local ? m.multiplyVector(p.velocity) : p.velocity;
                // The streak's width axis is perpendicular to both its motion and the view. For a
                // particle nearly at rest, or moving straight along the view, this cross product
                // vanishes, and a plain camera-facing quad is used.
                Vec3 along = Vec3::cross(v, camFwd);
                if (v.sqrLength() < 1e-8f || along.sqrLength() < 1e-8f) {
                    r = camRight * h;
                    u = camUp * h;
                } else {
                    // Twice as long as wide, as a streak.
                    u = v.normalized() * (h * 2.0f);
                    r = along.normalized() * h;
                }
                break;
            }
            default: {
                float a = p.rotation * mathf::kDeg2Rad;
                // Turns the quad within the camera plane: at 90 degrees r becomes camUp * h and u
                // becomes -camRight * h.
                float cs = std::cos(a), sn = std::sin(a);
                r = (camRight * cs + camUp * sn) * h;
                u = (camUp * cs - camRight * sn) * h;
                break;
            }
        }
        batch_.quad(pos - r - u, pos + r - u, pos + r + u, pos - r + u, c);
    }
}

// 3D text, laid out in its object's x-y plane around its origin.
void GlRenderer::drawTextMesh(const TextMesh& tm, const Mat4& vp) {
    if (tm.text().empty() || tm.color().a <= 0.002f) return;
    // The bold flag matters only for the default face, including when it stands in for a font that
    // failed to load.
    const FontAtlas& font = fonts_.get(tm.font(), true);
    // characterSize is the world height of a line at font size 10.
    float lineWorld =
        tm.characterSize() * static_cast<float>(tm.fontSize() > 0 ? tm.fontSize() : 10) / 10.0f;
    TextBlock block;
    // lineHeight(1) is 1.2, so the division turns a line height into a font size: characterSize 1
    // at font size 24 gives lineWorld 2.4 and size 2.
    block.size = lineWorld / font.lineHeight(1.0f);
    block.anchor = tm.anchor();
    block.lineAlign = static_cast<int>(tm.alignment());
    block.wrap = false;
    glyphs_.clear();
    layoutText(font, tm.text(), block, glyphs_);
    const Mat4& m = tm.transform().localToWorldMatrix();
    batch_.use(vp, DrawMode::FontAlpha, font.texture());
    for (const GlyphQuad& g : glyphs_)
        batch_.quad(m.multiplyPoint3x4({g.x0, g.y0, 0}), m.multiplyPoint3x4({g.x1, g.y0, 0}),
                    m.multiplyPoint3x4({g.x1, g.y1, 0}), m.multiplyPoint3x4({g.x0, g.y1, 0}),
                    tm.color(), {g.u0, g.v0}, {g.u1, g.v1});
}

// Meshes nobody drew for a while are gone or hidden: free them.
void GlRenderer::freeUnused() {
    if (frame_ % kUnusedFrames != 0) return;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Call it after render and before the buffers are swapped, as the back buffer's content is
// undefined after a swap. Returns false if the PNG cannot be written.
bool GlRenderer::screenshot(const std::string& path, int width, int height) const {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; PNG rows at the top.
    std::vector<unsigned char> flipped(pixels.size());
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[static_cast<size_t>(height - 1 - y) * row], row,
                    &flipped[static_cast<size_t>(y) * row]);
    // Forces every pixel opaque, so alpha left by blending does not make the picture see-through.
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row)) !=
           0;
}

}  // namespace app::gl
