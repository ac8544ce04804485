#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/game.h"

namespace game {

/// What a pinned bar shows and where, handed over by whoever wants one. The functions are polled at
/// `UpdateRate`; `GetSprites` and `GetSpriteState` may be left empty.
struct CircularBarData {
    /// 0..1.
    std::function<float()> Progress;
    float UpdateRate = 0;  ///< Seconds of game time.
    /// Runs down from 1 to 0, instead of filling from 0 to 1.
    bool EndsOnZero = false;
    Ref<Transform> TargetPosition;
    std::function<std::string()> UpdateText;
    std::function<bool()> IsVisible;
    /// The icons around the bar, as far as it has room.
    std::function<std::vector<Sprite>()> GetSprites;
    bool showTextBubble = false;
    /// Which icons are ticked.
    std::function<std::vector<bool>()> GetSpriteState;
};

}  // namespace game
