#pragma once

#include "engine/tween/tween.h"
#include "game/ui/windows/window_base.h"

namespace game {

/// A window that fades in and out, in game time. It takes input only between the fades.
class WindowBaseAlphaAnimated : public WindowBase {
public:
    static void Describe(Type<WindowBaseAlphaAnimated>& type);

    /// Does nothing while the window is seen at all.
    void Open() override;
    void Close() override;
    void CloseImmediate() override;

protected:
    // Content may give the two flags; the fades do not look at them.
    bool openFadeOut = true;
    bool closeFadeOut = true;
    float fadeOutTime = 0.5f;

private:
    /// Takes the place of a fade under way, whose end would undo this one.
    Tween FadeTo(float alpha);

    Tween _fade;
};

}  // namespace game
