/*
 * Hands out bar controllers from a queue of idle ones, creating another when it is empty. A bar
 * leaves from the front, is activated and given its data, and its completion handler puts it at
 * the back.
 */
#include "game/ui/pinned/window_circular_bars.h"

#include "game/ui/pinned/ui_bar_controller.h"

namespace game {

void WindowCircularBars::Describe(Type<WindowCircularBars>& type) {
    type.Base<WindowBase>();
    type.Field("minCircleBarQty", &WindowCircularBars::minCircleBarQty);
    type.Field("circle", &WindowCircularBars::circle).Required();
    type.Method("PopulatePool", &WindowCircularBars::PopulatePool);
}

void WindowCircularBars::Initialize() {
    WindowBase::Initialize();
    PopulatePool();
}

void WindowCircularBars::PopulatePool() {
    // Each call adds to what is already queued. A quantity of 0 adds none, and bars are then
    // created on demand.
    for (int i = 0; i < minCircleBarQty; ++i) _barControllersQueue.push_back(NewBar());
}

Ref<UI_BarController> WindowCircularBars::NewBar() {
    const Ref<UI_BarController> bar = Instantiate(circle, GetTransform());
    // Idle bars are kept inactive, so that handing one out really enables it and its opening punch
    // plays.
    bar->GetObject().SetActive(false);
    return bar;
}

Ref<UI_BarController> WindowCircularBars::AddAndGetCircularBar(CircularBarData data) {
    Ref<UI_BarController> bar;
    if (_barControllersQueue.empty()) {
        bar = NewBar();
    } else {
        bar = _barControllersQueue.front();
        _barControllersQueue.pop_front();
    }
    // Active before it takes the data, so that the icons it ticks are not reset by their enabling.
    bar->GetObject().SetActive(true);
    bar->SetData(std::move(data));
    bar->OnCompleted = {this, [this, bar] { _barControllersQueue.push_back(bar); }};
    return bar;
}

}  // namespace game
