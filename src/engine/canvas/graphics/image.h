#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "engine/canvas/graphics/graphic.h"

namespace engine {

struct Brush;

/// How the visible part of an image grows with its fill amount. `Radial` goes clockwise from the top.
enum class Fill { Right, Left, Up, Down, Radial };

/// A tinted sprite or, without one, a box in its colour: panel, pill, ring or chunky button. Either can be
/// partly filled, which makes it a bar or a circular bar.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Image() { raycastTarget = true; }

    const Sprite& GetSprite() const { return sprite; }
    /// Given an empty sprite, the image shows nothing.
    void SetSprite(Sprite value) {
        sprite = std::move(value);
        _spriteWasSet = true;
    }

    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// Shows what a camera draws into that texture, in place of the sprite.
    void SetRenderTexture(std::uint32_t texture) { _renderTexture = texture; }

    void Paint(Painter& painter) override;
    void PaintSilhouette(Painter& painter, const Rect& rect, Color ink) override;

private:
    void PaintRadialPart(Painter& painter, const Rect& rect);
    void PaintStraightPart(Painter& painter, const Rect& rect);
    void PaintWhole(Painter& painter, Rect rect);
    void PaintShape(Painter& painter, const Rect& rect, const Brush& brush) const;
    void PaintLip(Painter& painter, const Rect& rect, float height) const;
    void PaintGloss(Painter& painter, const Rect& face) const;

    Sprite sprite;
    bool stretch = false;  ///< Lets a sprite lose its proportions.
    float slice = 0;       ///< The frame of the sprite that is not stretched.
    /// Below 1, the sprite is drawn with this share of the screen's pixels each way and scaled up: enough
    /// for a large soft picture such as a glow, which is then drawn much sooner and takes less of the atlas.
    float resolution = 1;

    float radius = 0;
    float ring = 0;  ///< Leaves only a line this thick along the edge.
    float lip = 0;   ///< A darker edge under the face.
    float gloss = 0;
    float shade = 0;                ///< How much darker the colour is at the bottom.
    std::optional<Color> gradient;  ///< Or another colour there.
    float border = 0;
    Color borderColor;
    float shadow = 0;

    Fill fill = Fill::Right;
    float fillAmount = 1;

    bool _spriteWasSet = false;
    std::uint32_t _renderTexture = 0;
};

/// An image in the world, with a size in metres in place of a rectangle.
class SpriteRenderer final : public Image {
public:
    static void Describe(Type<SpriteRenderer>& type);

    void SetSize(Vec2 metres) { size = metres; }

    Rect LocalRect() const override { return {-size / 2.0f, size / 2.0f}; }

private:
    Vec2 size{1, 1};
};

}  // namespace engine
