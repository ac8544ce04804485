#pragma once

#include "game/ui/windows/window_base.h"

namespace game {

/// A window whose panel grows in and shrinks away, in real time. Its events come when that is over.
class WindowBaseAnimated : public WindowBase {
public:
    static void Describe(Type<WindowBaseAnimated>& type);

    /// Does nothing while the window is seen at all.
    void Open() override;
    /// Does nothing unless the window is fully seen.
    void Close() override;
    void CloseImmediate() override;

protected:
    void Closed() override;
    virtual void OpenEnded() { WindowBase::Open(); }

    Ref<SceneObject> windowPanel;
};

}  // namespace game
