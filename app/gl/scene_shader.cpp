/*
 * Runs all scene drawing through one shader program, in which a mode uniform selects lighting,
 * plain texturing, font coverage or a soft dot. build compiles it, looks up the uniforms and sets
 * a neutral color and UV transform. The setters write to whichever program is in use, so this one
 * must be made current before they are called.
 */
#include "app/gl/scene_shader.h"

#include <string>

namespace app::gl {

namespace {

const char* kVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec2 aUV;
uniform mat4 uMVP;
uniform mat4 uNormalMatrix;
uniform vec4 uUV;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
void main() {
    gl_Position = uMVP * vec4(aPosition, 1.0);
    vNormal = mat3(uNormalMatrix) * aNormal;
    vColor = aColor;
    vUV = aUV * uUV.xy + uUV.zw;
}
)";

// uMode holds DrawMode cast to int, so these numbers must follow that enum. Mode 3 ignores the
// texture and fades a disc: the alpha factor is 1 up to r = 0.5, 0.5 at r = 0.75 and 0 at the rim.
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
    if (uMode == 2) {
        c.a *= texture(uTex, vUV).r;
    } else if (uMode == 3) {
        float r = length(vUV * 2.0 - 1.0);
        c.a *= clamp((1.0 - r) * 2.0, 0.0, 1.0);
    } else {
        c *= texture(uTex, vUV);
        if (uMode == 0) {
            vec3 n = normalize(vNormal);
            float d = max(dot(n, -uLightDir), 0.0);
            // A little light from behind keeps shadowed faces readable.
            float back = max(dot(n, uLightDir), 0.0) * 0.15;
            c.rgb *= uAmbient + uLightColor * (d + back);
        }
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

}  // namespace

bool SceneShader::build(bool es) {
    std::string header = es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                            : "#version 330 core\n";
    // GLSL requires #version ahead of any other code, so the header goes first, and both bodies
    // must compile under either version.
    std::string vs = header + kVertex, fs = header + kFragment;
    if (!program_.build("scene", vs.c_str(), fs.c_str())) return false;
    mvp_ = program_.uniform("uMVP");
    normal_ = program_.uniform("uNormalMatrix");
    uv_ = program_.uniform("uUV");
    color_ = program_.uniform("uColor");
    mode_ = program_.uniform("uMode");
    lightDir_ = program_.uniform("uLightDir");
    lightColor_ = program_.uniform("uLightColor");
    ambient_ = program_.uniform("uAmbient");
    texture_ = program_.uniform("uTex");
    program_.use();
    // The sampler reads texture unit 0, the unit render makes active.
    glUniform1i(texture_, 0);
    setUVTransform({1, 1}, {0, 0});
    setColor(rim::Color::white());
    return true;
}

void SceneShader::setTransform(const rim::Mat4& mvp, const rim::Mat4& model) const {
    glUniformMatrix4fv(mvp_, 1, GL_FALSE, mvp.data());
    // Normals follow the inverse transpose, so non-uniform scale keeps them square to faces.
    rim::Mat4 n = model.inverse().transposed();
    glUniformMatrix4fv(normal_, 1, GL_FALSE, n.data());
}

void SceneShader::setColor(rim::Color c) const {
    glUniform4f(color_, c.r, c.g, c.b, c.a);
}

void SceneShader::setMode(DrawMode mode) const {
    glUniform1i(mode_, static_cast<int>(mode));
}

// Scale (2, 2) with offset (0.5, 0) sends UV (1, 1) to (2.5, 2).
void SceneShader::setUVTransform(rim::Vec2 scale, rim::Vec2 offset) const {
    glUniform4f(uv_, scale.x, scale.y, offset.x, offset.y);
}

// d points the way the light travels and must have unit length; the shader negates it for the lit
// side.
void SceneShader::setLight(rim::Vec3 d, rim::Vec3 c, rim::Vec3 a) const {
    glUniform3f(lightDir_, d.x, d.y, d.z);
    glUniform3f(lightColor_, c.x, c.y, c.z);
    glUniform3f(ambient_, a.x, a.y, a.z);
}

}  // namespace app::gl
