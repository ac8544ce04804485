#pragma once

#include "game/game.h"

namespace game {

/// Keeps its object level with the main runner, as the horizon is.
class Backdrop final : public Component {
public:
    /// After the floating origin.
    static constexpr int ExecutionOrder = 10;

private:
    void OnLateUpdate() override;
};

/// Stands its object across the road where the next checkpoint falls, or where the last one did for as
/// long as that is in sight.
class CheckpointArch final : public Component {
public:
    static constexpr int ExecutionOrder = Backdrop::ExecutionOrder + 1;

private:
    void OnLateUpdate() override;
};

}  // namespace game
