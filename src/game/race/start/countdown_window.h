#pragma once

#include "engine/canvas/widgets.h"
#include "game/race/race_events.h"
#include "game/ui/windows/window_base.h"

namespace game {

/// Shows the countdown's number.
class CountdownWindow final : public WindowBase {
public:
    static void Describe(Type<CountdownWindow>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Show(const std::string& number);

    std::string onChangeStringEvent{events::OnChangeGlobalCountdownWindowNumber};
    /// Without one from content, the first label below the window.
    Ref<RichText> counterText;
    DesignerEvent<> onCountDownTextChange;
};

/// Raises a designer event when the countdown shows one number.
class EnableCameraOnCountDown final : public Component {
public:
    static void Describe(Type<EnableCameraOnCountDown>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Compare(const std::string& number) const;

    std::string onChangeStringEvent{events::OnChangeGlobalCountdownWindowNumber};
    std::string countNumber;
    DesignerEvent<> onCounterEqual;
};

}  // namespace game
