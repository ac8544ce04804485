#pragma once

#include "engine/canvas/widgets.h"
#include "game/core/execution_order.h"
#include "game/game.h"

namespace game {

class IWindow {
public:
    virtual void Initialize() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void CloseImmediate() = 0;

protected:
    ~IWindow() = default;
};

/// Base of every screen. A window never deactivates its object: closed, its canvas group is unseen and
/// takes no input. There is no stack, so opening one window closes no other.
class WindowBase : public Component, public IWindow {
public:
    static constexpr int ExecutionOrder = order::Window;
    static void Describe(Type<WindowBase>& type);

    /// Activates the object. An override calls this first.
    void Initialize() override;
    void Open() override;
    void Close() override;
    /// Hides it without `Closed` and without `closeEvent`.
    void CloseImmediate() override;
    /// Runs once, when the next opening or closing completes.
    virtual void SetOnComplete(Handler<> onComplete) { OnComplete = std::move(onComplete); }

    bool IsOpen() const;
    /// Without a `canvasGroup` from content, the one on the window's own object serves.
    void AfterLoad();

    DesignerEvent<> openEvent;
    DesignerEvent<> closeEvent;

protected:
    /// `Close` has hidden the window.
    virtual void Closed() {}
    void InvokeAndClearOnComplete();
    void SetShown(bool shown);

    Ref<CanvasGroup> canvasGroup;

private:
    Handler<> OnComplete;
};

}  // namespace game
