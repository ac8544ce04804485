#pragma once

#include "engine/kit/kit_config.h"
#include "game/game.h"

namespace game {

/// Applies the publisher's remote values to the game when they become ready: the reward for passing a
/// jogger, and the starting cash. One that is created after that moment applies nothing.
class RemoteConfigController final : public Component {
public:
    static void Describe(Type<RemoteConfigController>& type);

    // The remote value, or else the local default.
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    // A default that is missing, or is not of that type, is empty, 0 or false.
    std::string GetDefaultValueString(std::string_view key) const;
    int GetDefaultValueInt(std::string_view key) const;
    bool GetDefaultValueBool(std::string_view key) const;
    float GetDefaultValueFloat(std::string_view key) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ApplyValues();

    Ref<KitConfig> localConfig;
};

}  // namespace game
