// The power-ups that pay a currency at once.
#pragma once

#include "game/economy/power_ups/board_power_up_base.h"

namespace game {

/// Pays the amount that was fixed when it was offered, in coins that fly to the wallet.
class BagOfCurrencyPowerUp : public BoardPowerUpBase {
public:
    static void Describe(Type<BagOfCurrencyPowerUp>& type);

    void PrepareOffer() override;
    void Activate(Ref<BoardCell> cell) override;
    virtual int GetReward() { return reward; }

protected:
    void ConfigurePowerUpInstance() override;

    int reward = 100;

private:
    int visualCurrencyCount = 10;
    std::string currencyType = "Cash";

    int _reward = 0;
};

/// Worth so many legs at today's price.
class BagOfCashPowerUp final : public BagOfCurrencyPowerUp {
public:
    static void Describe(Type<BagOfCashPowerUp>& type);

    int GetReward() override;

private:
    float RewardMultiplier = 5;
    int multipleOf = 100;
};

/// Worth the dearest outfit that the player owns.
class BagOfGemsPowerUp final : public BagOfCurrencyPowerUp {
public:
    static void Describe(Type<BagOfGemsPowerUp>& type);

    int GetReward() override;

private:
    int minReward = 50;
};

}  // namespace game
