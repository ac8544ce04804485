#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/core/collections/random_picks.h"
#include "game/core/singletons/singleton_data_asset.h"

namespace game {

/// The country flags of the simulated players. The last is the player's own.
class FlagImageData final : public SingletonDataAsset<FlagImageData> {
public:
    static void Describe(Type<FlagImageData>& type) { type.Field("sprites", &FlagImageData::sprites); }

    const Sprite& GetRandomFlagSprite() const { return Extensions::PickRandom(sprites); }
    const Sprite& DefaultPlayerFlag() const { return sprites.at(sprites.size() - 1); }

    std::vector<Sprite> sprites;
};

}  // namespace game
