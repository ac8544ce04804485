/*
 * Plays the upgrade cards of one scene by tapping their buttons, and checks that price, amount and
 * level move along their curves. A purchase goes from the button through the manager to the
 * wallet, and the new amount then reaches the card's texts and the members driven by the upgrade.
 * The other tests build small data of their own to pin rounding, duplicate and unknown keys, and
 * the errors for members that cannot be driven.
 */
#include "engine/canvas/widgets.h"
#include "game/core/variables/variables.h"
#include "game/economy/curve_upgrades/upgrades_manager.h"
#include "game/economy/wallet/currency_controller.h"
#include "support/playing_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CurveUpgrades : public PlayingTest {
protected:
    void OnStarted() override {
        // The base start runs first, and the scene is loaded on top of it.
        PlayingTest::OnStarted();
        Load("CurveUpgrades");
    }

    static UpgradesManager& Manager() { return *UpgradesManager::Instance(); }
    static BaseCurrency& Wallet(std::string_view kind) {
        return *CurrencyController::Instance()->GetCurrency(kind);
    }
    // Returns amount, price and level together, so that one comparison covers the whole card.
    static std::array<std::string, 3> Card(std::string_view card) {
        const auto text = [card](std::string_view label) {
            return Get<RichText>(fmt::format("{}/{}", card, label))->Text();
        };
        return {text("Amount"), text("Buy/Label"), text("Level")};
    }
    // The file has to be added before it is loaded, and each call uses the same resource name.
    static const UpgradesData& Data(std::string_view text) {
        AddFile("resources/Sample.yaml", std::string(text));
        return *Resources::Load<UpgradesData>("Sample");
    }
};

TEST_F(CurveUpgrades, TheButtonsBuyAlongTheCurvesAndTheDrivenMembersFollow) {
    EXPECT_EQ(Card("Engine"), (std::array<std::string, 3>{"1.00 km/s", "$100", "Lv 0"}));
    EXPECT_EQ(Card("TankCard"), (std::array<std::string, 3>{"100.00 %", "<sprite=gem>10", "LEVEL 0"}));
    EXPECT_EQ(Get<Image>("Engine/Icon")->GetSprite().Name(), "icons/bolt");
    EXPECT_EQ(Get<Slider>("Gauge")->Value(), 1);

    Tap("Engine/Buy");
    EXPECT_EQ(Wallet("Cash").Current(), 900);
    EXPECT_EQ(Card("Engine"), (std::array<std::string, 3>{"1.50 km/s", "$225", "Lv 1"}));
    EXPECT_EQ(Get<Slider>("Gauge")->Value(), 1.5f);
    EXPECT_EQ(Resources::Load<FloatVariable>("CurveUpgrades/Thrust")->Value, 1.5f);

    std::vector<int> heard;
    Manager().OnUpgraded.Add({&*UpgradesManager::Instance(),
                              [&heard](const std::string&, float, int level) { heard.push_back(level); }});
    Tap("TankCard/Buy");
    EXPECT_EQ(Card("TankCard")[2], "LEVEL 0") << "gems are needed";
    // The first tap had no gems and reported level 0. Of these 25 gems the second tap spends 10
    // and reaches level 1. The third meets a price of 25 with 15 left, so it reports level 1
    // again.
    Wallet("Gems").SetCurrent(25);
    Tap("TankCard/Buy");
    Tap("TankCard/Buy");
    EXPECT_THAT(heard, ElementsAre(0, 1, 1)) << "refused payments are told as well";
    EXPECT_EQ(Wallet("Gems").Current(), 15);
    // Level 1 of 2 reads the curve at 0.5: 3.5, which rounds to the even 4.
    EXPECT_EQ(Card("TankCard"), (std::array<std::string, 3>{"200.00 %", "<sprite=gem>25", "LEVEL 1"}));
    EXPECT_EQ(FindObject("Tank")->GetTransform().LocalScale().y, 4);

    EXPECT_TRUE(Manager().NewUpgradeAvailable());
    // The engine costs 225 and the tank 25 gems with 15 in the wallet, so one unit of cash short
    // leaves nothing to buy.
    Wallet("Cash").SetCurrent(224);
    EXPECT_FALSE(Manager().NewUpgradeAvailable());

    Get<Button>("Engine/Buy")->GetObject().Parent()->SetActive(false);
    Manager().TryPurchaseUpgrade("EngineLevel");
    EXPECT_EQ(Get<Slider>("Gauge")->Value(), 1.5f) << "a disabled driver writes nothing";
}

TEST_F(CurveUpgrades, PricesRoundHalvesToEvenAndTheCurvesReadOnPastTheLastLevel) {
    const UpgradesData& data = Data(R"(
UpgradesData:
  upgradeDataList:
    - {levelKey: Odd, amountCurve: [[0, 1], [1, 2]], upgradePriceCurve: [[0, 0.5], [1, 2.5]], maxUpgradeLevels: 2}
    - {levelKey: Odd, amountCurve: [[0, 99]], upgradePriceCurve: [[0, 99]], maxUpgradeLevels: 1}
)");
    const UpgradesData::UpgradeTypeData& odd = *data.GetUpgrade("Odd");
    // Of two entries with the same key the first one counts. The second would answer 99 everywhere
    // below.
    EXPECT_EQ(data.GetUpgrades().size(), 1u);
    // With 2 levels, level 1 reads the curve at 0.5 and gets 1.5, which rounds to 2. Level 2 gets
    // 2.5, which also rounds to 2, and level 5 stays on the last point.
    const std::pair<int, int> prices[] = {{0, 0}, {1, 2}, {2, 2}, {5, 2}};
    for (const auto& [level, price] : prices) {
        odd.SetCurrentLevel(level);
        EXPECT_EQ(odd.GetCurrentUpgradePrice(), price) << level;
    }
    EXPECT_EQ(odd.GetCurrentLevelAmount(), 2);
    EXPECT_EQ(data.GetCarWeaponUpgradePrice("Odd"), 2);

    // A balance of 1 is below the price of 2, and the refused purchase must leave the level at 5.
    Wallet("Cash").SetCurrent(1);
    EXPECT_FALSE(data.PurchaseUpgradeForKey("Odd"));
    EXPECT_EQ(odd.CurrentLevel(), 5);
    // An unknown key gives false or 0 from the data and the value lookup, while a purchase through
    // the manager throws.
    EXPECT_FALSE(data.PurchaseUpgradeForKey("Even"));
    EXPECT_EQ(data.GetCarWeaponUpgradePrice("Even"), 0);
    EXPECT_EQ(Manager().GetUpgradeValue("Even"), 0);
    EXPECT_THROW(Manager().TryPurchaseUpgrade("Even"), std::out_of_range)
        << "the buttons listen, and tell levels";
}

TEST_F(CurveUpgrades, AMemberThatCannotBeWrittenIsNamed) {
    // The three paths fail at a missing member, at a member that can be read but not set, and at
    // the last part of a nested path, where the message names the part before it as the target.
    const std::pair<const char*, const char*> cases[] = {
        {"speed", "Member 'speed' on target SceneObject is neither a field nor property"},
        {"activeSelf", "Property 'activeSelf' on target SceneObject is readonly"},
        {"localScale.w", "Member 'w' on target localScale is neither a field nor property"},
    };
    for (const auto& [path, message] : cases) {
        Build(
            fmt::format("[{{name: Broken, components: [UpgradesController: {{driveableProperty: "
                        "[{{m_Target: ., m_FieldPath: {}, m_UpgradeKeyName: EngineLevel}}]}}]}}]",
                        path));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message))) << path;
    }
}

}  // namespace
}  // namespace game
