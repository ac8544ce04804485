/*
 * Keeps a toggle's state, its two objects and its group in step. `Set` applies the group's rules,
 * while `Change` applies the state without asking. Only enabled toggles are listed in their group.
 */
#include "engine/canvas/controls/toggle.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Clickable>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("group", &Toggle::group);
    type.Field("whenOn", &Toggle::whenOn);
    type.Field("whenOff", &Toggle::whenOff);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    // Leaves the old group's list before `group` is replaced, then joins the new one as if just
    // enabled.
    if (IsActiveAndEnabled()) Toggle::OnDisable();
    group = value;
    if (IsActiveAndEnabled()) Toggle::OnEnable();
}

void Toggle::OnEnable() {
    Show();
    if (!group) return;
    group->_toggles.emplace_back(this);
    // A toggle that arrives switched on wins over those already on.
    if (isOn) group->SwitchOffAllBut(this, true);
}

void Toggle::OnDisable() {
    if (group) std::erase(group->_toggles, Ref(this));
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) return;
    if (group && IsActiveAndEnabled()) {
        if (!on && !group->AllowSwitchOff()) return;
        // The others go off first, so their listeners are called before this toggle's own.
        if (on) group->SwitchOffAllBut(this, notify);
    }
    Change(on, notify);
}

void Toggle::Change(bool on, bool notify) {
    isOn = on;
    Show();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::Show() const {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    type.Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // A listener may add toggles or take them away.
    for (const Ref<Toggle> toggle : std::vector(_toggles)) {
        // `Change` is used because `Set` would refuse to switch off in a group that does not allow
        // it.
        if (toggle && toggle.Get() != kept && toggle->IsOn()) toggle->Change(false, notify);
    }
}

}  // namespace engine
