/*
 * Draws one frame of the scene with OpenGL: the enabled cameras in depth order, then screen
 * canvases and labels on top. For a camera, collect walks the scene once and fills lists, and
 * drawCamera draws them in a fixed order: opaque meshes, sky, ground shadows, blended meshes,
 * world canvases, sprites, lines, particles and text. Meshes go through drawInstances, with their
 * GPU copies cached by upload; flat things are queued in batch_. Both paths share one shader and
 * the GL state, so a switch between them flushes the batch or resets what the meshes changed. init
 * must succeed first.
 */
#include "app/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

#include "app/gl/font_atlas.h"
#include "app/gl/text_layout.h"
#include "platform/core/gui.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"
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
#include "platform/render/view_clearance.h"
#include "platform/ui/canvas.h"

namespace app::gl {

using namespace rim;

namespace {

constexpr Vec3 kAmbient{0.42f, 0.44f, 0.48f};
// Both the gap between sweeps and the age an idle mesh must pass, so a mesh is freed 301 to 600
// frames after its last draw.
constexpr int kUnusedFrames = 300;
// Sky and fog: the horizon colour is where the fog ends, so far things melt into the sky.
constexpr Color kSkyTop{0.33f, 0.58f, 0.9f, 1}, kSkyHorizon{0.8f, 0.89f, 0.97f, 1};
// The fog also bounds the drawing: under a sky seen in perspective, collect drops meshes that lie
// wholly beyond kFogEnd.
constexpr float kFogStart = 60.0f, kFogEnd = 210.0f;
// Things smaller than this share of their distance are under a pixel or two: not drawn.
constexpr float kTinyShare = 0.0025f;
// A factor on the alpha. An opaque mesh goes from 1 to 0.22, which moves it to the blended pass
// and puts it under the 0.5 needed to cast a ground shadow.
constexpr float kFadedAlpha = 0.22f;

// The texture a renderer draws with: the property block's "_MainTex", else its material's.
const std::string& textureOf(const Renderer& r) {
    // Static, so the reference returned for a missing material stays valid after the call.
    static const std::string none;
    if (const std::string* t = r.propertyBlock().getTexture("_MainTex")) return *t;
    const Material* m = r.sharedMaterial();
    return m ? m->mainTexture : none;
}

// Alpha is tested first, so an opaque material whose colour is faded below 0.999 still blends.
// Without a material the colour alone decides.
bool blendedMaterial(const Material* m, Color c) {
    if (c.a < 0.999f) return true;
    if (!m) return false;
    return m->transparent || m->renderQueue >= 3000;
}

}  // namespace

GlRenderer::GlRenderer() : batch_(shader_), ui_(batch_, textures_, fonts_) {}

// Deleting GL names needs the context that made them, so the renderer has to be destroyed while
// that context is current.
GlRenderer::~GlRenderer() {
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    for (auto& [m, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
}

// When the shader does not build, ready_ is not set and render returns without drawing.
bool GlRenderer::init(const RendererSetup& setup) {
    if (!shader_.build(setup.es)) return false;
    // The size of one atlas texel in texture coordinates, 1 / 1024 or about 0.00098; the atlas is
    // square, so it serves both axes.
    const float texel = 1.0f / static_cast<float>(FontAtlas::atlasSize());
    shader_.setTexel(texel, texel);
    batch_.init();
    glGenBuffers(1, &instanceVbo_);
    focusTag_ = setup.focusTag;
    clearLayers_ = setup.clearLayers;
    shadowLayers_ = setup.shadowLayers;
    textures_.init(setup.contentRoot);
    fonts_.init(setup.regularFont, setup.boldFont, setup.contentRoot);
    ready_ = true;
    return true;
}

// Returns the GPU copy of a mesh, filling it when it is new or out of date. The cache is keyed by
// address, and an address can be reused after a mesh dies, perhaps with the same version number.
// The weak owner settles that: once the old mesh is gone, lock gives null, which differs from the
// new handle, and the data is sent again. Without a handle, address and version alone decide. A
// refill keeps the same three GL names.
GlRenderer::GpuMesh& GlRenderer::upload(const Mesh& mesh,
                                        const std::shared_ptr<const Mesh>& handle) {
    GpuMesh& g = meshes_[&mesh];
    // Stamped before the early return, so a mesh that is drawn but unchanged does not age towards
    // freeUnused.
    g.lastUsed = frame_;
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
    // Normals, colours and UVs may be shorter than the positions. Missing entries become an up
    // normal, white and (0, 0), so each vertex is complete.
    for (size_t i = 0; i < v.size(); ++i) {
        Vec3 nn = i < n.size() ? n[i] : Vec3{0, 1, 0};
        Color cc = i < c.size() ? c[i] : Color::white();
        Vec2 tt = i < uv.size() ? uv[i] : Vec2{};
        uploadScratch_[i] = {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z,
                             cc.r,   cc.g,   cc.b,   cc.a, tt.x, tt.y};
    }
    // The vertex array records which buffer is bound at the moment an attribute is described. The
    // mesh's own buffer is therefore bound for the vertex layout, and the instance buffer only
    // after it.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploadScratch_.size() * sizeof(Vertex)),
                 uploadScratch_.data(), GL_STATIC_DRAW);
    bindVertexLayout();
    // Instances come from the one instance buffer, refilled before each draw.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // A matrix attribute takes four slots of four floats, at bytes 0, 16, 32 and 48; the tint
    // follows at 64. The divisor of 1 advances them once per instance instead of once per vertex.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(kModelAttribute + c);
        glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(static_cast<uintptr_t>(c * 16)));
        glVertexAttribDivisor(kModelAttribute + c, 1);
    }
    glEnableVertexAttribArray(kTintAttribute);
    glVertexAttribPointer(kTintAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(64));
    glVertexAttribDivisor(kTintAttribute, 1);
    // The index buffer binding is part of the vertex array, so it is made while that array is
    // bound. The array is released below, before a later bind could replace it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    const auto& t = mesh.triangles();
    static_assert(sizeof(int) == sizeof(GLuint));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(t.size() * sizeof(int)), t.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.count = static_cast<GLsizei>(t.size());
    g.version = mesh.version();
    g.owner = handle;
    return g;
}

// Draws a whole frame into the current framebuffer. The width and height are in pixels and serve
// the full-window viewport and the screen canvases; each camera then narrows the viewport to its
// own rectangle.
void GlRenderer::render(Runtime& rt, int width, int height) {
    if (!ready_) return;
    ++frame_;
    counts_ = {};
    batch_.resetCounts();
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the depth mask, so both are reset first; otherwise parts
    // of the last frame could remain.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that a solid target stays solid: 0.5 drawn over 1 gives 0.5 +
    // 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Faces are drawn from both sides: imported and generated meshes do not agree on winding.
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    shader_.use();
    findSun(rt);
    shader_.setLight(sun_.direction, sun_.color, kAmbient);

    const std::vector<Camera*>& all = Camera::allCameras(rt);
    // Sorted in a copy, which leaves the runtime's list in its order. Lower depths draw first and
    // later cameras land on top; the stable sort keeps cameras of equal depth in list order.
    cameras_.assign(all.begin(), all.end());
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* cam : cameras_)
        if (cam->isActiveAndEnabled()) drawCamera(rt, *cam);

    // Screen canvases and labels over everything, in screen pixels.
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // With no depth test, what is painted later covers what came before, whatever depth the
    // cameras left behind.
    glDisable(GL_DEPTH_TEST);
    const Mat4 pixels = pixelProjection(width, height);
    Canvas::rootCanvases(rt, canvases_);
    for (Canvas* canvas : canvases_)
        if (canvas->isActiveAndEnabled() && canvas->isScreenSpace()) ui_.paint(*canvas, pixels);
    ui_.paintLabels(Gui::labels(rt), width, height);
    // Flushed before the counts are read, so they are taken after the frame's last batch. They are
    // added to the instanced draws that drawInstances has already counted.
    batch_.flush();
    counts_.drawCalls += batch_.drawCalls();
    counts_.triangles += batch_.triangles();
    freeUnused();
}

// The first active object with an enabled directional light wins. The walk has no early exit, so
// found turns the remaining visits into quick returns. With no such light the default Sun stays,
// its direction normalised. Intensity scales the colour: (1, 0.5, 0) at 2 becomes (2, 1, 0).
void GlRenderer::findSun(Runtime& rt) {
    sun_ = Sun{};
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

// Relies on drawCamera having set the scissor box and turned depth writes on: the box keeps the
// clear inside this camera's rectangle, and without depth writes the depth would not be cleared.
// CameraClearFlags::Nothing keeps the old depth, so this camera's meshes are tested against what
// was drawn before.
void GlRenderer::clearCamera(Camera& cam) {
    switch (cam.clearFlags()) {
        case CameraClearFlags::Skybox:
            // The sky is drawn after the opaque meshes, where nothing covers it.
            glClear(GL_DEPTH_BUFFER_BIT);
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
}

// A gradient from the horizon up, straight in clip space, at the far end of the depth range.
void GlRenderer::drawSky() {
    // Depth writes are off, so the sky leaves no depth behind it. The depth test still runs and
    // hides it wherever an opaque mesh is nearer.
    glDepthMask(GL_FALSE);
    batch_.use(Mat4::identity(), DrawMode::Unlit, textures_.white().id);
    batch_.vertex({-1, -1, 0.999f}, kSkyHorizon);
    batch_.vertex({1, -1, 0.999f}, kSkyHorizon);
    batch_.vertex({1, 1, 0.999f}, kSkyTop);
    batch_.vertex({-1, -1, 0.999f}, kSkyHorizon);
    batch_.vertex({1, 1, 0.999f}, kSkyTop);
    batch_.vertex({-1, 1, 0.999f}, kSkyTop);
    // Flushed while depth writes are still off; the queued triangles would otherwise be drawn
    // under the state restored below.
    batch_.flush();
    glDepthMask(GL_TRUE);
}

// Refills the lists for one camera. They hold plain pointers into the scene, so they are good only
// until objects or components go away. It also finds the focus object and measures it: the box
// used for fading now comes from the previous collect, as this one's is not complete until the
// walk ends.
void GlRenderer::collect(Runtime& rt, Camera& cam) {
    opaque_.clear();
    blended_.clear();
    lines_.clear();
    particles_.clear();
    sprites_.clear();
    texts_.clear();
    blobs_.clear();
    const int mask = cam.cullingMask();
    const Vec3 eye = cam.transform().position();
    const Frustum frustum(cam.projectionMatrix() * cam.worldToCameraMatrix());
    // The same test by which drawCamera turns the fog on, so nothing is dropped for distance where
    // no fog would hide it.
    const bool fogged = cam.clearFlags() == CameraClearFlags::Skybox && !cam.orthographic();
    ViewClearance clearance{eye, focusBox_};
    const bool clearing = focusSeen_ && clearLayers_ != 0;
    focus_ = nullptr;
    rt.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        // Looked for before the layer mask is applied, so the focus is found even if this camera
        // does not draw its layer. The first match is kept.
        if (!focus_ && !focusTag_.empty() && o.compareTag(focusTag_)) focus_ = &o;
        // One bit per layer: an object on layer 3 needs bit 8 in the mask.
        if (!(mask & (1 << o.layer()))) return;
        for (const auto& c : o.components()) {
            if (!c->enabled() || !c->isAlive()) continue;
            if (auto* mr = dynamic_cast<const MeshRenderer*>(c.get())) {
                if (mr->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
                const MeshFilter* mf = o.getComponent<MeshFilter>();
                const Mesh* mesh = mf ? mf->sharedMesh() : nullptr;
                if (!mesh || mesh->triangles().empty()) continue;
                const Mat4& model = o.transform().localToWorldMatrix();
                const Bounds box = worldBounds(mesh->bounds(), model);
                // Out of view, or so far or small that it would not show through the fog.
                float reach = box.extents.length();
                // Distance to the nearest point of the sphere around the box, negative when the
                // eye is inside it. A box 200 away with a reach of 0.4 gives 199.6; 0.4 is less
                // than 199.6 * 0.0025 = 0.499, so it is dropped as tiny. Within 20 units that size
                // test does not apply.
                float far = (box.center - eye).length() - reach;
                if (!frustum.sees(box) || (fogged && far > kFogEnd) ||
                    (far > 20.0f && reach < far * kTinyShare)) {
                    ++counts_.culled;
                    continue;
                }
                const Material* mat = mr->sharedMaterial();
                // The last value is a squared distance, enough for sorting and without a square
                // root. It is measured to the object's origin, not to the centre of its box.
                MeshDraw d{mesh,
                           mf->sharedMeshHandle(),
                           model,
                           mr->drawColor(),
                           textures_.get(textureOf(*mr)).id,
                           mat ? mat->mainTextureScale : Vec2{1, 1},
                           mat ? mat->mainTextureOffset : Vec2{},
                           mat && mat->unlit,
                           mr->sortingOrder,
                           (o.transform().position() - eye).sqrLength()};
                const int bit = (clearLayers_ | shadowLayers_) ? lineageLayers(o) : 0;
                // Parts of the focus feed the next box and are exempt from fading. Other meshes
                // fade when their layers are in clearLayers_ and their box blocks the view.
                if (focus_ && o.transform().isChildOf(focus_->transform())) {
                    if (!focusSeen_ || nextFocusBox_.extents == Vec3::zero())
                        nextFocusBox_ = box;
                    else
                        nextFocusBox_.encapsulate(box);
                } else if (clearing && (clearLayers_ & bit) && clearance.blocks(box)) {
                    d.color.a *= kFadedAlpha;  // between the camera and what it follows
                }
                // Tested after the fade, so a faded mesh loses its ground shadow as well. The
                // owner noted here is the mesh's object; drawShadows replaces it with the object
                // the shadow belongs to.
                if ((shadowLayers_ & bit) && d.color.a > 0.5f) blobs_.push_back({&o, box});
                (blendedMaterial(mat, d.color) ? blended_ : opaque_).push_back(std::move(d));
            } else if (auto* lr = dynamic_cast<const LineRenderer*>(c.get())) {
                // Lines, particles, sprites and texts are listed without the view and size tests,
                // and do not count as culled.
                lines_.push_back(lr);
            } else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get())) {
                particles_.push_back(ps);
            } else if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) {
                sprites_.push_back(sr);
            } else if (auto* tm = dynamic_cast<const TextMesh*>(c.get())) {
                texts_.push_back(tm);
            }
        }
    });
    // What the focus covered this time is the box kept clear next time.
    focusSeen_ = focus_ != nullptr && nextFocusBox_.extents != Vec3::zero();
    // When the focus is missing or showed no mesh, focusSeen_ is false and the next collect fades
    // nothing, so the old box left here is not used.
    if (focusSeen_) focusBox_ = nextFocusBox_;
    nextFocusBox_ = Bounds{};
}

// Draws count copies of one mesh. Mesh, texture, shading and UV transform come from first, so the
// caller must pass instances that agree on them; model and colour come from the instances.
void GlRenderer::drawInstances(const MeshDraw& first, const Instance* instances, int count) {
    // Comes first because a refill binds other buffers and leaves no vertex array bound.
    GpuMesh& g = upload(*first.mesh, first.handle);
    const bool plain = first.texture == textures_.white().id;
    shader_.setMode(first.unlit ? (plain ? DrawMode::UnlitPlain : DrawMode::Unlit)
                                : (plain ? DrawMode::LitPlain : DrawMode::Lit));
    shader_.setUVTransform(first.uvScale, first.uvOffset);
    glBindTexture(GL_TEXTURE_2D, first.texture);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Replaces the whole content of the shared buffer for each draw. The vertex arrays refer to
    // the buffer by name, so they need no new setup when its size changes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Instance)) * count, instances,
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr, count);
    ++counts_.drawCalls;
    counts_.instances += count;
    // Three indices make a triangle: 36 indices drawn 10 times add 120. The cast comes before the
    // product, so it is computed in 64 bits.
    counts_.triangles += static_cast<int64_t>(g.count / 3) * count;
}

namespace {

// Writes 20 floats: the matrix at 0 to 15 and the tint from 16, which is byte 64, where upload
// points the tint attribute. The layout of Instance and these indices must change together.
void fillInstance(const Mat4& model, Color c, float* out) {
    std::copy_n(model.data(), 16, out);
    out[16] = c.r;
    out[17] = c.g;
    out[18] = c.b;
    out[19] = c.a;
}

// Colour and model are left out because they travel with each instance. The UV values are compared
// exactly.
bool sameBatch(const auto& a, const auto& b) {
    return a.mesh == b.mesh && a.texture == b.texture && a.unlit == b.unlit &&
           a.uvScale.x == b.uvScale.x && a.uvScale.y == b.uvScale.y &&
           a.uvOffset.x == b.uvOffset.x && a.uvOffset.y == b.uvOffset.y;
}

}  // namespace

// Opaque meshes grouped by what they share (mesh, texture, shading), each group one
// instanced draw.
void GlRenderer::drawOpaque() {
    // Puts equal mesh, texture and shading side by side; the pointer order itself means nothing.
    // UV transforms are not a sort key, so different ones may alternate and split a run into more
    // groups, each of them still uniform.
    std::sort(opaque_.begin(), opaque_.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.texture != b.texture) return a.texture < b.texture;
        if (a.unlit != b.unlit) return a.unlit < b.unlit;
        return a.distance < b.distance;  // near first within a group: less overdraw
    });
    // Groups nearest first, so the depth test spares the pixels they cover (the car and
    // the road near the camera before the ground and props further off).
    groups_.clear();
    for (size_t i = 0; i < opaque_.size();) {
        size_t j = i + 1;
        while (j < opaque_.size() && sameBatch(opaque_[i], opaque_[j])) ++j;
        // Within a run that shares its UVs the sort put the nearest first, so the first distance
        // stands for the group.
        groups_.push_back({i, j, opaque_[i].distance});
        i = j;
    }
    std::sort(groups_.begin(), groups_.end(),
              [](const Group& a, const Group& b) { return a.nearest < b.nearest; });
    // White, as each mesh's colour is carried in its instance tint.
    shader_.setColor(Color::white());
    for (const Group& g : groups_) {
        instances_.clear();
        for (size_t k = g.begin; k < g.end; ++k) {
            instances_.emplace_back();
            fillInstance(opaque_[k].model, opaque_[k].color, instances_.back().model);
        }
        drawInstances(opaque_[g.begin], instances_.data(), static_cast<int>(instances_.size()));
    }
}

// One draw per mesh, because blended meshes must keep their sorted order and cannot be regrouped
// by what they share.
void GlRenderer::drawMesh(const MeshDraw& d) {
    Instance one;
    fillInstance(d.model, d.color, one.model);
    shader_.setColor(Color::white());
    drawInstances(d, &one, 1);
}

// Soft dark patches on the ground under things that stand or hover on it, one per object
// (its parts' boxes merged), fading as the object rises.
void GlRenderer::drawShadows() {
    if (blobs_.empty()) return;
    // One shadow per object whose layer casts them: the highest such ancestor.
    auto rootOf = [this](const SceneObject* o) {
        // Climbs to the top of the hierarchy and overwrites root at each match, so the last one
        // written is the highest. With no match the object stands for itself.
        const SceneObject* root = o;
        for (const Transform* t = &o->transform(); t; t = t->parent())
            if (shadowLayers_ & (1 << t->sceneObject().layer())) root = &t->sceneObject();
        return root;
    };
    for (ShadowBlob& b : blobs_) b.owner = rootOf(b.owner);
    // Brings blobs with the same owner together for the merge below; the address order has no
    // other meaning.
    std::sort(blobs_.begin(), blobs_.end(),
              [](const ShadowBlob& a, const ShadowBlob& b) { return a.owner < b.owner; });
    for (size_t i = 0; i < blobs_.size();) {
        Bounds box = blobs_[i].box;
        size_t j = i + 1;
        for (; j < blobs_.size() && blobs_[j].owner == blobs_[i].owner; ++j)
            box.encapsulate(blobs_[j].box);
        // Advanced before the tests below, so an object skipped by continue does not hold up the
        // loop.
        i = j;
        float bottom = box.min().y;
        float height = std::max(bottom, 0.0f);
        // Heights are measured from a ground at y = 0. Things more than 1 below it, more than 4
        // above it or over 24 tall get no shadow.
        if (bottom < -1.0f || height > 4.0f || box.extents.y > 12.0f) continue;
        // A bottom at 2 gives 0.5 * (1 - 2 / 4) = 0.25; at 4 the shadow is gone.
        float alpha = 0.5f * (1.0f - height / 4.0f);
        // A bottom under 0.6 carries the shadow with it, so something at 0.4 has its patch at
        // 0.43. Higher things drop it to 0.03. The small lift keeps the patch from flickering
        // against a surface at the same height.
        float y = (bottom < 0.6f ? std::max(bottom, 0.0f) : 0.0f) + 0.03f;
        // Half sizes, a little larger than the box: 1 across becomes 1.45 and 2 along becomes 2.5.
        float hx = box.extents.x * 1.25f + 0.2f, hz = box.extents.z * 1.15f + 0.2f;
        Vec3 c{box.center.x, y, box.center.z};
        batch_.quad(c + Vec3{-hx, 0, -hz}, c + Vec3{hx, 0, -hz}, c + Vec3{hx, 0, hz},
                    c + Vec3{-hx, 0, hz}, Color{0.05f, 0.06f, 0.1f, alpha});
    }
    // Drawn now, so the shadows lie under the blended meshes, which bypass the batch.
    batch_.flush();
}

// Draws one camera into its own rectangle. Opaque meshes go first and fill the depth buffer, and
// the sky then covers only what they left open. The blended things that follow are hidden by
// opaque ones but not by each other, so their order decides what lies on top.
void GlRenderer::drawCamera(Runtime& rt, Camera& cam) {
    Rect pr = cam.pixelRect();
    if (pr.width < 1 || pr.height < 1) return;
    glViewport(static_cast<GLint>(pr.x), static_cast<GLint>(pr.y), static_cast<GLsizei>(pr.width),
               static_cast<GLsizei>(pr.height));
    // The viewport does not limit glClear; the scissor box does, so one camera cannot wipe
    // another's part of the window.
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
    Fog fog;
    if (cam.clearFlags() == CameraClearFlags::Skybox && !cam.orthographic()) {
        fog.color = {kSkyHorizon.r, kSkyHorizon.g, kSkyHorizon.b};
        fog.start = kFogStart;
        // Fog ends no later than the far plane: a plane at 100 gives 100, one at 1000 gives 210.
        fog.end = std::min(kFogEnd, cam.farClipPlane());
    }
    shader_.setFog(fog, eye);
    collect(rt, cam);
    shader_.setViewProjection(vp);
    drawOpaque();
    glBindVertexArray(0);
    // The last instanced draw left its own UV scale and offset in the shader, which the batched
    // quads would otherwise pick up.
    shader_.setUVTransform({1, 1}, {0, 0});
    if (cam.clearFlags() == CameraClearFlags::Skybox) drawSky();

    // Blended things read depth but do not write it; meshes far to near.
    glDepthMask(GL_FALSE);
    batch_.use(vp, DrawMode::Shadow, textures_.white().id);
    drawShadows();
    // The sorting order comes first; distance decides only between equal orders.
    std::sort(blended_.begin(), blended_.end(), [](const MeshDraw& a, const MeshDraw& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    // drawMesh does not set the view projection itself, so it is set here after the batch's use of
    // the shader.
    shader_.setViewProjection(vp);
    for (const MeshDraw& d : blended_) drawMesh(d);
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
    batch_.use(vp, DrawMode::Unlit, textures_.white().id);
    for (const LineRenderer* lr : lines_) drawLines(*lr, eye);
    for (const ParticleSystem* ps : particles_) drawParticles(*ps, vp, cam);
    for (const TextMesh* tm : texts_) drawTextMesh(*tm, vp);
    // The last batch has to go out while depth writes are off and this camera's fog is still set.
    // After that the fog is cleared, so the screen canvases are not drawn with it.
    batch_.flush();
    shader_.setFog(Fog{}, eye);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::drawSprite(const SpriteRenderer& sr, const Mat4& vp) {
    Color c = sr.color * sr.drawColor();
    if (c.a <= 0.002f) return;
    const Mat4& m = sr.transform().localToWorldMatrix();
    float hx = sr.size.x * 0.5f, hy = sr.size.y * 0.5f;
    // A flip swaps the texture coordinates, not the corners: with flipX, u runs from 1 to 0 across
    // the same quad.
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
    // A loop counts its first point again at the end. Three points give n = 4 and three segments,
    // the last from point 2 back to point 0, with t running from 2/3 to 1.
    size_t n = pts.size() + (lr.loop ? 1 : 0);
    Color tint = lr.drawColor();
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec3 a = pts[i % pts.size()], b = pts[(i + 1) % pts.size()];
        // Local points are taken to world space first, because eye is a world position and the
        // width is applied in world units.
        if (!lr.useWorldSpace) {
            a = m.multiplyPoint3x4(a);
            b = m.multiplyPoint3x4(b);
        }
        float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        float w0 = mathf::lerp(lr.startWidth, lr.endWidth, t0) * 0.5f;
        float w1 = mathf::lerp(lr.startWidth, lr.endWidth, t1) * 0.5f;
        // At right angles to both the segment and the line to the eye, so the flat side faces the
        // camera. It is worked out for each segment, and w0 and w1 are half widths to either side.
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
    // A disabled renderer hides the particles, while a missing one means white, untextured,
    // camera-facing dots. Positions and velocities pass through the object's matrix only when the
    // simulation is local.
    std::span<const Particle> live = ps.particles();
    if (live.empty()) return;
    const auto* psr = ps.getComponent<ParticleSystemRenderer>();
    if (psr && !psr->enabled()) return;
    Color tint = psr ? psr->drawColor() : Color::white();
    ParticleRenderMode mode = psr ? psr->renderMode : ParticleRenderMode::Billboard;
    const std::string& texName = psr ? textureOf(*psr) : std::string();
    GLuint tex = textures_.get(texName).id;
    // Without a texture, flat particles use the soft dot shading instead of a plain square.
    bool soft = texName.empty();
    bool local = ps.main.simulationSpace == ParticleSimulationSpace::Local;
    const Mat4& m = ps.transform().localToWorldMatrix();
    const Transform& ct = cam.transform();
    const Vec3 camRight = ct.right(), camUp = ct.up(), camFwd = ct.forward();

    if (mode == ParticleRenderMode::Mesh) {
        PrimitiveType type = PrimitiveType::Cube;
        if (psr) primitiveFromName(psr->mesh, type);
        std::shared_ptr<const Mesh> mesh = primitiveMesh(type);
        // What is already queued must be drawn before these meshes, which go straight to the
        // shader and change its state.
        batch_.flush();
        instances_.clear();
        for (const Particle& p : live) {
            Vec3 pos = local ? m.multiplyPoint3x4(p.position) : p.position;
            float s = ps.currentSize(p);
            instances_.emplace_back();
            fillInstance(Mat4::trs(pos, Quat::euler(0, 0, p.rotation), {s, s, s}),
                         ps.currentColor(p) * tint, instances_.back().model);
        }
        shader_.setViewProjection(vp);
        shader_.setColor(Color::white());
        // The identity matrix and white are fillers: drawInstances reads the model and colour from
        // the instances.
        drawInstances(
            {mesh.get(), mesh, Mat4::identity(), Color::white(), tex, {1, 1}, {}, false, 0, 0},
            instances_.data(), static_cast<int>(instances_.size()));
        // Hands the shader and vertex array state back to the batch, as drawCamera does after its
        // own meshes.
        glBindVertexArray(0);
        shader_.setUVTransform({1, 1}, {0, 0});
        return;
    }
    batch_.use(vp, soft ? DrawMode::SoftDot : DrawMode::Unlit, tex);
    for (const Particle& p : live) {
        Vec3 pos = local ? m.multiplyPoint3x4(p.position) : p.position;
        // Half the size, as r and u reach from the centre to the edges.
        float h = ps.currentSize(p) * 0.5f;
        Color c = ps.currentColor(p) * tint;
        Vec3 r, u;
        switch (mode) {
            case ParticleRenderMode::HorizontalBillboard:
                r = Vec3{h, 0, 0};
                u = Vec3{0, 0, h};
                break;
            case ParticleRenderMode::VerticalBillboard: {
                // The camera's right without its vertical part, so the quad stays upright. If the
                // camera is rolled until right points straight up or down, nothing is left to
                // normalise and the x axis is used.
                Vec3 flat{camRight.x, 0, camRight.z};
                r = (flat.sqrLength() > 1e-6f ? flat.normalized() : Vec3{1, 0, 0}) * h;
                u = Vec3{0, h, 0};
                break;
            }
            case ParticleRenderMode::Stretch: {
                Vec3 v = local ? m.multiplyVector(p.velocity) : p.velocity;
                Vec3 along = Vec3::cross(v, camFwd);
                // A particle at rest or moving straight along the view has no direction on screen;
                // it falls back to a square facing the camera.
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
                // Turns the two axes within the camera's plane: at 90 degrees r becomes camUp * h
                // and u becomes -camRight * h.
                float a = p.rotation * mathf::kDeg2Rad;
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
    const FontAtlas& font = fonts_.get(tm.font(), true);
    // characterSize is the world height of a line at font size 10.
    float lineWorld =
        tm.characterSize() * static_cast<float>(tm.fontSize() > 0 ? tm.fontSize() : 10) / 10.0f;
    TextBlock block;
    // Finds the size whose line height equals lineWorld. Character size 1 at font size 20 gives a
    // line of 2, and 2 / 1.2 = 1.67. The layout's units are then the object's local units, not
    // pixels.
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
            // erase returns the next entry, so the iterator moves on only in the other branch.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Reads the framebuffer as it stands, so it belongs after render and before the buffers are
// swapped. The result is false when the PNG cannot be written.
bool GlRenderer::screenshot(const std::string& path, int width, int height) const {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; PNG rows at the top.
    std::vector<unsigned char> flipped(pixels.size());
    size_t row = static_cast<size_t>(width) * 4;
    // With a height of 3, output row 0 is read row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[static_cast<size_t>(height - 1 - y) * row], row,
                    &flipped[static_cast<size_t>(y) * row]);
    // Sets the alpha byte of each pixel to opaque, so blending leftovers in the framebuffer do not
    // make the picture see-through.
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row)) !=
           0;
}

}  // namespace app::gl
