#pragma once

#include "game/game.h"

namespace game {

/// Sizes the label over a jogger. It grows with its distance ahead of the main runner, so that it can be
/// read from afar, and shrinks away behind it, where it would fill the view.
class NameTagScaler final : public Component {
public:
    /// After the floating origin.
    static constexpr int ExecutionOrder = 10;

    static void Describe(Type<NameTagScaler>& type) {
        type.Field("growthPerMetre", &NameTagScaler::growthPerMetre);
        type.Field("largest", &NameTagScaler::largest);
        type.Field("goneBehind", &NameTagScaler::goneBehind);
    }

private:
    void OnLateUpdate() override;

    float growthPerMetre = 0.075f;
    float largest = 4;
    float goneBehind = 1.5f;  ///< Metres.
};

}  // namespace game
