#pragma once

#include "engine/canvas/widgets.h"
#include "engine/tween/tween_animation.h"
#include "game/meta/sports/sports_so.h"

namespace game {

/// The next-sport panel of the payout and chest windows: how far the latest checkpoint has brought the
/// player towards the first sport that is still locked.
class SportsUnlockProgress final : public Component {
public:
    static void Describe(Type<SportsUnlockProgress>& type);

    /// Fills the panel as it stood before that checkpoint, or hides it. The callback, which may be empty,
    /// hears whether a locked sport remains.
    void UpdateUnlockSport(const Handler<bool>& callback);
    /// Brings the panel in, waits for that and for `taskList`, and starts the count-up, which runs on
    /// game time and is not waited for.
    Task SportUnlockAnimations(std::vector<TaskHandle> taskList = {});
    void SetUnlockPercent(int value);
    void DoRewindAnimations() { sportUnlockAnimation->Rewind(); }
    /// Unlocks the sport and makes it current. A scene load must follow.
    void PlayNewSport();

    bool HaveNewSport() const { return NewSport != nullptr; }
    bool IsNewSportEarned() const { return SportUnlockCurrentPercent >= 100; }

    /// -1 when no locked sport remains.
    int SportUnlockCurrentPercent = 0;
    const SportsData* NewSport = nullptr;

private:
    Ref<SceneObject> unlockSportPanelObject;
    Ref<Image> unlockSportImage;
    Ref<Image> unlockSportBGImage;
    Ref<RichText> unlockSportText;
    Ref<RichText> unlockPercentText;
    Ref<TweenAnimation> sportUnlockAnimation;
    float speedDurationForUnlock = 15;  ///< Percent a second with `useSpeedForUnlock`, else seconds.
    bool useSpeedForUnlock = true;
    /// A bar that fills along with the picture.
    Ref<Slider> progressBar;

    int _sportUnlockLastPercent = 0;
    Tween _countUp;
};

}  // namespace game
