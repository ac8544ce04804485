#pragma once

#include "game/ui/bubbles/ui_bubble_element_controller.h"

namespace game {

/// Puts bars, bubbles and images over objects of a scene from designer data, for a scene that shows the
/// pinned windows at work. It opens the three windows when the scene starts.
class PinnedShowcase final : public Component {
public:
    /// A bar that runs for `seconds` of game time and shows the seconds left in `text`, a format.
    struct TimedBar {
        static void Describe(Type<TimedBar>& type);

        Ref<Transform> target;
        float seconds = 10;
        bool endsOnZero = true;
        std::string text = "{0:F0}s";
        std::vector<Sprite> icons;
        int ticked = 0;  ///< How many of the icons, from the first.
    };

    struct PinnedImage {
        static void Describe(Type<PinnedImage>& type);

        Sprite sprite;
        Color color;
        Ref<Transform> target;
        bool canTween = true;
    };

    static void Describe(Type<PinnedShowcase>& type);

private:
    void OnStart() override;

    void AddBar(const TimedBar& bar);

    std::vector<TimedBar> bars;
    std::vector<UI_BubbleElementController::BubbleImageData> bubbles;
    std::vector<PinnedImage> images;
};

}  // namespace game
