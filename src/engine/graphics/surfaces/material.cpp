/*
 * Maps property names to a material's fields and builds the surface that a draw uses. Names are
 * checked before a field is touched, so an unknown one throws and changes nothing. The texture's
 * pixels are fetched by the first GetSurface that needs them and kept until SetMainTexture drops
 * them.
 */
#include "engine/graphics/surfaces/material.h"

#include <fmt/core.h>

#include "engine/canvas/atlas/artwork.h"

namespace engine {
namespace {

void RequireProperty(bool known, std::string_view name) {
    if (!known) throw std::invalid_argument(fmt::format("a material has no such property as '{}'", name));
}

void RequireTexture(std::string_view name) {
    RequireProperty(name == "_BaseMap" || name == "_MainTex", name);
}

}  // namespace

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color);
    type.Field("emission", &Material::emission);
    type.Field("outlineColor", &Material::outlineColor);
    type.Field("outlineWidth", &Material::outlineWidth);
    type.Field("lit", &Material::lit);
    type.Field("fog", &Material::fog);
    type.Field("texture", &Material::texture);
    type.Field("tiling", &Material::tiling);
    type.Field("offset", &Material::offset);
}

std::unique_ptr<Material> Material::Copy() const {
    // Release hands ownership of the clone to the returned pointer; the downcast holds because the
    // clone is of a Material, which is a final class.
    return std::unique_ptr<Material>(static_cast<Material*>(Cloner().Clone(*this).release()));
}

Color Material::GetColor(std::string_view name) const {
    return this->*ColorNamed(name);
}

void Material::SetColor(std::string_view name, Color value) {
    this->*ColorNamed(name) = value;
}

float Material::GetFloat(std::string_view name) const {
    RequireProperty(name == "_OutlineWidth", name);
    return outlineWidth;
}

void Material::SetFloat(std::string_view name, float value) {
    RequireProperty(name == "_OutlineWidth", name);
    outlineWidth = value;
}

Vec2 Material::TextureOffset(std::string_view name) const {
    RequireTexture(name);
    return offset;
}

void Material::SetTextureOffset(std::string_view name, Vec2 value) {
    RequireTexture(name);
    offset = value;
}

void Material::SetMainTexture(Sprite value) {
    texture = std::move(value);
    // Without this, the next surface would still carry the old sprite's pixels.
    _pixels.reset();
}

Surface Material::GetSurface() const {
    if (texture && !_pixels) {
        _pixels = Artwork::Current().PixelsOf(texture);
        // The id is drawn once per fetch, so later surfaces made from the same cached pixels share
        // it.
        _pixels->id = NewBitmapId();
    }
    // The texture pointer leads into this material's cache, so it holds only until the material is
    // destroyed or its texture is replaced. Pixels of zero width count as no texture. The offset
    // wraps into 0..1: 2.25 becomes 0.25 and -0.25 becomes 0.75.
    return {.color = color,
            .glow = emission == Color::Black() ? Color::Clear() : emission,
            .outline = outlineColor,
            .outlineWidth = outlineWidth,
            .lit = lit,
            .fogged = fog,
            .texture = _pixels && _pixels->width > 0 ? &*_pixels : nullptr,
            .textureScale = tiling,
            .textureOffset = glm::fract(offset)};
}

Color Material::*Material::ColorNamed(std::string_view name) {
    if (name == "_EmissionColor") return &Material::emission;
    if (name == "_OutlineColor") return &Material::outlineColor;
    RequireProperty(name == "_Color" || name == "_BaseColor", name);
    return &Material::color;
}

}  // namespace engine
