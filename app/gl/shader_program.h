/*
 * Owns one GL program object, which build() creates and the destructor deletes, so the GL context
 * must still be current when an instance is destroyed.
 */
#pragma once

#include "app/gl/gl_api.h"

#include <string>

#include "platform/core/math.h"

namespace app::gl {

// A linked GLSL program; compile and link errors are logged with the shader's name.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    // A copy would hold the same id, and the second destructor would delete a program already
    // gone.
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool build(const char* name, const char* vertexSource, const char* fragmentSource);
    void use() const { glUseProgram(id_); }
    // Gives -1 for a name the linked program does not use; glUniform calls ignore that location.
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void set(const char* name, const rim::Mat4& m) const;
    void set(const char* name, rim::Color c) const;
    void set(const char* name, rim::Vec3 v) const;
    void set(const char* name, float v) const;
    void set(const char* name, int v) const;

private:
    GLuint id_ = 0;
};

}  // namespace app::gl
