#pragma once

#include "game/game.h"

namespace game {

/// Switches on the parts of a racer that must lie still until the race starts.
class RaceStartEnabler final : public Component {
public:
    static void Describe(Type<RaceStartEnabler>& type);

    /// Class names. Of each, the first on or below this object is enabled.
    void SetEnableComponentList(std::vector<std::string> list) { _components = std::move(list); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void EnableComponents() const;

    std::vector<std::string> _components;
};

}  // namespace game
