#pragma once

#include "game/game.h"

namespace game {

/// Keeps its object across scene loads, and can refuse every later object of the same name.
class PersistAcrossScenes final : public Component {
public:
    static void Describe(Type<PersistAcrossScenes>& type);

    void DestroyIfNeeded();

private:
    void OnCreate() override;

    /// Names are only ever added, so a name stays taken after its object has gone.
    static inline RunLocal<std::set<std::string>> Names;

    bool destroyIfPresent = false;
};

}  // namespace game
