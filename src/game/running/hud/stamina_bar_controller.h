#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

class BaseCurrency;

/// A currency as a bar of two layers: the back one jumps to a new amount, and the front one follows.
class StaminaBarController final : public Component {
public:
    static void Describe(Type<StaminaBarController>& type);

    DesignerEvent<> onBarFull;
    DesignerEvent<> onBarNotFull;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowChange(int amount);
    void CheckFullness() const;

    Ref<Slider> barSlider;
    Ref<Slider> barSliderBG;
    std::string currencyType = "Coins";
    Color fullColor{1, 235 / 255.0f, 4 / 255.0f, 1};

    Ref<BaseCurrency> _currency;
    Color _initialColor;
};

}  // namespace game
