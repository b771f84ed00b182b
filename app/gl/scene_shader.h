#pragma once

#include "app/gl/gl_api.h"

#include "app/gl/shader_program.h"
#include "platform/core/math.h"

namespace app::gl {

// How a run of geometry is shaded. Lit and Unlit multiply by the bound texture (a white
// one when there is none); FontAlpha reads coverage from a one-channel glyph atlas;
// SoftDot draws a round, soft-edged particle without a texture; Outline draws a glyph's
// dark rim from the atlas (coverage spread a few texels); Shadow a soft dark blob.
// LitPlain and UnlitPlain are Lit and Unlit for meshes without a texture.
enum class DrawMode {
    Lit = 0,
    Unlit = 1,
    FontAlpha = 2,
    SoftDot = 3,
    Outline = 4,
    Shadow = 5,
    LitPlain = 6,
    UnlitPlain = 7
};

// Vertex attribute slots: the mesh's own, then the per-instance model matrix and tint.
constexpr GLuint kModelAttribute = 4;  // 4 to 7, a column each
constexpr GLuint kTintAttribute = 8;

// Distance fog towards the sky's horizon colour.
struct Fog {
    rim::Vec3 color{0.8f, 0.88f, 0.96f};
    float start = 0, end = 0;  // end <= start: no fog
};

// The one program everything is drawn with, and its uniforms. Meshes are drawn instanced:
// each instance brings its model matrix and tint as vertex attributes; streamed geometry
// holds those constant (identity, white).
class SceneShader {
public:
    // `es` picks the GLSL ES 3.00 dialect; the sources are shared.
    bool build(bool es);
    void use() const;

    void setViewProjection(const rim::Mat4& vp) const;
    void setColor(rim::Color c) const;
    // Switches to the mode's own program, carrying the state set so far.
    void setMode(DrawMode mode) const;
    // Texture coordinates are scaled, then offset.
    void setUVTransform(rim::Vec2 scale, rim::Vec2 offset) const;
    void setLight(rim::Vec3 direction, rim::Vec3 color, rim::Vec3 ambient) const;
    void setFog(const Fog& fog, rim::Vec3 eye) const;
    // Texel size of the bound glyph atlas, for outlines.
    void setTexel(float w, float h) const;

private:
    static constexpr int kModes = 8;
    struct Variant {
        ShaderProgram program;
        GLint vp = -1, uv = -1, color = -1, texel = -1;
        GLint lightDir = -1, lightColor = -1, ambient = -1;
        GLint fogColor = -1, fogRange = -1, eye = -1;
    };
    struct State {
        rim::Mat4 vp;
        rim::Vec4 uv{1, 1, 0, 0};
        rim::Color color = rim::Color::white();
        rim::Vec2 texel{0, 0};
        rim::Vec3 lightDir{0, -1, 0}, lightColor{1, 1, 1}, ambient{0.4f, 0.4f, 0.4f};
        Fog fog;
        rim::Vec3 eye;
    };
    const Variant& current() const { return variants_[static_cast<int>(mode_)]; }
    void apply() const;

    Variant variants_[kModes];
    // The shader is shared by const reference; its program choice and state follow draws.
    mutable State state_;
    mutable DrawMode mode_ = DrawMode::Lit;
};

}  // namespace app::gl
