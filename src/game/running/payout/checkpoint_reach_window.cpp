/*
 * Takes a checkpoint's payout from the event that reports it to the coins that land. The report
 * fills in the figures, the slider and the sport offers; a separate request to open then makes the
 * base reward owed and starts a presentation task, which opens the window, counts up and counts
 * down. A claim goes through `Pay`, which empties the owed reward, stops the presentation and lets
 * the coins fly; their landing calls `OnEnd`, which closes and rewinds. The optional
 * `_unclaimedReward` and the flag `_paying` keep two overlapping checkpoints apart.
 */
#include "game/running/payout/checkpoint_reach_window.h"

#include "engine/script/trigger.h"
#include "engine/text/format.h"
#include "engine/tween/tweens.h"
#include "game/core/events/event_manager.h"
#include "game/core/saving/data_manager.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/economy/board/board_events.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_unlock_progress.h"
#include "game/running/checkpoints/check_point_reach_info.h"
#include "game/running/run_events.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/coins/money_poof_pool.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/multiplier/slider_in_area_checker.h"

namespace game {
namespace {

using Window = CheckpointReachWindow;

constexpr float PauseAfterFlags = 0.1f;
constexpr float PauseAroundCount = 0.11f;
/// The milestones grow into the room that the next-sport panel leaves.
constexpr float MilestonesAloneScale = 1.4f;

}  // namespace

void CheckpointReachWindow::Describe(Type<Window>& type) {
    type.Base<WindowBaseAlphaAnimated>();
    type.Field("distanceTravelledText", &Window::distanceTravelledText).Required();
    type.Field("placesAdvancedText", &Window::placesAdvancedText).Required();
    type.Field("autoClose", &Window::autoClose);
    type.Field("flagsTweenAnimation", &Window::flagsTweenAnimation).Required();
    type.Field("distanceTweenAnim", &Window::distanceTweenAnim).Required();
    type.Field("placesPassedTweenAnimation", &Window::placesPassedTweenAnimation).Required();
    type.Field("buttonForExit", &Window::buttonForExit).Required();
    type.Field("walletTweenAnim", &Window::walletTweenAnim).Required();
    type.Field("switchSportButtonTweenAnim", &Window::switchSportButtonTweenAnim);
    type.Field("claimButton", &Window::claimButton).Required();
    type.Field("goNowBacking", &Window::goNowBacking);
    type.Field("moneyImagesPool", &Window::moneyImagesPool).Required();
    type.Field("milestonesPanel", &Window::milestonesPanel).Required();
    type.Field("timeLeftText", &Window::timeLeftText).Required();
    type.Field("waitTimeUntilDisappear", &Window::waitTimeUntilDisappear);
    type.Field("timeUntilDisappearSampleString", &Window::timeUntilDisappearSampleString);
    type.Field("sampleMiles", &Window::sampleMiles);
    type.Field("passedSampleString", &Window::passedSampleString);
    type.Field("delayedOpen", &Window::delayedOpen);
    type.Field("speedDistanceDuration", &Window::speedDistanceDuration);
    type.Field("useSpeedDistance", &Window::useSpeedDistance);
    type.Field("speedDurationForPassed", &Window::speedDurationForPassed);
    type.Field("useSpeedPassed", &Window::useSpeedPassed);
    type.Field("onWindowClosed", &Window::onWindowClosed);
    type.Field("sportsUnlockProgress", &Window::sportsUnlockProgress).Required();
    type.Field("switchSportButtonText", &Window::switchSportButtonText).Required();
    type.Field("switchSportButton", &Window::switchSportButton).Required();
    type.Field("slider", &Window::slider).Required();
    type.Field("shouldUpdateText", &Window::shouldUpdateText);
    type.Field("weHaveUnlockableSportPositionY", &Window::weHaveUnlockableSportPositionY);
    type.Field("nothingUnlockedPositionEnY", &Window::nothingUnlockedPositionEnY);
    type.Property("HasUnclaimedReward", &Window::HasUnclaimedReward);
    type.Method("SendMoneyAndClose", &Window::SendMoneyAndClose);
    type.Method("SendMoneyAndCloseNoMessage", &Window::SendMoneyAndCloseNoMessage);
    type.Method("ClaimWithMultiplier", &Window::ClaimWithMultiplier);
    type.Method("HoldCountdown", &Window::HoldCountdown);
}

void CheckpointReachWindow::Initialize() {
    WindowBase::Initialize();
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent<CheckPointReachInfo>(events::OnCheckpointReached, {this, &Window::Prepare});
    bus->RegisterForEvent(events::OnFinalCheckPointReach, {this, &Window::MarkRaceEnded});
    bus->RegisterForEvent(events::OpenCheckPointWindow, {this, &Window::OpenDelayed});
    AdsManager::OnVideoAvailableStateChanged().Add({this, &Window::EnableVideoClaim});
}

// Takes off the same four handlers that `Initialize` put on. A reward still owed goes straight to
// the wallet, since no claim can follow.
void CheckpointReachWindow::OnDestroy() {
    EventManager::UnRegisterForEvent<CheckPointReachInfo>(events::OnCheckpointReached,
                                                          {this, &Window::Prepare});
    EventManager::UnRegisterForEvent(events::OnFinalCheckPointReach, {this, &Window::MarkRaceEnded});
    EventManager::UnRegisterForEvent(events::OpenCheckPointWindow, {this, &Window::OpenDelayed});
    AdsManager::OnVideoAvailableStateChanged().Remove({this, &Window::EnableVideoClaim});
    if (!HasUnclaimedReward()) return;
    PayUnclaimedReward();
    // The scene's own save is over by now.
    Stored().Flush();
}

// Has to run before `OpenDelayed`, which takes `_baseReward` as it stands. The record moves on
// once the raise is over, so its figures are copied here instead of being read during the
// presentation.
void CheckpointReachWindow::Prepare(const CheckPointReachInfo& record) {
    _presentation.Stop();
    // Settled now, because the next `OpenDelayed` overwrites the amount owed: with 50 still owed
    // and 80 coming, the 50 would be lost.
    PayUnclaimedReward();
    moneyImagesPool->RepopulateWalletUI();

    _checkpointDistanceInMiles = record.AccumulatedCheckpointDistance;
    _opponentsPassed = std::abs(record.OpponentsPassed());
    _baseReward = record.CurrentPayment;
    // A location that still has its chest to come is completed first; the chest offers the new sport.
    _mayChangeSport = _raceEnded || record.TotalRemainingDistance() > 0;
    // The counts are tweens of their own, not part of the stopped task; one left running would
    // write over the zeros set next.
    for (const Tween& count : _countUp) count.Kill();
    SetDistanceText(0);
    SetPlacesAdvancedText(0);
    timeLeftText->SetText("");

    slider->StopTween();
    slider->ConfigureAndStart(_baseReward);
    EnableVideoClaim(AdsManager::RewardedVideoAvailable());
    sportsUnlockProgress->UpdateUnlockSport({this, &Window::OfferSport});
}

// Sets up the buttons for the coming presentation. Old listeners go first, so a sport offered last
// time is not acted on now and no claim is attached twice.
void CheckpointReachWindow::OfferSport(bool lockedSportRemains) {
    RemoveClaimActions();
    slider->onTapClaimed.AddListener({this, &Window::ClaimWithMultiplier});

    milestonesPanel->GetTransform().SetLocalScale(Vec3(lockedSportRemains ? 1 : MilestonesAloneScale));
    const FloatReference& y =
        lockedSportRemains ? weHaveUnlockableSportPositionY : nothingUnlockedPositionEnY;
    milestonesPanel->SetAnchoredPosition({milestonesPanel->AnchoredPosition().x, y.Value()});

    // With a new sport earned, the claim button keeps its own claim and gets the change of sport
    // on top. Otherwise it reads as a plain refusal of the multiplier.
    const bool goNow = _mayChangeSport && sportsUnlockProgress->IsNewSportEarned();
    const std::string claimText = goNow ? sportsUnlockProgress->NewSport->GoNowText : "No Thanks!";
    claimButton->GetComponentInChildren<RichText>()->SetText(Localized(claimText));
    Extensions::TrySetActive(goNowBacking, goNow);
    if (goNow) claimButton->onClick.AddListener({this, &Window::GoToNewSport});

    const Ref<SportsSO> sports = SportsSO::Instance();
    if (switchSportButtonTweenAnim) switchSportButtonTweenAnim->Rewind();
    // Where a change is allowed at all, a switch needs nothing left to unlock and a second sport
    // to go to: one unlocked sport gives false, two give true.
    _offersSwitch = _mayChangeSport && !lockedSportRemains && sports->SportsUnlocked() > 1;
    if (!_offersSwitch) return;
    switchSportButtonText->SetText(Localized(sports->GetOtherSport()->SwitchThisSportText));
    switchSportButton->onClick.AddListener({this, &Window::SwitchSport});
}

void CheckpointReachWindow::EnableVideoClaim(bool videoAvailable) {
    slider->buttonClaim->SetInteractable(videoAvailable);
}

void CheckpointReachWindow::RemoveClaimActions() {
    claimButton->onClick.RemoveListener({this, &Window::GoToNewSport});
    switchSportButton->onClick.RemoveListener({this, &Window::SwitchSport});
    slider->onTapClaimed.RemoveListener({this, &Window::ClaimWithMultiplier});
}

// The reward is owed from here on, before the window is even visible, so leaving the scene during
// the delay still pays it.
void CheckpointReachWindow::OpenDelayed() {
    _unclaimedReward = _baseReward;
    _presentation.Stop();
    _presentation = Present().Start();
}

Task CheckpointReachWindow::Present() {
    co_await RealSeconds(delayedOpen);
    // The last checkpoint's coins may still be flying, or its window fading.
    co_await Until([this] { return !_paying && (IsOpen() || canvasGroup->Alpha() <= 0); });
    Open();
    EventManager::Instance()->RaiseEvent(events::OnCheckPointWindowOpen);

    claimButton->SetInteractable(true);
    co_await flagsTweenAnimation->Restart();
    co_await RealSeconds(PauseAfterFlags);
    const Tween places = placesPassedTweenAnimation->Restart();
    co_await distanceTweenAnim->Restart();
    co_await places;

    co_await RealSeconds(PauseAroundCount);
    co_await CountUp();
    co_await RealSeconds(PauseAroundCount);
    const Task sportProgress = sportsUnlockProgress->SportUnlockAnimations();
    co_await sportProgress;

    co_await buttonForExit->Restart();
    if (_offersSwitch && switchSportButtonTweenAnim) co_await switchSportButtonTweenAnim->Restart();
    co_await CountDown();
}

Task CheckpointReachWindow::CountUp() {
    // Bound by reference, so the tweens land in `_countUp`, where `Prepare` can kill them.
    auto& [miles, places] = _countUp;
    miles = tween::Value(this, 0.0f, _checkpointDistanceInMiles, speedDistanceDuration,
                         [this](float distance) { SetDistanceText(distance); });
    places = tween::Value(this, 0, _opponentsPassed, speedDurationForPassed,
                          [this](int number) { SetPlacesAdvancedText(number); });
    // Speed based turns the duration into units a second: at the default 15, counting 30 places
    // takes 2 seconds, while the miles by default take 2 seconds whatever the distance.
    miles.SpeedBased(useSpeedDistance).Unscaled();
    places.SpeedBased(useSpeedPassed).Unscaled();
    // Both already run side by side; waiting for each in turn ends with the slower one.
    for (const Tween& count : _countUp) co_await count;
}

// A wait of 3 shows 3, 2 and 1 for a second each, then 0, and presses the claim. With `autoClose`
// off the loop is skipped, 0 is shown and nothing is pressed.
Task CheckpointReachWindow::CountDown() {
    int left = ToInt(waitTimeUntilDisappear);
    UpdateCountdownText(left);
    co_await CountdownWait(waitTimeUntilDisappear - static_cast<float>(left));
    for (; left > 0 && autoClose; --left) {
        UpdateCountdownText(left);
        co_await CountdownWait(1);
    }
    UpdateCountdownText(0);
    // Runs the button's listeners as a press would, so an earned sport is also entered when time
    // runs out. It comes last because the claim stops the presentation that this task belongs to.
    if (autoClose) claimButton->onClick.Invoke();
}

// Counts in unscaled time, so a slowed or halted game does not stretch it. While held, the
// remainder stays as it is, and even a wait of zero does not end.
Task CheckpointReachWindow::CountdownWait(float seconds) {
    while (seconds > 0 || _countdownHeld) {
        co_await NextFrame();
        if (!_countdownHeld) seconds -= Time::UnscaledDelta();
    }
}

void CheckpointReachWindow::SendMoneyAndClose() {
    if (!HasUnclaimedReward()) return;
    Time::SetScale(1);
    Pay(*_unclaimedReward, true);
}

void CheckpointReachWindow::SendMoneyAndCloseNoMessage() {
    if (HasUnclaimedReward()) Pay(*_unclaimedReward, false);
}

void CheckpointReachWindow::ClaimWithMultiplier() {
    if (!HasUnclaimedReward()) return;
    // Read before `Pay` stops the slider. The multiplied amount replaces the base one, so there is
    // still a single reward to pay.
    _unclaimedReward = slider->GetRewardCurrent();
    SendMoneyAndClose();
}

void CheckpointReachWindow::Pay(int reward, bool announce) {
    // Emptied first, so a second press, or the scene going while the coins fly, finds nothing to
    // pay again. `reward` is a copy and outlives this.
    _unclaimedReward.reset();
    _presentation.Stop();
    _countdownHeld = false;
    RemoveClaimActions();
    slider->StopTween();
    claimButton->SetInteractable(false);
    canvasGroup->SetInteractable(false);

    walletTweenAnim->Target().GetTransform().SetLocalScale(Vec3(1));
    walletTweenAnim->Restart();
    _paying = true;
    _announcePayout = announce;
    moneyImagesPool->SetReward(reward);
    // The flag is read when the coins land, not now, so `LeaveForOtherSport` can still silence the
    // announcement after the payout has begun.
    moneyImagesPool->MoneySplode({this, [this] { OnEnd(true, _announcePayout); }});
}

// Tests whether a reward is owed, not its size, and takes it out in the same step, so a repeated
// call adds nothing.
void CheckpointReachWindow::PayUnclaimedReward() {
    if (const auto reward = std::exchange(_unclaimedReward, {})) {
        CurrencyController::Instance()->GetCurrency(moneyImagesPool->currencyType)->Add(*reward);
    }
}

void CheckpointReachWindow::GoToNewSport() {
    DataManager::Instance()->SaveAllData();
    sportsUnlockProgress->PlayNewSport();
    LeaveForOtherSport();
}

void CheckpointReachWindow::SwitchSport() {
    DataManager::Instance()->SaveAllData();
    SportsSO::Instance()->SetNewSportTo(SportsSO::Instance()->GetOtherSport()->ID);
    if (switchSportButtonTweenAnim) switchSportButtonTweenAnim->Rewind();
    buttonForExit->Rewind();
    LeaveForOtherSport();
}

// From the switch button this starts the silent payout; from the claim button the reward is
// already taken and the call does nothing.
void CheckpointReachWindow::LeaveForOtherSport() {
    SendMoneyAndCloseNoMessage();
    // On the claim button, the scene's own claim has come first and is paying already.
    _announcePayout = false;
    if (const auto script = switchSportButton->GetComponent<Trigger>()) script->Run();
}

// Ends a payout, or cuts a presentation short when no coins are flying. Without `close` the window
// stays open, while the animations still go back to their start.
void CheckpointReachWindow::OnEnd(bool close, bool sendPayoutCompleteMessage) {
    // When coins have landed, a presentation can only be that of the next checkpoint, waiting its turn.
    if (!std::exchange(_paying, false)) _presentation.Stop();
    if (close) {
        if (sendPayoutCompleteMessage)
            EventManager::Instance()->RaiseEvent(events::OnCheckpointWindowPayoutComplete);
        Close();
    }
    for (const auto animation : {flagsTweenAnimation, placesPassedTweenAnimation, distanceTweenAnim,
                                 buttonForExit, switchSportButtonTweenAnim}) {
        if (animation) animation->Rewind();
    }
    sportsUnlockProgress->DoRewindAnimations();
    // If the last checkpoint already waits with its own reward when the coins of the one before
    // land, the race end is kept for the `OnEnd` that follows its payout.
    if (_raceEnded && !HasUnclaimedReward()) {
        _raceEnded = false;
        CurrentSport().RaceLocations->LoadNextRaceScene();
    }
}

void CheckpointReachWindow::Closed() {
    onWindowClosed.Invoke();
    walletTweenAnim->Rewind();
    walletTweenAnim->Target().GetTransform().SetLocalScale(Vec3(0));
}

// Off by default; the countdown then runs unseen and the text stays as `Prepare` emptied it.
void CheckpointReachWindow::UpdateCountdownText(int secondsLeft) {
    if (!shouldUpdateText) return;
    timeLeftText->SetText(Format(Localized(timeUntilDisappearSampleString), secondsLeft));
}

void CheckpointReachWindow::SetDistanceText(float distance) {
    distanceTravelledText->SetText(Format(sampleMiles, distance));
}

void CheckpointReachWindow::SetPlacesAdvancedText(int number) {
    placesAdvancedText->SetText(Format(passedSampleString, number));
}

}  // namespace game
