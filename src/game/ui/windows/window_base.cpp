/*
 * Shows and hides a window through its canvas group and tells listeners about it. Open and Close
 * change the group first, then raise their event, and run the one-time callback last. Derived
 * windows that animate call these base versions when their animation ends, which is what delays
 * the events.
 */
#include "game/ui/windows/window_base.h"

namespace game {

void WindowBase::Describe(Type<WindowBase>& type) {
    type.Field("openEvent", &WindowBase::openEvent);
    type.Field("closeEvent", &WindowBase::closeEvent);
    type.Field("canvasGroup", &WindowBase::canvasGroup);
    type.Method("Open", &WindowBase::Open);
    type.Method("Close", &WindowBase::Close);
    type.Method("CloseImmediate", &WindowBase::CloseImmediate);
    type.Property("IsOpen", &WindowBase::IsOpen);
}

void WindowBase::AfterLoad() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
}

void WindowBase::Initialize() {
    GetObject().SetActive(true);
}

void WindowBase::Open() {
    SetShown(true);
    openEvent.Invoke();
    InvokeAndClearOnComplete();
}

void WindowBase::Close() {
    SetShown(false);
    Closed();
    closeEvent.Invoke();
    InvokeAndClearOnComplete();
}

void WindowBase::CloseImmediate() {
    SetShown(false);
    InvokeAndClearOnComplete();
}

bool WindowBase::IsOpen() const {
    // All three must hold, so a window in the middle of a fade does not count as open.
    return canvasGroup->Alpha() >= 1 && canvasGroup->Interactable() && canvasGroup->BlocksRaycasts();
}

void WindowBase::InvokeAndClearOnComplete() {
    // The callback is taken out before it runs, so one that it sets itself is kept for the next
    // opening or closing.
    std::exchange(OnComplete, {})();
}

void WindowBase::SetShown(bool shown) {
    canvasGroup->SetAlpha(shown ? 1 : 0);
    canvasGroup->SetInteractable(shown);
    canvasGroup->SetBlocksRaycasts(shown);
}

}  // namespace game
