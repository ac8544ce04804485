#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/game.h"

namespace game {

/// One coloured stretch of a zoned slider: the values from `min` up to, not including, `max`.
struct SliderZone {
    static void Describe(Type<SliderZone>& type);

    /// Whether `v` is in the zone. Entering it runs `EnterEvent` with the zone.
    bool IsWithin(float v);
    void RegisterEnterEvent(Handler<SliderZone> action) { EnterEvent.Add(std::move(action)); }
    void UnRegisterEnterEvent(const Handler<SliderZone>& action) { EnterEvent.Remove(action); }

    float SizeRatio() const { return std::abs(max - min); }
    Color BackgroundColor() const { return backgroundColor; }
    const std::string& TextToDisplay() const { return textToDisplay; }
    Color TextColor() const { return textColor; }
    const Sprite& IconSprite() const { return iconSprite; }
    const Sprite& BackgroundSprite() const { return backgroundSprite; }
    Color IconColor() const { return iconColor; }
    /// The marker was in the zone at the last check.
    bool Inside() const { return _inside; }
    void SetInside(bool inside) { _inside = inside; }

    /// Also the argument of the slider's value text.
    std::string textToDisplay;
    Color textColor = Color::White();
    float min = 0;
    float max = 0;
    Sprite backgroundSprite;
    Color backgroundColor = Color::White();
    Sprite iconSprite;  ///< May be empty.
    Color iconColor = Color::White();
    /// Raised by a tap while the zone is the slider's active one.
    DesignerEvent<> onInteract;
    Listeners<SliderZone> EnterEvent;

private:
    bool _inside = false;
};

}  // namespace game
