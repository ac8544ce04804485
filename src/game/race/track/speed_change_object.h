#pragma once

#include "game/game.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CharacterSpeedMultiplier;

namespace tags {
/// What every speed object carries, boosters and the finish line too.
inline constexpr std::string_view Obstacle = "Obstacle";
}  // namespace tags

/// Something on a track that changes the speed of the racers that run into its trigger.
class SpeedChangeObject : public Component {
public:
    static void Describe(Type<SpeedChangeObject>& type);

    virtual void Hit(CharacterSpeedMultiplier& character);

    float SpeedMultiplier = 1;
    float Duration = 0;  ///< Seconds.
    DesignerEvent<> onHit;
};

class SpeedDown final : public SpeedChangeObject {};

/// Also announces that the player has hit it.
class SpeedBooster final : public SpeedChangeObject {
public:
    void Hit(CharacterSpeedMultiplier& character) override;
};

/// Makes a racer stumble, and a moment later throws it back.
class Obstacle final : public SpeedChangeObject {
public:
    static void Describe(Type<Obstacle>& type);

    void Hit(CharacterSpeedMultiplier& character) override;

private:
    Ref<ParticleSystem> Hitparticle;  ///< Content may give it; `onHit` plays the effects.
};

}  // namespace game
