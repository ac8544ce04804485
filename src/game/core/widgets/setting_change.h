/*
 * Mirrors a toggle's state in a pair of objects, switching one on and the other off whenever its
 * handler is called.
 */
#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// Shows one of two objects, by the state of a toggle.
class SettingChange final : public Component {
public:
    static void Describe(Type<SettingChange>& type) {
        type.Field("On", &SettingChange::On).Required();
        type.Field("Off", &SettingChange::Off).Required();
        type.Field("toggleComponent", &SettingChange::toggleComponent);
        type.Method("ToggleValueChanged", &SettingChange::ToggleValueChanged);
    }

    // Nothing in this class calls it, so both objects keep the state they were given until a call
    // comes from outside.
    void ToggleValueChanged(Ref<Toggle> toggle) {
        On->SetActive(toggle->IsOn());
        Off->SetActive(!toggle->IsOn());
    }

private:
    Ref<SceneObject> On;
    Ref<SceneObject> Off;
    Ref<Toggle> toggleComponent;
};

}  // namespace game
