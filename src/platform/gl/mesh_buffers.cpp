/*
 * Keeps a mesh in one vertex buffer and one index buffer and draws either part of it on demand.
 * The indices lie in a single run, solid first and translucent after, so each pass is just a range
 * of that run. The vertex array set up in the constructor holds the layout, and a later upload
 * replaces the data without touching it.
 */
#include "platform/gl/mesh_buffers.h"

namespace platform {
namespace {

template <class T>
GLsizeiptr Bytes(const std::vector<T>& values) {
    return static_cast<GLsizeiptr>(values.size() * sizeof(T));
}

}  // namespace

using engine::MeshVertex;

MeshBuffers::MeshBuffers() {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    SetAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    SetAttribute<MeshVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    SetAttribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, gloss));
}

MeshBuffers::MeshBuffers(const engine::Mesh& mesh) : MeshBuffers() {
    Upload(mesh, GL_STATIC_DRAW);
}

void MeshBuffers::Upload(const engine::Mesh& mesh, GLenum usage) {
    _solidCount = mesh.solid.size();
    _translucentCount = mesh.translucent.size();
    // The index buffer's binding belongs to the vertex array, so this binds it too; the index
    // uploads below depend on that.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, Bytes(mesh.vertices), mesh.vertices.data(), usage);
    // Sized without data, then filled in two parts: with 300 solid and 60 translucent indices, the
    // translucent ones begin at index 300, where `Draw` looks for them.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(mesh.solid) + Bytes(mesh.translucent), nullptr, usage);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, Bytes(mesh.solid), mesh.solid.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, Bytes(mesh.solid), Bytes(mesh.translucent),
                    mesh.translucent.data());
}

void MeshBuffers::Draw(bool translucent, int& drawCalls) const {
    const std::size_t count = translucent ? _translucentCount : _solidCount;
    if (count == 0) return;
    glBindVertexArray(_array);
    DrawTriangles(translucent ? _solidCount : 0, count, drawCalls);
}

}  // namespace platform
