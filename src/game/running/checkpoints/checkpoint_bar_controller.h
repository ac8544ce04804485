#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// The mile bar: the miles run so far, the mile of the checkpoint ahead, and the progress towards it.
class checkpointBarController final : public Component {
public:
    static void Describe(Type<checkpointBarController>& type);

private:
    void OnUpdate() override;

    Ref<RichText> distanceText;
    Ref<RichText> currentDistanceText;
    Ref<Slider> distanceSlider;

    // What the labels show, so that they are only written when it changes.
    float _shownGoal = -1;
    int _shownLanguage = 0;
    int _shownTenths = -1;
};

}  // namespace game
