#pragma once

#include "game/game.h"

namespace game {

class BaseCurrency;

/// Shows a hint, from a change of the balance on, while the outfit of the shop's tutorial can be bought.
class CheckIfOutfitTutorialShouldShow final : public Component {
public:
    static void Describe(Type<CheckIfOutfitTutorialShouldShow>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Check();

    std::string currencyType;
    Ref<SceneObject> tutorial;

    Ref<BaseCurrency> _currency;
};

/// Says, whenever the gems change, whether they would pay for an outfit that is not owned, locked or not.
class OutfitBuyAvailabilityCheck final : public Component {
public:
    static void Describe(Type<OutfitBuyAvailabilityCheck>& type);

    DesignerEvent<bool> outfitAvailableForPurchase;

private:
    void OnStart() override;
    void OnDestroy() override;

    void Check(int amount);

    Ref<BaseCurrency> _gems;
};

}  // namespace game
