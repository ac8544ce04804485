/*
 * Checks the sums kept by the wallet and its currencies, including their limits, the events they
 * raise and what survives a restart. The wallet finds a currency by type or by name, and most
 * checks then read the cash object directly. The last tests move an old balance over and buy
 * upgrades.
 */
#include <limits>

#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/economy/wallet/currency_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

constexpr int Most = std::numeric_limits<int>::max();

class WalletTest : public GameTest {
protected:
    static CurrencyController& Wallet() { return *CurrencyController::Instance(); }
    static BaseCurrency& Money() { return *Wallet().GetCurrency<Cash>(); }
};

TEST_F(WalletTest, EarningRaisesTheTotalAndSpendingNeverLowersIt) {
    Wallet().Add<Cash>(3, 1.5f);
    Wallet().Add("Cash", 3, 0.5f);
    Wallet().Add("Coins", 99);
    // The name "Coins" leaves cash untouched. The two cash amounts add 8 to the starting 1000, and
    // the total counts only those 8.
    EXPECT_EQ(Money().Current(), 1008);

    EXPECT_FALSE(Wallet().Substract<Cash>(1009));
    EXPECT_TRUE(Wallet().Substract("Cash", 1000));
    Restart();
    EXPECT_EQ(Money().Current(), 8);
    EXPECT_EQ(Money().Total(), 8);
}

TEST_F(WalletTest, TheWalletAnnouncesARefusedSpendButTheCurrencyDoesNot) {
    int fromWallet = 0;
    int fromCurrency = 0;
    Wallet().OnCurrencyChanged.AddListener({&Wallet(), [&] { ++fromWallet; }});
    Money().OnChanged.AddListener({&Wallet(), [&] { ++fromCurrency; }});
    Wallet().Substract<Cash>(5000);
    EXPECT_EQ(fromWallet, 1);
    EXPECT_EQ(fromCurrency, 0);
}

TEST_F(WalletTest, AmountsStopAtZeroAndAtTheLargestInteger) {
    Money().Add(Most);
    Money().Add(Most, 5);
    Money().AddPending(Most);
    EXPECT_EQ(Money().Current(), Most);
    EXPECT_EQ(Money().Total(), Most);
    EXPECT_EQ(Money().Pending(), Most);

    // This is the smallest int. Added to the largest it gives -1, which is held at 0.
    Money().Add(-Most - 1);
    EXPECT_EQ(Money().Current(), 0);
}

TEST_F(WalletTest, StaminaFillsExactlyToItsMaximum) {
    Stamina& stamina = *Wallet().GetCurrency<Stamina>();
    stamina.SetCurrent(95);
    stamina.Add(10, 0.5f);
    stamina.Add(10);
    EXPECT_EQ(stamina.Current(), 100);
    // From 95 only 5 of the first 10 fit, and the total counts what was taken in. The second call
    // adds nothing.
    EXPECT_EQ(stamina.Total(), 5);
}

TEST_F(WalletTest, OldMoneyIsMovedOnceFromWhicheverKeyHeldIt) {
    Stored().SetInt("Purse", 250);
    // The second load finds the old key already used up, so the balance is 1250 and not 1500.
    for (int load = 0; load < 2; ++load) {
        Build("- {name: Old, components: [EnforceConcurrentCurrencyBetweenVersions: {oldMoneyKey: Purse}]}");
        Step();
    }
    EXPECT_EQ(Money().Current(), 1250);
}

TEST_F(WalletTest, UpgradeCostsAreRoundedToFivesAndTheLastLevelCannotBeBought) {
    const IdleUpgradesData& upgrades = *IdleUpgradesData::Instance();
    UpgradeData& speed = *upgrades.GetUpgrade<PlayerSpeedUpgrade>();
    speed.minCost = 10;
    speed.maxCost = 1000;
    speed.minInterval = 5;
    speed.maxInterval = 45;
    speed.upgradesQty = 10;
    const auto gains = Record<std::string>(speed.nameEvent);

    EXPECT_FALSE(upgrades.TryIncreaseLevel("PlayerSpeedUpgrade", "Gems"));
    EXPECT_TRUE(upgrades.TryIncreaseLevel("PlayerSpeedUpgrade", "Cash"));
    EXPECT_EQ(Money().Current(), 990);
    // One of ten steps from 10 to 1000 gives 109, rounded to 110. The interval goes from 5 to 9 in
    // the same way.
    EXPECT_EQ(speed.GetCost(), 110);
    EXPECT_FLOAT_EQ(speed.GetInterval(), 9);
    EXPECT_THAT(*gains, testing::ElementsAre("+9 km/h"));

    Stored().SetInt("upgrade-playerspeedupgrade", 10);
    // Level 10 reads the interval of the last step, 5 + 9 * 4 = 41.
    EXPECT_FLOAT_EQ(speed.GetInterval(), 41);
    EXPECT_EQ(upgrades.GetCostString("PlayerSpeedUpgrade"), "MAX");
    EXPECT_FALSE(upgrades.TryIncreaseLevel("PlayerSpeedUpgrade", "Cash"));
}

}  // namespace
}  // namespace game
