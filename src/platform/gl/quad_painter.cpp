/*
 * Draws a list of quads batch by batch from one vertex upload. Each quad is four vertices in a
 * row, and a shared index buffer that grows when needed turns them into two triangles. For each
 * batch the texture is bound first, as that gives the stretch the shader needs, and a clipped
 * batch narrows the scissor just for its own call.
 */
#include "platform/gl/quad_painter.h"

#include <bit>

namespace platform {

using namespace engine;

QuadPainter::QuadPainter(const std::filesystem::path& shaders, TextureCache& textures, int& drawCalls)
    : _program(shaders / "quad"), _textures(textures), _drawCalls(drawCalls) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this binding, so `Draw` and `ReserveIndices` need not repeat it.
    // The vertex buffer's binding is not remembered, so `Draw` binds that again before its upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    SetAttribute<QuadVertex>(0, 3, GL_FLOAT, offsetof(QuadVertex, position));
    SetAttribute<QuadVertex>(1, 2, GL_FLOAT, offsetof(QuadVertex, uv));
    SetAttribute<QuadVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
}

namespace {

void Scissor(const Rect& rect) {
    // The edges are rounded, not the width, so rectangles that share an edge still meet: 0 to 10.4
    // and 10.4 to 20 become 0 to 10 and 10 to 20. OpenGL rejects a negative size, hence the floor
    // of 0 below.
    const glm::ivec2 low{RoundToInt(rect.min.x), RoundToInt(rect.min.y)};
    const glm::ivec2 high{RoundToInt(rect.max.x), RoundToInt(rect.max.y)};
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, std::max(0, high.x - low.x), std::max(0, high.y - low.y));
}

}  // namespace

void QuadPainter::Draw(const QuadList& quads, const Mat4& toClip, const std::optional<Rect>& within) {
    if (quads.batches.empty()) return;
    _program.Use();
    _program.Set("toClip", toClip);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(quads.vertices) * GLsizeiptr{sizeof(QuadVertex)},
                 quads.vertices.data(), GL_STREAM_DRAW);
    ReserveIndices(quads.vertices.size() / 4);

    for (const QuadBatch& batch : quads.batches) {
        if (batch.quadCount == 0) continue;
        float stretch = 1;
        if (batch.renderTexture == 0) {
            stretch = _textures.BindFlat(batch.bitmap);
        } else if (!_textures.BindRenderTexture(batch.renderTexture)) {
            // A render texture that no camera has drawn leaves nothing to show, so the batch is
            // skipped rather than drawn with the texture bound before.
            continue;
        }
        _program.Set("bottomRowFirst", batch.renderTexture != 0);
        _program.Set("stretch", stretch);
        if (batch.clipped) {
            Rect clip = batch.clip;
            if (within) {
                clip.min = glm::max(clip.min, within->min);
                // Keeps the overlap from turning inside out: a clip from 0 to 50 within 60 to 100
                // becomes 60 to 60, which is empty.
                clip.max = glm::max(clip.min, glm::min(clip.max, within->max));
            }
            Scissor(clip);
        }
        DrawTriangles(std::size_t{6} * batch.firstQuad, std::size_t{6} * batch.quadCount, _drawCalls);
        if (!batch.clipped) continue;
        // Puts back what unclipped batches count on: the outer rectangle, or no scissor at all.
        if (within) {
            Scissor(*within);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
}

// Needs `_array` bound, since the upload goes to its index buffer. The pattern is the same for any
// list, so it is rebuilt only when there are more quads than before: 5000 quads reserve 8192. The
// second quad's indices are 4, 5, 6 and 4, 6, 7.
void QuadPainter::ReserveIndices(std::size_t quadCount) {
    if (quadCount <= _indexedQuads) return;
    _indexedQuads = std::bit_ceil(std::max<std::size_t>(quadCount, 4096));
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < _indexedQuads * 4; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLuint)}, indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace platform
