#pragma once

#include "engine/input/input_action.h"
#include "game/game.h"

namespace game {

/// Keeps what a quick drag has beyond the steering's limit for the frames that follow, so that a racer ends
/// up as far across as the finger went, however fast that was.
class SpreadOverFramesProcessor final : public InputProcessor {
public:
    static void Describe(Type<SpreadOverFramesProcessor>& type);

    /// The first call of a frame counts.
    Vec2 Process(Vec2 value) const override;

private:
    float limit = 0.6f;
    float maxBacklog = 20;

    mutable float _backlog = 0;
    mutable float _share = 0;
    mutable std::int64_t _frame = 0;
};

}  // namespace game
