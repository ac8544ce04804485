#pragma once

#include "engine/canvas/layout/rect_transform.h"
#include "game/game.h"

namespace game {

/// Takes the height of the publisher's banner off a rectangle. With its pivot at the top, the rectangle
/// and all that is anchored in it then end above the banner.
class PanelAdBannerResizerForMervask final : public Component {
public:
    static void Describe(Type<PanelAdBannerResizerForMervask>& type);

    /// Acts only once.
    void Setup();
    /// `adHeight` is in screen pixels.
    void ShowBannersBackground(int adHeight);
    void CheckIfShouldAdjust();
    void OnBannerModalViewShown();
    void OnBannerModalViewClosed() { ShowBannersBackground(0); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShrinkBy(int units);

    /// In canvas units.
    static inline RunLocal<int> backgroundLastHeight;

    Ref<SceneObject> backgroundImage;

    Ref<RectTransform> backgroundRect;
    Ref<RectTransform> canvasRect;
    /// Beyond the room between the anchors, so that a background that stretches still follows the window.
    float height = 0;
    bool initialized = false;
};

}  // namespace game
