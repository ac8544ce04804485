#pragma once

#include <deque>

#include "game/ui/bubbles/ui_bubble_element_controller.h"
#include "game/ui/windows/window_base.h"

namespace game {

/// Bubbles over objects of the world, from a pool that grows when every bubble is in use. A bubble goes
/// back to the pool as it starts to pop out.
class WindowBubbleImages final : public WindowBase {
public:
    static void Describe(Type<WindowBubbleImages>& type);

    /// Also fills the pool.
    void Initialize() override;
    /// Adds `minBubbleImages` idle bubbles.
    void PopulatePool();
    void AddBubbleImageElement(UI_BubbleElementController::BubbleImageData data);

    std::size_t IdleBubbles() const { return _bubbleElements.size(); }

private:
    Ref<UI_BubbleElementController> NewBubble();

    int minBubbleImages = 1;
    Ref<UI_BubbleElementController> bubble;

    std::deque<Ref<UI_BubbleElementController>> _bubbleElements;
};

}  // namespace game
