#pragma once

#include "engine/tween/tween_animation.h"
#include "game/core/variables/variables.h"
#include "game/ui/windows/window_base.h"

namespace game {

class SportsUnlockProgress;

/// The interface over the chest: a tap hint and a bubble with the number of legs inside, and once the chest
/// is empty, the progress towards the next sport and the way on. What its buttons do is up to the scene.
class RaceChestWindow final : public WindowBase {
public:
    static void Describe(Type<RaceChestWindow>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;

    /// `notAvailable` says that a sport is still locked.
    void SetSportsButtonTexts(bool notAvailable);
    /// The last leg is out.
    void SetActiveWhenDone() { PlayEndSequence().Start(); }
    void ActivateContinueButton();
    void DeactivateOnFirstTap() { tapToStartText->SetActive(false); }

private:
    Task PlayEndSequence();
    void ScaleBubble(Vec3 scale);

    Ref<SceneObject> childToActivate;             ///< Holds the continue button.
    Ref<TweenAnimation> numberAppearBubbleTween;  ///< Only its target and its duration are used.
    Ref<TweenAnimation> buttonContinueTween;
    Ref<SceneObject> tapToStartText;
    EaseReference easeType = Ease::OutBack;
    Ref<SportsUnlockProgress> sportUnlockProgress;
    Ref<TweenAnimation> buttonNewSportOrContinueTween;
    Ref<RichText> newSportButtonText;
    Ref<RichText> currentSportButtonText;

    Vec3 _numberLocalScale{1};
};

}  // namespace game
