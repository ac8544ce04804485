#pragma once

#include "game/game.h"

namespace engine {
class Button;
class RichText;
}  // namespace engine

namespace game {

class BaseCurrency;

/// The buy button under the board. It can be pressed while the player can afford the next leg and the
/// board has room for it.
class AddLegsButton final : public Component {
public:
    static void Describe(Type<AddLegsButton>& type);

    void UpdatePrice();
    void UpdateButtonState();
    /// Told whether the board has room.
    void DisableButton(bool canAdd);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Buy();
    void OnCurrencyChanged(Ref<BaseCurrency> currency);
    void OnBalanceChanged(int balance);

    Ref<RichText> priceText;
    Ref<Button> button;
    std::string currencyType = "Cash";

    bool _canAddLegs = true;
};

}  // namespace game
