#pragma once

#include "app/gl/gl_api.h"

#include "app/gl/shader_program.h"
#include "platform/core/math.h"

namespace app::gl {

// How a run of geometry is shaded. Lit and Unlit multiply by the bound texture (a white
// one when there is none); FontAlpha reads coverage from a one-channel glyph atlas;
// SoftDot draws a round, soft-edged particle without a texture.
enum class DrawMode { Lit = 0, Unlit = 1, FontAlpha = 2, SoftDot = 3 };

// The one program everything is drawn with, and its uniforms.
class SceneShader {
public:
    // `es` picks the GLSL ES 3.0 dialect.
    bool build(bool es);
    void use() const { program_.use(); }

    // The model matrix gives the normal matrix as well.
    void setTransform(const rim::Mat4& mvp, const rim::Mat4& model) const;
    void setColor(rim::Color c) const;
    void setMode(DrawMode mode) const;
    // Texture coordinates are scaled, then offset.
    void setUVTransform(rim::Vec2 scale, rim::Vec2 offset) const;
    void setLight(rim::Vec3 direction, rim::Vec3 color, rim::Vec3 ambient) const;

private:
    ShaderProgram program_;
    GLint mvp_ = -1, model_ = -1, normal_ = -1, uv_ = -1, color_ = -1, mode_ = -1;
    GLint lightDir_ = -1, lightColor_ = -1, ambient_ = -1, texture_ = -1;
};

}  // namespace app::gl
