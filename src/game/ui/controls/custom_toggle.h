#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// A toggle with one more event.
class CustomToggle final : public Toggle {
public:
    static void Describe(Type<CustomToggle>& type) {
        type.Base<Toggle>();
        type.Field("onValueChangeToOn", &CustomToggle::onValueChangeToOn);
    }

    /// Despite its name, raised by a click that leaves the toggle off.
    DesignerEvent<> onValueChangeToOn;

private:
    void OnClick() override {
        Toggle::OnClick();
        if (IsInteractable() && !IsOn()) onValueChangeToOn.Invoke();
    }
};

}  // namespace game
