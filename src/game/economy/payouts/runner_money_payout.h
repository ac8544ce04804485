#pragma once

#include "game/core/singletons/lazy_singleton_auto_create.h"
#include "game/core/variables/variables.h"

namespace game {

/// Pays the worn leg's cash for each stretch that the runner covers, and announces it as a text.
class RunnerMoneyPayout final : public LazySingletonAutoCreate<RunnerMoneyPayout> {
public:
    static void Describe(Type<RunnerMoneyPayout>& type);

    void Payout() { PayMoney(_payout); }
    void PayMoney(int money);
    void SetPayout(int value);

private:
    void OnCreate() override;
    void OnDestroy() override;

    IntReference moneyPayout{1};  ///< When neither the worn leg nor the stored settings give one.
    std::vector<std::string> eventsOfDistanceSurpassed{"PlayerSurpassedADistanceThreshold"};
    std::string floatEventId = "OnDisplayMoneyTextDefault";
    std::string textFormatting = "+ ${0:N0}";

    int _payout = 0;
};

}  // namespace game
