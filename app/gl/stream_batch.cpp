/*
 * Gathers triangles in memory and draws them in one call for as long as transform, mode and
 * texture stay the same. use() sets those three and flushes when one changes, vertex() and quad()
 * append, and flush() uploads, draws and empties the list. init() must run before the first flush,
 * and the caller has to flush after the last geometry, because the destructor does not draw what
 * is left.
 */
#include "app/gl/stream_batch.h"

namespace app::gl {

// Records the layout in the bound vertex array, reading from the buffer bound to GL_ARRAY_BUFFER,
// so both must be bound first. Offsets are in bytes: three floats of position, three of normal and
// four of colour put the texture coordinates at 40.
void bindVertexLayout() {
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(40));
}

// These values belong to the context, not to a vertex array, so flush() sets them again before
// each draw.
void holdInstanceConstant() {
    // Without arrays on these slots, every vertex reads the same identity and white.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttrib4f(kModelAttribute + c, c == 0 ? 1.0f : 0.0f, c == 1 ? 1.0f : 0.0f,
                         c == 2 ? 1.0f : 0.0f, c == 3 ? 1.0f : 0.0f);
    glVertexAttrib4f(kTintAttribute, 1, 1, 1, 1);
}

StreamBatch::~StreamBatch() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

void StreamBatch::init() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    bindVertexLayout();
    glBindVertexArray(0);
}

void StreamBatch::use(const rim::Mat4& mvp, DrawMode mode, GLuint texture) {
    // Bit-equal matrices batch together: the same transform, value for value.
    bool same = mode == mode_ && texture == texture_;
    for (int i = 0; same && i < 16; ++i) same = mvp.data()[i] == mvp_.data()[i];
    if (same) return;
    // Pending vertices belong to the old transform, mode and texture, so they must be drawn before
    // these are replaced.
    flush();
    mvp_ = mvp;
    mode_ = mode;
    texture_ = texture;
}

void StreamBatch::vertex(rim::Vec3 p, rim::Color c, rim::Vec2 uv, rim::Vec3 n) {
    vertices_.push_back({p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
}

// Corners go round the edge, split along a to c into triangles abc and acd with the same winding.
// uv0 belongs to a and uv1 to the opposite corner c.
void StreamBatch::quad(rim::Vec3 a, rim::Vec3 b, rim::Vec3 c, rim::Vec3 d, rim::Color col,
                       rim::Vec2 uv0, rim::Vec2 uv1) {
    vertex(a, col, uv0);
    vertex(b, col, {uv1.x, uv0.y});
    vertex(c, col, uv1);
    vertex(a, col, uv0);
    vertex(c, col, uv1);
    vertex(d, col, {uv0.x, uv1.y});
}

void StreamBatch::flush() {
    // With nothing gathered no GL state is touched, so calling use() several times in a row costs
    // no draws.
    if (vertices_.empty()) return;
    // If setMode() below switches programs, it sends this matrix and the colour again from the
    // shader's held state, so setting them first loses nothing.
    shader_.setViewProjection(mvp_);
    holdInstanceConstant();
    shader_.setColor(rim::Color::white());
    shader_.setMode(mode_);
    shader_.setUVTransform({1, 1}, {0, 0});
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Replaces the buffer's whole storage, so the driver need not wait for an earlier draw still
    // reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    // Three vertices to a triangle: one quad adds six vertices and counts as two.
    triangles_ += static_cast<int64_t>(vertices_.size() / 3);
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace app::gl
