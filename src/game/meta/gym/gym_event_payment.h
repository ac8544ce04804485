#pragma once

#include "game/game.h"

namespace game {

/// One payment of the gym: gems for the wallet, and their amount as a text on the event bus.
class GymEventPayment final : public Component {
public:
    static void Describe(Type<GymEventPayment>& type);

    std::string FormattedString() const;
    void SetCurrentPayment(int gems) { _payment = gems; }
    void OverrideStringEvent(std::string_view name);
    void SendPayment() const;

private:
    std::string OnReachDistanceStringEventName = "OnReachGymDistancePayout";
    std::string moneyFormatting = "{0}";

    int _payment = 0;
};

}  // namespace game
