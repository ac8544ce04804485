#pragma once

#include "engine/input/input_action.h"
#include "game/game.h"

namespace game {

/// Scales a drag down as frames get longer, so that steering feels alike at any frame rate.
class AdjustByDeltaTimeProcessor final : public InputProcessor {
public:
    static void Describe(Type<AdjustByDeltaTimeProcessor>& type) {
        type.Field("minScale", &AdjustByDeltaTimeProcessor::minScale);
        type.Field("maxScale", &AdjustByDeltaTimeProcessor::maxScale);
        type.Field("minDeltaTime", &AdjustByDeltaTimeProcessor::minDeltaTime);
        type.Field("maxDeltaTime", &AdjustByDeltaTimeProcessor::maxDeltaTime);
    }

    Vec2 Process(Vec2 value) const override {
        return value *
               Lerp(maxScale, minScale, InverseLerp(minDeltaTime, maxDeltaTime, Time::UnscaledDelta()));
    }

private:
    float minScale = 10;
    float maxScale = 60;
    float minDeltaTime = 0.01f;
    float maxDeltaTime = 0.1f;
};

}  // namespace game
