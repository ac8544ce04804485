/*
 * Keeps textures in step with bitmaps and holds the targets that cameras draw on. Binding a bitmap
 * finds its copy by id and uploads again only if the version differs. Flat and repeating copies
 * are kept apart because their filtering, wrapping and size differ, so a bitmap used both ways has
 * two textures.
 */
#include "platform/gl/texture_cache.h"

#include <bit>

namespace platform {

float TextureCache::BindFlat(const engine::Bitmap* bitmap) {
    return Bind(bitmap ? _flat.Get(bitmap->id) : _whiteCopy, bitmap ? *bitmap : _white, false);
}

void TextureCache::BindRepeating(const engine::Bitmap& bitmap) {
    Bind(_repeating.Get(bitmap.id), bitmap, true);
}

bool TextureCache::BindRenderTexture(std::uint32_t id) {
    // Only looks and never creates, so on false the texture bound before stays bound.
    const RenderTarget* target = _targets.Find(id);
    if (target) glBindTexture(GL_TEXTURE_2D, target->Texture());
    return target != nullptr;
}

RenderTarget& TextureCache::Target(std::uint32_t id, glm::ivec2 size) {
    // A target's storage has a fixed size, so one of another size is dropped and made anew.
    if (const RenderTarget* old = _targets.Find(id); old && old->Size() != size) _targets.Remove(id);
    return _targets.Get(id, size);
}

void TextureCache::EndFrame() {
    _flat.EndFrame();
    _repeating.EndFrame();
    _targets.EndFrame();
}

float TextureCache::Bind(Copy& copy, const engine::Bitmap& bitmap, bool repeating) {
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // A new copy has no version, which differs from every number, so its first binding always
    // uploads.
    if (copy.version != bitmap.version) Update(copy, bitmap, repeating);
    // With 300 rows used of 1024, the texture has 512 and this gives 2, the factor that turns the
    // bitmap's vertical coordinates into the texture's.
    return static_cast<float>(bitmap.height) / static_cast<float>(copy.size.y);
}

void TextureCache::Update(Copy& copy, const engine::Bitmap& bitmap, bool repeating) {
    copy.version = bitmap.version;
    // Only the rows in use are taken, and the texture is no taller than they need: the driver clears and
    // so keeps every pixel of it. A power of two, so that the texture's rows are the bitmap's exactly.
    const bool inPart = bitmap.usedRows > 0 && !repeating;
    const int rows = inPart ? std::min(std::bit_ceil(static_cast<unsigned>(bitmap.usedRows)),
                                       static_cast<unsigned>(bitmap.height))
                            : bitmap.height;
    const glm::ivec2 size{bitmap.width, rows};
    // If the bitmap holds fewer bytes than its size calls for, null is passed below, so that
    // OpenGL does not read past their end.
    const bool whole = bitmap.pixels.size() >= std::size_t{4} * size.x * size.y;
    // A partly used bitmap keeps its storage while the size stays the same and just has its used
    // rows replaced.
    if (std::exchange(copy.size, size) != size || !inPart) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     inPart || !whole ? nullptr : bitmap.pixels.data());
        // The default filter expects mipmaps, and a flat copy has none; without this it would
        // count as incomplete and read as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        repeating ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        if (repeating) glGenerateMipmap(GL_TEXTURE_2D);
    }
    if (inPart) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, std::min(bitmap.usedRows, size.y), GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

}  // namespace platform
