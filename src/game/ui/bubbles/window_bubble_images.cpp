/*
 * Lends out bubbles from a queue of idle ones and makes another when the queue is empty. Each
 * bubble's `onCompleted` puts it at the back while it is still popping out, so taking from the
 * front gives it the longest time to finish.
 */
#include "game/ui/bubbles/window_bubble_images.h"

namespace game {

void WindowBubbleImages::Describe(Type<WindowBubbleImages>& type) {
    type.Base<WindowBase>();
    type.Field("minBubbleImages", &WindowBubbleImages::minBubbleImages);
    type.Field("bubble", &WindowBubbleImages::bubble).Required();
    type.Method("PopulatePool", &WindowBubbleImages::PopulatePool);
}

void WindowBubbleImages::Initialize() {
    WindowBase::Initialize();
    PopulatePool();
}

void WindowBubbleImages::PopulatePool() {
    // Appends to what the queue holds, so a second call enlarges the pool.
    for (int i = 0; i < minBubbleImages; ++i) _bubbleElements.push_back(NewBubble());
}

Ref<UI_BubbleElementController> WindowBubbleImages::NewBubble() {
    const Ref<UI_BubbleElementController> element = Instantiate(bubble, GetTransform());
    element->GetObject().SetActive(false);
    return element;
}

void WindowBubbleImages::AddBubbleImageElement(UI_BubbleElementController::BubbleImageData data) {
    Ref<UI_BubbleElementController> element;
    if (_bubbleElements.empty()) {
        element = NewBubble();
    } else {
        element = _bubbleElements.front();
        _bubbleElements.pop_front();
    }
    // The data goes in before the object is activated, so the bubble does not appear with its last
    // picture or place.
    element->SetData(std::move(data));
    element->GetObject().SetActive(true);
    element->onCompleted = {this, [this, element] { _bubbleElements.push_back(element); }};
}

}  // namespace game
