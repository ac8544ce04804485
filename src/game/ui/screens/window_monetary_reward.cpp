/*
 * Fetches the localized text of a salary payment and keeps it in the view. The text is read when
 * the view is enabled and again each time that the window around it opens.
 */
#include "game/ui/screens/window_monetary_reward.h"

#include "game/economy/payouts/salary_manager.h"

namespace game {

void WeeklySalaryCashUIController::Describe(Type<WeeklySalaryCashUIController>& type) {
    using Self = WeeklySalaryCashUIController;
    type.Field("_cashIconList", &Self::_cashIconList);
    type.Field("_targetTransform", &Self::_targetTransform);
    type.Field("_tmpUgui", &Self::_tmpUgui);
    type.Field("closeDelay", &Self::closeDelay);
    type.Field("_targetKey", &Self::_targetKey);
    type.Field("shouldSkip", &Self::shouldSkip);
    type.Field("_Prototype", &Self::_Prototype);
    type.Field("onMoneyDispatchLvlSkip", &Self::onMoneyDispatchLvlSkip);
    type.Field("onMoneyDispatchLvlComplete", &Self::onMoneyDispatchLvlComplete);
    type.Method("InitializeRewardValues", &Self::InitializeRewardValues);
    type.Method("SetSkippableState", &Self::SetSkippableState);
}

// The salary manager fills in the reward before the text is read. Without a manager the text is
// still read.
void WeeklySalaryCashUIController::OnEnable() {
    if (const auto salary = SalaryManager::Instance()) salary->PopulateMonetaryReward();
    InitializeRewardValues();
}

// The position of `from` is taken into the local space of `to` and added as an offset. With `to`
// anchored at (10, 20) and `from` 30 to the right and 5 up, the result is (40, 25). The sum holds
// for a `to` that is itself neither turned nor scaled.
Vec2 WeeklySalaryCashUIController::SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    // Each transform stands at its pivot, and under a canvas its world position is a screen point.
    return to.AnchoredPosition() +
           Vec2(to.GetTransform().InverseTransformPoint(from.GetTransform().Position()));
}

void WindowMonetaryReward::Describe(Type<WindowMonetaryReward>& type) {
    type.Base<WindowBase>();
    type.Field("userInterface", &WindowMonetaryReward::userInterface).Required();
    type.Field("onWindowClosed", &WindowMonetaryReward::onWindowClosed);
}

void WindowMonetaryReward::Open() {
    WindowBase::Open();
    userInterface->InitializeRewardValues();
}

}  // namespace game
