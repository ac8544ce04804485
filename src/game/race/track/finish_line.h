#pragma once

#include "engine/physics/physics.h"
#include "game/race/track/speed_change_object.h"

namespace game {

/// Where a race ends.
class IFinishLinePosition {
public:
    virtual Vec3 Position() const = 0;

protected:
    ~IFinishLinePosition() = default;
};

/// Brings each racer that reaches its box to a stop and reports it, once. `onHit` is for the player alone.
class FinishLine final : public SpeedChangeObject, public IFinishLinePosition {
public:
    void Hit(CharacterSpeedMultiplier& character) override;
    /// The far face of the box.
    Vec3 Position() const override;
    /// Tells the progress bars.
    void SetFinishLine();

private:
    void OnCreate() override { _boxCollider = GetComponent<BoxCollider>(); }
    void OnStart() override { SetFinishLine(); }
    void OnUpdate() override;

    std::vector<Ref<CharacterSpeedMultiplier>> _characters;  ///< Those still to be reported.
    std::vector<Ref<CharacterSpeedMultiplier>> _finishers;
    Ref<BoxCollider> _boxCollider;
};

}  // namespace game
