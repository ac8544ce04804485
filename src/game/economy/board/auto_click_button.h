#pragma once

#include "engine/canvas/controls/button.h"
#include "game/game.h"

namespace game {

/// Clicks the button on its object at a fixed interval, interactable or not.
class AutoClickButton final : public Component {
public:
    static void Describe(Type<AutoClickButton>& type) {
        type.Field("clickInterval", &AutoClickButton::clickInterval);
    }

private:
    void OnEnable() override { timer = 0; }
    void OnStart() override { button = GetComponent<Button>(); }
    void OnUpdate() override {
        timer += Time::Delta();
        if (timer < clickInterval) return;
        timer = 0;
        button->onClick.Invoke();
    }

    float clickInterval = 1;

    float timer = 0;
    Ref<Button> button;
};

}  // namespace game
