/*
 * Compiles one shared pair of GLSL sources into a separate program for each draw mode and keeps a
 * single copy of the uniform state for them all. A setter records its value in state_ and writes
 * it to the current mode's program. Changing mode binds the other program and writes the whole
 * state to it, because uniform values belong to one program and do not carry over. build() has to
 * succeed before the setters are used. The setters that write a single uniform also need the
 * current mode's program to be bound, since glUniform calls reach whichever program is in use.
 */
#include "app/gl/scene_shader.h"

#include <string>

namespace app::gl {

namespace {

// Written in the common ground of GLSL 3.30 and GLSL ES 3.00: the version line and the
// precision lines are the only difference, chosen in build().
const char* kVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec2 aUV;
in mat4 aModel;
in vec4 aTint;
uniform mat4 uViewProj;
uniform vec4 uUV;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
out vec2 vUV;
out vec3 vWorld;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProj * world;
    vWorld = world.xyz;
    vColor = aColor * aTint;
    vUV = aUV * uUV.xy + uUV.zw;
#if MODE == 0 || MODE == 6
    // Lit per vertex: the sun is directional and the models are flat-faced, so this is the
    // per-pixel result at a fraction of the cost. The cofactor matrix turns normals as the
    // inverse transpose would, up to a positive scale once a mirroring sign is taken out.
    vec3 c0 = aModel[0].xyz, c1 = aModel[1].xyz, c2 = aModel[2].xyz;
    vec3 x12 = cross(c1, c2);
    float side = dot(c0, x12) < 0.0 ? -1.0 : 1.0;
    vec3 n = normalize(side * (mat3(x12, cross(c2, c0), cross(c0, c1)) * aNormal));
    float d = max(dot(n, -uLightDir), 0.0);
    // A little light from behind keeps shadowed faces readable; a touch of sky from above
    // separates tops from sides.
    float back = max(dot(n, uLightDir), 0.0) * 0.15;
    vColor.rgb *= uAmbient + uLightColor * (d + back) + vec3(n.y * 0.08);
#endif
}
)";

// Modes 6 and 7 are Lit and Unlit without a texture: no fetch at all.
const char* kFragment = R"(
in vec4 vColor;
in vec2 vUV;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uEye;
uniform vec2 uTexel;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = uColor * vColor;
#if MODE == 2
    c.a *= texture(uTex, vUV).r;
#elif MODE == 4
    // The glyph's coverage spread outwards: the widest of two rings of samples.
    float a = texture(uTex, vUV).r;
    for (int i = 0; i < 12; ++i) {
        float t = float(i) * 0.523599;
        vec2 d = vec2(cos(t), sin(t)) * uTexel;
        a = max(a, texture(uTex, vUV + d * 2.6).r);
        a = max(a, texture(uTex, vUV + d * 5.2).r);
    }
    c.a *= clamp(a * 1.5, 0.0, 1.0);
#elif MODE == 3
    float r = length(vUV * 2.0 - 1.0);
    c.a *= clamp((1.0 - r) * 2.0, 0.0, 1.0);
#elif MODE == 5
    float r = length(vUV * 2.0 - 1.0);
    c.a *= clamp(1.0 - r * r, 0.0, 1.0);
#elif MODE == 0 || MODE == 1
    c *= texture(uTex, vUV);
#endif
    if (c.a <= 0.002) discard;
#if MODE != 2 && MODE != 4
    if (uFogRange.y > uFogRange.x) {
        float f = clamp((distance(vWorld, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x),
                        0.0, 1.0);
        c.rgb = mix(c.rgb, uFogColor, f * f);
    }
#endif
    fragColor = c;
}
)";

}  // namespace

// Stops at the first mode that fails to build and returns false before apply(), so the held state
// is written only once all the programs exist.
bool SceneShader::build(bool es) {
    std::string header = es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                            : "#version 330 core\n";
    // One program per mode: a software rasteriser runs every branch of an uber-shader.
    for (int m = 0; m < kModes; ++m) {
        // GLSL wants the version line first, so the define goes between the header and the shared
        // body. For m = 4 the line reads "#define MODE 4", which keeps the ring-sampling branch of
        // the fragment shader and drops the fog.
        std::string define = "#define MODE " + std::to_string(m) + "\n";
        std::string vs = header + define + kVertex, fs = header + define + kFragment;
        Variant& v = variants_[m];
        std::string name = "scene mode " + std::to_string(m);
        if (!v.program.build(name.c_str(), vs.c_str(), fs.c_str())) return false;
        // A uniform that a mode does not use, such as uLightDir in mode 1, gets location -1. GL
        // ignores writes to -1, so apply() can send every value without asking which mode it is
        // in.
        v.vp = v.program.uniform("uViewProj");
        v.uv = v.program.uniform("uUV");
        v.color = v.program.uniform("uColor");
        v.texel = v.program.uniform("uTexel");
        v.lightDir = v.program.uniform("uLightDir");
        v.lightColor = v.program.uniform("uLightColor");
        v.ambient = v.program.uniform("uAmbient");
        v.fogColor = v.program.uniform("uFogColor");
        v.fogRange = v.program.uniform("uFogRange");
        v.eye = v.program.uniform("uEye");
        v.program.use();
        // Samplers read texture unit 0. glUniform1i acts on the bound program, hence the use()
        // just before, and the value stays with the program, so it is not part of State.
        glUniform1i(v.program.uniform("uTex"), 0);
    }
    // The loop leaves the last program bound; apply() binds the Lit one so that mode_ and the GL
    // state agree.
    mode_ = DrawMode::Lit;
    apply();
    return true;
}

// Needed after some other program has been bound: it restores the binding without rewriting
// uniforms, which the program has kept.
void SceneShader::use() const {
    variants_[static_cast<int>(mode_)].program.use();
}

// The state held for all programs, written to the one in use.
void SceneShader::apply() const {
    const Variant& v = variants_[static_cast<int>(mode_)];
    v.program.use();
    glUniformMatrix4fv(v.vp, 1, GL_FALSE, state_.vp.data());
    glUniform4f(v.uv, state_.uv.x, state_.uv.y, state_.uv.z, state_.uv.w);
    glUniform4f(v.color, state_.color.r, state_.color.g, state_.color.b, state_.color.a);
    glUniform2f(v.texel, state_.texel.x, state_.texel.y);
    glUniform3f(v.lightDir, state_.lightDir.x, state_.lightDir.y, state_.lightDir.z);
    glUniform3f(v.lightColor, state_.lightColor.x, state_.lightColor.y, state_.lightColor.z);
    glUniform3f(v.ambient, state_.ambient.x, state_.ambient.y, state_.ambient.z);
    glUniform3f(v.fogColor, state_.fog.color.x, state_.fog.color.y, state_.fog.color.z);
    // The shader squares the fog factor, so fog starts gently: with start 50 and end 150, a point
    // 100 away has f = 0.5 and takes a quarter of the fog colour.
    glUniform2f(v.fogRange, state_.fog.start, state_.fog.end);
    glUniform3f(v.eye, state_.eye.x, state_.eye.y, state_.eye.z);
}

void SceneShader::setViewProjection(const rim::Mat4& vp) const {
    state_.vp = vp;
    glUniformMatrix4fv(current().vp, 1, GL_FALSE, vp.data());
}

void SceneShader::setColor(rim::Color c) const {
    state_.color = c;
    glUniform4f(current().color, c.r, c.g, c.b, c.a);
}

void SceneShader::setMode(DrawMode mode) const {
    // The early return also skips binding the program, so it relies on the current one still being
    // in use.
    if (mode == mode_) return;
    mode_ = mode;
    apply();
}

void SceneShader::setUVTransform(rim::Vec2 scale, rim::Vec2 offset) const {
    // Packed as scale in xy and offset in zw, as the vertex shader reads it: scale 2 and offset
    // 0.5 take a coordinate of 0.25 to 1.0.
    state_.uv = {scale.x, scale.y, offset.x, offset.y};
    glUniform4f(current().uv, scale.x, scale.y, offset.x, offset.y);
}

// The direction is the way the light travels: the shader compares normals with its negative, so
// (0, -1, 0) lights faces that point up. It is not normalised here, so its length scales the
// brightness.
void SceneShader::setLight(rim::Vec3 d, rim::Vec3 c, rim::Vec3 a) const {
    state_.lightDir = d;
    state_.lightColor = c;
    state_.ambient = a;
    apply();
}

void SceneShader::setFog(const Fog& fog, rim::Vec3 eye) const {
    state_.fog = fog;
    state_.eye = eye;
    apply();
}

void SceneShader::setTexel(float w, float h) const {
    // Only the Outline program reads this, sampling 2.6 and 5.2 times this size away from each
    // fragment. Set in another mode, it waits in state_ until the switch.
    state_.texel = {w, h};
    glUniform2f(current().texel, w, h);
}

}  // namespace app::gl
