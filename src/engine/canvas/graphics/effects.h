#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace engine {

/// Adds to the look of the graphics on its object while it is enabled.
class GraphicEffect : public Component {
public:
    virtual void PaintBehind(Painter&, Graphic&) {}
    virtual void PaintInFront(Painter&, Graphic&) {}
};

/// A slanted band of light that crosses an image again and again, in real time.
class Shine final : public GraphicEffect {
public:
    static void Describe(Type<Shine>& type);

    void PaintInFront(Painter& painter, Graphic& graphic) override;

private:
    void OnEnable() override;

    float duration = 0.7f;
    float pause = 1.6f;
    float width = 26;
    float brightness = 0.3f;

    double _enabledAt = 0;
};

/// A line around an image. A sprite's colours show in it, so it suits dark lines and white sprites.
class ImageOutline final : public GraphicEffect {
public:
    static void Describe(Type<ImageOutline>& type);

    void PaintBehind(Painter& painter, Graphic& graphic) override;

private:
    Color color = Color::Black();
    float width = 2;
};

}  // namespace engine
