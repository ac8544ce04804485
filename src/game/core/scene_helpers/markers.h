// Things that content can name but that do nothing.
#pragma once

#include "game/core/singletons/singleton_data_asset.h"

namespace game {

/// The names of the materials' properties, as a reference for designers.
class ShaderPropertiesDatabase final : public SingletonDataAsset<ShaderPropertiesDatabase> {
public:
    static void Describe(Type<ShaderPropertiesDatabase>& type) {
        type.Field("shadersProperties", &ShaderPropertiesDatabase::shadersProperties);
    }

    std::vector<std::string> shadersProperties;
};

class FacebookInit final : public Component {};
class GameAnalyticsInit final : public Component {};

}  // namespace game
