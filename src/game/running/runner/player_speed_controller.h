#pragma once

#include "game/game.h"
#include "game/running/run_events.h"

namespace game {

class UpgradeData;

/// How fast the player is: the speed upgrade plus the worn leg, times the boost. It stands beside the
/// player's `Character`, and stores the leg's speed for each sport.
class PlayerSpeedController final : public Component {
public:
    static void Describe(Type<PlayerSpeedController>& type);

    /// The one that was created last; once that is gone, the main runner's.
    static Ref<PlayerSpeedController> Instance();
    /// The player's speed without the boost. There must be a controller.
    static float Speed() { return Instance()->_speed; }

    /// Where the worn leg's speed is stored.
    const std::string& Key();
    /// A stored speed that no leg could have counts as none.
    float DataSpeed();
    void SetDataSpeed(float dataSpeed) { Stored().SetFloat(Key(), dataSpeed); }
    bool NewSpeedIsLarger(float dataSpeed) { return DataSpeed() < dataSpeed; }

    /// Takes and stores the speed of a leg.
    void SetSpeed(float dataSpeed);
    /// Takes the whole speed, and stores nothing.
    void SetSpeedWithoutUpgrades(float speed);
    void SetBoostMultiplier(float factor);
    void UpdateCharacterSpeed();
    void TestSpeedButton() { SetSpeed(testSpeed); }

    bool ShouldChangeCharacterSpeed() const { return shouldChangeCharacterSpeed; }
    void SetShouldChangeCharacterSpeed(bool should) { shouldChangeCharacterSpeed = should; }

    /// Set before its start, it keeps the controller from taking up the stored speed.
    bool Disabled = false;
    DesignerEvent<> onInitialized;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Task SetUp();
    void OnSpeedUpgraded();

    float initialSpeed = 5;
    bool shouldChangeCharacterSpeed = true;
    std::string onSetSpeedChangeDetectedEventID{events::OnSetSpeedChangeDetected};
    std::string onCharacterSpeedUpdated{events::OnPlayerCharacterSpeedChanged};
    float testSpeed = 5;

    float _speed = 0;
    float _boostMultiplier = 1;
    Ref<UpgradeData> _speedUpgrade;
    float _baseSpeed = 0;
    std::string _key;
};

}  // namespace game
