#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace platform {

/// Owns one GL name. The context that made it must be current for as long as it lives.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Describes a field of the vertices in the bound buffer. Bytes are read as 0..1.
template <class Vertex>
void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers.
    glVertexAttribPointer(location, size, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// Draws `count` of the bound 32-bit indices, and counts the call.
inline void DrawTriangles(std::size_t first, std::size_t count, int& drawCalls) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers.
    const void* offset = reinterpret_cast<void*>(first * sizeof(GLuint));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, offset);
    ++drawCalls;
}

}  // namespace platform
