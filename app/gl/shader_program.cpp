/*
 * Compiles a vertex and a fragment shader, links them into a program with fixed attribute slots,
 * and sets uniforms by name. A failed compile or link is logged and makes build() return false.
 * The set() overloads write to whichever program is bound, so use() has to come first, and each
 * call looks its name up again.
 */
#include "app/gl/shader_program.h"

#include <vector>

#include "platform/core/log.h"

namespace app::gl {

namespace {

GLuint compile(GLenum kind, const char* source, const char* name) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so that log.data() is a valid empty string even when the
        // driver reports no log.
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        rim::Log::error(std::string("Shader '") + name + "' does not compile: " + log.data());
        glDeleteShader(s);
        // GL never gives a shader the name 0, so build() can take it as the sign of failure.
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

bool ShaderProgram::build(const char* name, const char* vs, const char* fs) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, name);
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, name);
    if (!v || !f) return false;
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    // Slot bindings take effect only at linking, so they must come before glLinkProgram. They have
    // to match bindVertexLayout() and the model and tint slots that holdInstanceConstant() fills.
    glBindAttribLocation(id_, 0, "aPosition");
    glBindAttribLocation(id_, 1, "aNormal");
    glBindAttribLocation(id_, 2, "aColor");
    glBindAttribLocation(id_, 3, "aUV");
    glBindAttribLocation(id_, 4, "aModel");  // a mat4: locations 4 to 7
    glBindAttribLocation(id_, 8, "aTint");
    glLinkProgram(id_);
    // GL keeps attached shaders alive until the program goes, so this only gives up our hold on
    // them.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        rim::Log::error(std::string("Shader '") + name + "' does not link: " + log);
        return false;
    }
    return true;
}

void ShaderProgram::set(const char* name, const rim::Mat4& m) const {
    glUniformMatrix4fv(uniform(name), 1, GL_FALSE, m.data());
}
void ShaderProgram::set(const char* name, rim::Color c) const {
    glUniform4f(uniform(name), c.r, c.g, c.b, c.a);
}
void ShaderProgram::set(const char* name, rim::Vec3 v) const {
    glUniform3f(uniform(name), v.x, v.y, v.z);
}
void ShaderProgram::set(const char* name, float v) const {
    glUniform1f(uniform(name), v);
}
void ShaderProgram::set(const char* name, int v) const {
    glUniform1i(uniform(name), v);
}

}  // namespace app::gl
