#pragma once

#include <deque>

#include "game/ui/pinned/circular_bar_data.h"
#include "game/ui/windows/window_base.h"

namespace game {

class UI_BarController;

/// Circular bars over objects of the world, from a pool that grows when every bar is in use. A bar goes
/// back to the pool when it switches itself off.
class WindowCircularBars final : public WindowBase {
public:
    static void Describe(Type<WindowCircularBars>& type);

    /// Also fills the pool.
    void Initialize() override;
    /// Adds `minCircleBarQty` idle bars.
    void PopulatePool();

    void AddCircularBar(CircularBarData data) { AddAndGetCircularBar(std::move(data)); }
    Ref<UI_BarController> AddAndGetCircularBar(CircularBarData data);

    std::size_t IdleBars() const { return _barControllersQueue.size(); }

private:
    Ref<UI_BarController> NewBar();

    int minCircleBarQty = 2;
    Ref<UI_BarController> circle;

    std::deque<Ref<UI_BarController>> _barControllersQueue;
};

}  // namespace game
