#pragma once

#include <memory>
#include <string_view>

#include "engine/canvas/atlas/sprite.h"
#include "engine/content/data_asset.h"
#include "engine/graphics/draw_list.h"

namespace engine {

/// What is laid over a model's own colours. A model needs none.
///
/// Its properties can also be reached by name: the colours "_Color" (or "_BaseColor"), "_EmissionColor"
/// and "_OutlineColor", the number "_OutlineWidth", and the texture "_BaseMap" (or "_MainTex"). Any other
/// name throws.
class Material final : public DataAsset {
public:
    static void Describe(Type<Material>& type);

    /// A material of the caller's own, to change without changing this one.
    std::unique_ptr<Material> Copy() const;

    Color GetColor(std::string_view name = "_Color") const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vec2 TextureOffset(std::string_view name = "_BaseMap") const;
    void SetTextureOffset(Vec2 value) { offset = value; }
    void SetTextureOffset(std::string_view name, Vec2 value);
    const Sprite& MainTexture() const { return texture; }
    void SetMainTexture(Sprite value);

    Surface GetSurface() const;

private:
    static Color Material::*ColorNamed(std::string_view name);

    Color color;
    Color emission = Color::Black();
    Color outlineColor;
    float outlineWidth = 0;  ///< Metres.
    bool lit = true;
    bool fog = true;
    Sprite texture;
    Vec2 tiling{1};  ///< Repeats to the metre, along the model's x and z.
    Vec2 offset{0};

    mutable std::optional<Bitmap> _pixels;
};

}  // namespace engine
