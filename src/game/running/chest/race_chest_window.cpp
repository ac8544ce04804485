/*
 * Runs the chest screen from the opening bubble to the buttons that lead on. Open resets the
 * unlock display and lets the bubble grow; SetActiveWhenDone later starts the end sequence, which
 * shrinks the bubble, plays the sport progress if there is any to show, and then brings in one of
 * two sets of buttons. Close rewinds the tweens, so that the next opening starts from the same
 * state.
 */
#include "game/running/chest/race_chest_window.h"

#include "engine/tween/tweens.h"
#include "game/core/events/event_manager.h"
#include "game/meta/sports/sports_unlock_progress.h"
#include "game/running/chest/visual_reward_radial.h"
#include "game/ui/localization/localization_manager.h"

namespace game {
namespace {

// Waited in real seconds, so these pauses don't depend on the game's time scale.
constexpr float TimeToAdmireLegs = 1.5f;
constexpr float PauseBeforeProgress = 0.7f;
constexpr float PauseBeforeButtons = 0.5f;

}  // namespace

void RaceChestWindow::Describe(Type<RaceChestWindow>& type) {
    type.Base<WindowBase>();
    type.Field("childToActivate", &RaceChestWindow::childToActivate).Required();
    type.Field("numberAppearBubbleTween", &RaceChestWindow::numberAppearBubbleTween).Required();
    type.Field("buttonContinueTween", &RaceChestWindow::buttonContinueTween).Required();
    type.Field("tapToStartText", &RaceChestWindow::tapToStartText).Required();
    type.Field("easeType", &RaceChestWindow::easeType);
    type.Field("sportUnlockProgress", &RaceChestWindow::sportUnlockProgress).Required();
    type.Field("buttonNewSportOrContinueTween", &RaceChestWindow::buttonNewSportOrContinueTween).Required();
    type.Field("newSportButtonText", &RaceChestWindow::newSportButtonText).Required();
    type.Field("currentSportButtonText", &RaceChestWindow::currentSportButtonText).Required();
    type.Method("SetActiveWhenDone", &RaceChestWindow::SetActiveWhenDone);
    type.Method("ActivateContinueButton", &RaceChestWindow::ActivateContinueButton);
    type.Method("DeactivateOnFirstTap", &RaceChestWindow::DeactivateOnFirstTap);
}

void RaceChestWindow::Initialize() {
    WindowBase::Initialize();
    // Must be read before the first Open, which sets the bubble's scale to zero.
    _numberLocalScale = numberAppearBubbleTween->Target().GetTransform().LocalScale();
}

void RaceChestWindow::Open() {
    WindowBase::Open();
    sportUnlockProgress->DoRewindAnimations();
    sportUnlockProgress->UpdateUnlockSport({this, &RaceChestWindow::SetSportsButtonTexts});
    tapToStartText->SetActive(true);
    // Starting from zero makes the bubble grow in at each opening, even if the last one left it at
    // full size.
    numberAppearBubbleTween->Target().GetTransform().SetLocalScale(Vec3(0));
    ScaleBubble(_numberLocalScale);
}

void RaceChestWindow::Close() {
    buttonContinueTween->Rewind();
    childToActivate->SetActive(false);
    buttonNewSportOrContinueTween->Rewind();
    sportUnlockProgress->DoRewindAnimations();
    WindowBase::Close();
}

void RaceChestWindow::SetSportsButtonTexts(bool notAvailable) {
    // The lines below need a sport that is still locked, since they read NewSport; otherwise the
    // labels keep their text.
    if (!notAvailable) return;
    newSportButtonText->SetText(Localized(sportUnlockProgress->NewSport->GoNowText));
    currentSportButtonText->SetText(Localized(CurrentSport().NoKeepThisSportText));
}

void RaceChestWindow::ActivateContinueButton() {
    childToActivate->SetActive(true);
    buttonContinueTween->Restart();
}

Task RaceChestWindow::PlayEndSequence() {
    ScaleBubble(Vec3(0));
    // With no sport to unlock, the buttons come at once. Otherwise the three pauses add 2.7
    // seconds to the length of the unlock animations.
    if (sportUnlockProgress->HaveNewSport()) {
        co_await RealSeconds(TimeToAdmireLegs);
        EventManager::Instance()->RaiseEvent(events::DisableRewards);
        co_await RealSeconds(PauseBeforeProgress);
        const Task sportProgress = sportUnlockProgress->SportUnlockAnimations();
        co_await sportProgress;
        co_await RealSeconds(PauseBeforeButtons);
    }
    // Asked only after the progress has played. An earned sport brings the choice between the new
    // sport and the current one; otherwise there is just the continue button.
    if (sportUnlockProgress->IsNewSportEarned()) {
        buttonNewSportOrContinueTween->Restart();
    } else {
        ActivateContinueButton();
    }
}

void RaceChestWindow::ScaleBubble(Vec3 scale) {
    Transform& bubble = numberAppearBubbleTween->Target().GetTransform();
    // The opening tween may still be running when the end sequence shrinks the bubble; without
    // this, both would set the same scale.
    tween::Kill(bubble);
    tween::Scale(bubble, scale, numberAppearBubbleTween->Duration()).SetEase(easeType.Value());
}

}  // namespace game
