#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/widgets.h"
#include "game/ui/windows/window_base_animated.h"

namespace game {

/// The screen over a run that waits for its first tap.
class WindowHome final : public WindowBase {};

/// The end of a level, won or lost.
class WindowEndGameplay final : public WindowBase {
public:
    static void Describe(Type<WindowEndGameplay>& type);

    void Init(bool displayWinPanel) const;
    void Close() override;

    Ref<SceneObject> WinPanel;
    Ref<SceneObject> LosePanel;

private:
    Ref<SceneObject> innerContainer;
    Ref<SceneObject> nextLevelButton;
};

/// A message that goes away by itself.
class WindowMessage final : public WindowBaseAnimated {
public:
    static void Describe(Type<WindowMessage>& type);

    /// The time, in game seconds, starts afresh with each message.
    void SetMessage(std::string_view message, float autoCloseTime);

private:
    Ref<RichText> messageText;
    TaskHandle autoCloseRoutine;
};

/// A check mark that is drawn, and goes away by itself.
class WindowCheckmark final : public WindowBase {
public:
    static void Describe(Type<WindowCheckmark>& type);

    void DisplayUnlockedAnimation();
    /// Called each time that the animation starts.
    void AddDisplayUnlockedAnimationListener(Handler<> listener) { _listeners.Add(std::move(listener)); }

private:
    Ref<Animator> checkMarkAnimator;
    TaskHandle autoCloseRoutine;
    Listeners<> _listeners;
};

}  // namespace game
