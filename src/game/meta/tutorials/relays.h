#pragma once

#include "engine/canvas/controls/toggle.h"
#include "engine/physics/physics.h"
#include "game/game.h"

namespace game {

/// Passes a press on its object's collider on to a designer event.
class OnPointerClick final : public Component, public PressListener {
public:
    static void Describe(Type<OnPointerClick>& type) {
        type.Field("onPointerClick", &OnPointerClick::onPointerClick);
    }

    void OnPress() override { onPointerClick.Invoke(); }

    DesignerEvent<> onPointerClick;
};

/// Turns a toggle's value into one of two designer events. Content binds `OnValueChanged` to the toggle.
class ValidataToggleValue final : public Component {
public:
    static void Describe(Type<ValidataToggleValue>& type) {
        type.Field("toggle", &ValidataToggleValue::toggle);
        type.Field("onFalse", &ValidataToggleValue::onFalse);
        type.Field("onTrue", &ValidataToggleValue::onTrue);
        type.Method("OnValueChanged", &ValidataToggleValue::OnValueChanged);
    }

    void OnValueChanged(bool value) { (value ? onTrue : onFalse).Invoke(); }

    Ref<Toggle> toggle;
    DesignerEvent<> onFalse;
    DesignerEvent<> onTrue;
};

}  // namespace game
