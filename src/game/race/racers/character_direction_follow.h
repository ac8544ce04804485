#pragma once

#include "game/game.h"

namespace game {

/// Which way is forward on a track that bends: a blend of the headings of the waypoints behind and ahead.
class CharacterDirectionFollow final : public Component {
public:
    static void Describe(Type<CharacterDirectionFollow>& type);

    Vec3 Right() const { return Normalized(glm::cross(GetTransform().Up(), Forward)); }
    Ref<Transform> CurrentDirectionTarget() const { return directionTargets.at(_currentDirectionIndex); }

    Vec3 Forward = axis::Forward;

private:
    void OnUpdate() override;

    int LastIndex() const { return static_cast<int>(directionTargets.size()) - 1; }
    const Transform& Next() const {
        return *directionTargets.at(std::min(_currentDirectionIndex + 1, LastIndex()));
    }

    std::vector<Ref<Transform>> directionTargets;

    int _currentDirectionIndex = 0;
};

}  // namespace game
