#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// A button that offers a share of the salary for a rewarded video.
class ButtonOpenPopupUIFreeCoins final : public Component {
public:
    static void Describe(Type<ButtonOpenPopupUIFreeCoins>& type);

    void OpenPopup();

private:
    void OnCreate() override;

    Ref<Button> _button;  ///< Without one from content, that of its own object.
    float _percentOfSalary = 0.3f;
    std::string currencyType = "Cash";
};

}  // namespace game
