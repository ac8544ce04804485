#pragma once

#include "game/game.h"

namespace game {

class SliderImageItem;
struct SliderZone;

/// Draws a zoned slider's bar as one section per zone, side by side under its own object. The sections
/// last while it is enabled.
class SliderImagesManager final : public Component {
public:
    static void Describe(Type<SliderImagesManager>& type);

    void InitializeArray(const std::vector<SliderZone>& zones);
    Ref<SliderImageItem> GetUIElement(const SliderZone& zone);

    const std::vector<Ref<SliderImageItem>>& Items() const { return sliderControllers; }

private:
    void OnDisable() override;

    Ref<SliderImageItem> sourceSectionTemplate;
    std::vector<Ref<SliderImageItem>> sliderControllers;
};

}  // namespace game
