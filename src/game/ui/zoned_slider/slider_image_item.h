#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

struct SliderZone;

/// The picture of one zone on the slider's bar: a section as wide as the zone's share, its icon and label.
class SliderImageItem final : public Component {
public:
    static void Describe(Type<SliderImageItem>& type);

    /// `width` is that of the whole bar.
    void Initialize(float width, const SliderZone& zone);

private:
    Ref<Image> sectionImageBackground;
    Ref<Image> imageIcon;
    Ref<RichText> displayText;
};

}  // namespace game
