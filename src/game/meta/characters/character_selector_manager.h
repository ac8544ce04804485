#pragma once

#include "game/core/execution_order.h"
#include "game/game.h"

namespace game {

namespace events {

// Both carry the chosen character's ID, as a string.
inline constexpr std::string_view PlayerSelectionResult = "PlayerSelectionResult";
inline constexpr std::string_view AnalyticsOnCharacterSelected = "Analytics/OnCharacterSelected";

}  // namespace events

/// Puts the selected character on the road as the main runner. When none is selected, it lines them all
/// up until the player has chosen.
class CharacterSelectorManager final : public Component {
public:
    /// By ID, in the order of the roster.
    using LineUp = std::vector<std::pair<std::string, Ref<SceneObject>>>;

    /// The windows are there by then, and the runner is there when the ordinary components start.
    static constexpr int ExecutionOrder = order::WindowRegistry + 10;

    static void Describe(Type<CharacterSelectorManager>& type);

    /// Keeps that one of the line-up, and destroys the others.
    void SetSelectedCharacter(const std::string& id);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Keep(const std::string& id, SceneObject& runner) const;
    Task CloseHudInNextFrame();

    Vec3 spawningOffset{1, 0, 0};

    LineUp _charactersForSelection;
};

}  // namespace game
