#pragma once

#include "game/game.h"

namespace game {

/// Moves the cameras' pictures up with the interface while a banner is shown, so that what stands in the
/// world, such as the board, stays in step with the canvas.
class CamerasAboveBanner final : public Component {
private:
    void OnLateUpdate() override;
};

}  // namespace game
