#pragma once

#include "engine/canvas/widgets.h"
#include "game/ui/localization/localization_data.h"
#include "game/ui/windows/window_base.h"

namespace game {

/// The view of a salary payment.
class WeeklySalaryCashUIController final : public Component {
public:
    static void Describe(Type<WeeklySalaryCashUIController>& type);

    /// The anchored position that puts `to` where `from` is on the screen.
    static Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);

    void InitializeRewardValues() { _Prototype = _targetKey.LocalizedText(); }
    void SetSkippableState(bool skippable) { shouldSkip = skippable; }

    DesignerEvent<> onMoneyDispatchLvlSkip;
    DesignerEvent<> onMoneyDispatchLvlComplete;

private:
    void OnEnable() override;

    std::vector<Ref<RectTransform>> _cashIconList;
    Ref<RectTransform> _targetTransform;
    Ref<RichText> _tmpUgui;
    float closeDelay = 1;
    LocalizationData::LocalizationTagId _targetKey;
    bool shouldSkip = false;
    std::string _Prototype;
};

/// The window around that view.
class WindowMonetaryReward final : public WindowBase {
public:
    static void Describe(Type<WindowMonetaryReward>& type);

    void Open() override;

private:
    Ref<WeeklySalaryCashUIController> userInterface;
    std::string onWindowClosed;
};

}  // namespace game
