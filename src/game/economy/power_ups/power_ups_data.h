#pragma once

#include "engine/script/script.h"
#include "game/core/singletons/singleton_data_asset.h"
#include "game/economy/power_ups/board_power_up_base.h"

namespace game {

/// The power-ups and the timing of their offers. The first of the list is the one that teaches the
/// feature: until it has been taken, offers need no video and do not expire.
class PowerUpsData final : public SingletonDataAsset<PowerUpsData> {
public:
    using List = std::vector<Ref<BoardPowerUpBase>>;

    static void Describe(Type<PowerUpsData>& type);

    List GetAllPowerUps(PowerUpScene sceneFilter) const;
    void AddPowerUpsToObjectPooler() const;
    /// What to offer: `powerUp` if that is given and fits, else any but the last one offered. It can be
    /// empty.
    Ref<BoardPowerUpBase> GetRandomPowerUp(PowerUpScene sceneFilter, Ref<BoardPowerUpBase> powerUp);
    Ref<BoardPowerUpBase> GetRandomGymPowerUp() const;

    bool OnBoardingDone() const;
    void SetOnBoardingDone(bool done);
    /// Once a board has made a leg of `ShowAtLevel`, for every sport and for good.
    bool UnlockedPowerUps();

    int ShowAtLevel = 9;
    // In real seconds.
    float DelayBetweenPowerUps = 60;
    float DelayBetweenPowerUpsWhenActivated = 90;
    float DeactivateDelay = 10;

    Ref<BoardPowerUpBase> LastPowerUp;

private:
    std::vector<std::unique_ptr<BoardPowerUpBase>> _powerUps;
    bool debugPowerUpActive = false;
    std::string debugPowerUp;  ///< The class that is then offered every time.
};

/// True until the first power-up has been taken.
class ConditionCheckPowerUpOnBoarding final : public Condition {
public:
    bool Run(const ScriptArgs&) override { return !PowerUpsData::Instance()->OnBoardingDone(); }
};

}  // namespace game
