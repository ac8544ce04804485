#pragma once

#include "engine/canvas/controls/control.h"

namespace engine {

class ToggleGroup;

/// A switch, a tab or one of several choices. It shows its state by activating one of two objects.
class Toggle : public Clickable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when that changes anything, first for the toggle that it switches off.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);

    DesignerEvent<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override { SetIsOn(!isOn); }

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Change(bool on, bool notify);
    void Show() const;

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
};

/// Lets at most one of its enabled toggles be on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Whether the one that is on may be switched off.
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    void SetAllTogglesOff() { SwitchOffAllBut(nullptr, true); }

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    bool allowSwitchOff = false;

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
