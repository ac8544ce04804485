#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "game/game.h"

namespace game {

/// Colours a graphic between two colours, by a value from 0 to 1.
class ColorLerp final : public Component {
public:
    static void Describe(Type<ColorLerp>& type) {
        type.Field("graphic", &ColorLerp::graphic).Required();
        type.Field("color1", &ColorLerp::color1);
        type.Field("color2", &ColorLerp::color2);
        type.Method("SetLerpState", &ColorLerp::SetLerpState);
    }

    void SetLerpState(float value) { graphic->SetColor(Lerp(color1, color2, value)); }

private:
    Ref<Graphic> graphic;
    Color color1;
    Color color2;
};

}  // namespace game
