/*
 * Shows race results as a timed sequence and settles the reward. The results event fills the texts
 * and images, picks the gem or money pool, starts the slider and launches DelayedOpen, which opens
 * the window and then plays Present. Both the slider's claim and the continue button end in
 * SendMoneyAndClose, which takes the pool out of _currentMoneyPoofPool and sets off the burst,
 * with OnEnd as its callback. That field is the one mark of an unpaid reward, and OnDestroy pays
 * what it still marks.
 */
#include "game/race/windows/race_reward_window.h"

#include "engine/tween/tweens.h"
#include "game/core/events/event_manager.h"
#include "game/core/numbers/string_extensions.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/race/race_events.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/coins/money_poof_pool.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/multiplier/slider_in_area_checker.h"

namespace game {
namespace {

/// The pause between two parts of the presentation, in seconds.
constexpr float Beat = 0.1f;

}  // namespace

void RaceRewardWindow::Describe(Type<RaceRewardWindow>& type) {
    type.Base<WindowBaseAlphaAnimated>();
    type.Field("multiplierSlider", &RaceRewardWindow::multiplierSlider).Required();
    type.Field("positionText", &RaceRewardWindow::positionText).Required();
    type.Field("pointsText", &RaceRewardWindow::pointsText).Required();
    type.Field("leagueText", &RaceRewardWindow::leagueText).Required();
    type.Field("leagueSprite", &RaceRewardWindow::leagueSprite).Required();
    type.Field("autoClose", &RaceRewardWindow::autoClose);
    type.Field("titleTweenAnimation", &RaceRewardWindow::titleTweenAnimation).Required();
    type.Field("positionTweenAnimation", &RaceRewardWindow::positionTweenAnimation).Required();
    type.Field("pointsTweenAnimation", &RaceRewardWindow::pointsTweenAnimation).Required();
    type.Field("moneyTweenAnim", &RaceRewardWindow::moneyTweenAnim).Required();
    type.Field("buttonForExit", &RaceRewardWindow::buttonForExit).Required();
    type.Field("walletTweenAnim", &RaceRewardWindow::walletTweenAnim).Required();
    type.Field("waitTimeUntilDisappear", &RaceRewardWindow::waitTimeUntilDisappear);
    type.Field("positionPanel", &RaceRewardWindow::positionPanel).Required();
    type.Field("delayedOpen", &RaceRewardWindow::delayedOpen);
    type.Field("continueButton", &RaceRewardWindow::continueButton).Required();
    type.Field("animationDurationForPoints", &RaceRewardWindow::animationDurationForPoints);
    type.Field("useSpeedPassed", &RaceRewardWindow::useSpeedPassed);
    type.Field("onWindowClosed", &RaceRewardWindow::onWindowClosed);
    type.Field("gemsImagesPool", &RaceRewardWindow::gemsImagesPool).Required();
    type.Field("moneyImagesPool", &RaceRewardWindow::moneyImagesPool).Required();
    type.Field("medalImage", &RaceRewardWindow::medalImage).Required();
    type.Field("bossDefeatedObject", &RaceRewardWindow::bossDefeatedObject).Required();
    type.Field("youLostObject", &RaceRewardWindow::youLostObject).Required();
    type.Field("finishedObject", &RaceRewardWindow::finishedObject).Required();
    type.Field("monetaryRewardTypeImage", &RaceRewardWindow::monetaryRewardTypeImage).Required();
    type.Field("claimRewardTypeImage", &RaceRewardWindow::claimRewardTypeImage);
    type.Field("baseRewardText", &RaceRewardWindow::baseRewardText);
    type.Method("SendMoneyAndClose", &RaceRewardWindow::SendMoneyAndClose);
    type.Method("MultiplierMoney", &RaceRewardWindow::MultiplierMoney);
}

void RaceRewardWindow::Initialize() {
    WindowBaseAlphaAnimated::Initialize();
    EventManager::Instance()->RegisterForEvent<RaceDataSO::RaceResults>(
        events::RaceLeaderboardInfo, {this, &RaceRewardWindow::OnRaceInfoReceived});
    continueButton->onClick.AddListener({this, &RaceRewardWindow::SendMoneyAndClose});
    // Drops listeners added earlier, so that a tap on the claim runs this window's handler alone.
    multiplierSlider->onTapClaimed.RemoveAllListeners();
    multiplierSlider->onTapClaimed.AddListener({this, &RaceRewardWindow::MultiplierMoney});
    AdsManager::OnVideoAvailableStateChanged().Add({this, &RaceRewardWindow::OnVideoAvailableStateChanged});
}

void RaceRewardWindow::OnDestroy() {
    EventManager::UnRegisterForEvent<RaceDataSO::RaceResults>(events::RaceLeaderboardInfo,
                                                              {this, &RaceRewardWindow::OnRaceInfoReceived});
    AdsManager::OnVideoAvailableStateChanged().Remove(
        {this, &RaceRewardWindow::OnVideoAvailableStateChanged});
    // A pool that is still set means nobody has claimed. The reward goes straight to the wallet
    // here, without the burst, because the window is going away.
    if (_currentMoneyPoofPool)
        CurrencyController::Instance()->Add(_currentMoneyPoofPool->currencyType,
                                            _currentMoneyPoofPool->_reward);
}

void RaceRewardWindow::OnVideoAvailableStateChanged(bool available) {
    // A video alone is not enough: once the reward is taken, a late change in availability must
    // not bring the claim button back to life.
    multiplierSlider->buttonClaim->SetInteractable(available && _currentMoneyPoofPool);
}

void RaceRewardWindow::OnRaceInfoReceived(const RaceDataSO::RaceResults& results) {
    positionPanel->GetObject().SetActive(!results.IsBossRace);
    finishedObject->SetActive(!results.IsBossRace);
    // A boss race shows one of these two and hides the position panel: position 1 gives the defeat
    // of the boss, position 2 or lower the loss. In an ordinary race both stay hidden.
    bossDefeatedObject->SetActive(results.IsBossRace && results.Position == 1);
    youLostObject->SetActive(results.IsBossRace && results.Position != 1);

    leagueSprite->SetSprite(results.LeagueSprite);
    leagueText->SetText(Localized(results.League));
    positionText->SetText(LocalizedOrdinal(results.Position));
    medalImage->SetSprite(results.MedalSprite);
    medalImage->GetObject().SetActive(static_cast<bool>(results.MedalSprite));
    _cupPoints = results.CupPoints;
    // Starts at zero because Present counts up to _cupPoints later.
    pointsText->SetText("0");

    // Any currency other than "Gems" is shown and paid through the money pool.
    _currentMoneyPoofPool = results.RewardCurrency == "Gems" ? gemsImagesPool : moneyImagesPool;
    _currentMoneyPoofPool->RepopulateWalletUI();
    _currentMoneyPoofPool->SetReward(results.Reward);
    if (const auto currency = CurrencyController::Instance()->GetCurrency(results.RewardCurrency)) {
        monetaryRewardTypeImage->SetSprite(currency->Icon);
        Extensions::TrySetSprite(claimRewardTypeImage, currency->Icon);
    }
    Extensions::TrySetText(baseRewardText, StringExtensions::FormatNumber(results.Reward));
    multiplierSlider->ConfigureAndStart(results.Reward);
    // The event only tells of changes, so the present state is asked for once. This has to come
    // after the pool is set, since the handler leaves the button off without one.
    OnVideoAvailableStateChanged(AdsManager::RewardedVideoAvailable());

    // The handle is kept so that a claim can stop the sequence at whatever step it has reached.
    _presentation = DelayedOpen().Start();
}

// Runs from the arrival of the results to the automatic continue. A claim by the player stops it,
// so the end is reached only while the reward still waits.
Task RaceRewardWindow::DelayedOpen() {
    co_await RealSeconds(delayedOpen);
    Open();
    co_await Until([this] { return IsOpen(); });
    co_await Present();

    // Counts unscaled time, so a paused or slowed game does not hold it up. With a wait of 0 the
    // loop is skipped and the window continues as soon as the presentation is over.
    for (float left = waitTimeUntilDisappear; left > 0;) {
        co_await NextFrame();
        if (!AdsManager::IsShowingVideoAd()) left -= Time::UnscaledDelta();
    }
    // Goes through the button's own event, so the automatic close takes the same path as a press,
    // including listeners that content has added.
    if (autoClose) continueButton->onClick.Invoke();
}

Task RaceRewardWindow::Present() {
    // Enabled before the first animation, so the player can skip the presentation.
    // SendMoneyAndClose turned it off after the last race.
    continueButton->SetInteractable(true);
    co_await titleTweenAnimation->Restart();

    co_await RealSeconds(Beat);
    co_await positionTweenAnimation->Restart();

    // Not awaited yet: the panel's animation and the count overlap, the count starting one beat
    // later. Both are awaited below, so the money appears only after the slower of the two.
    const Tween cups = pointsTweenAnimation->Restart();
    co_await RealSeconds(Beat);
    const auto show = [this](int points) { pointsText->SetText(std::to_string(points)); };
    // With useSpeedPassed and a value of 15, 45 cups take 3 seconds and 150 take 10. Without it,
    // any number takes 15 seconds.
    const Tween count = tween::Value(this, 0, _cupPoints, animationDurationForPoints, show)
                            .SpeedBased(useSpeedPassed)
                            .Unscaled();
    co_await count;
    co_await cups;

    co_await RealSeconds(Beat);
    moneyTweenAnim->Restart();
    co_await buttonForExit->Restart();
}

void RaceRewardWindow::MultiplierMoney() {
    // The slider's reward must be read before SendMoneyAndClose stops the slider and empties the
    // pool field. After a claim the field is empty, so a second tap changes nothing.
    if (_currentMoneyPoofPool) _currentMoneyPoofPool->SetReward(multiplierSlider->GetRewardCurrent());
    SendMoneyAndClose();
}

void RaceRewardWindow::SendMoneyAndClose() {
    // Takes the pool and clears the field in one step, before anything else runs. A second press
    // then returns at once, and OnDestroy finds nothing left to pay.
    const Ref<MoneyPoofPool> burst = std::exchange(_currentMoneyPoofPool, nullptr);
    if (!burst) return;

    continueButton->SetInteractable(false);
    multiplierSlider->buttonClaim->SetInteractable(false);
    multiplierSlider->StopTween();
    // Closed leaves the wallet at scale 0, so it has to be made visible again before its animation
    // plays.
    walletTweenAnim->Target().GetTransform().SetLocalScale(Vec3(1));
    walletTweenAnim->Restart();
    burst->MoneySplode({this, &RaceRewardWindow::OnEnd});
    // Comes last because the automatic continue calls this method from within that very task.
    _presentation.Stop();
}

void RaceRewardWindow::OnEnd() {
    Close();
    EventManager::Instance()->RaiseEvent(events::RaceFinishedWindowClosed);
    // Puts these back to their start for the next race. The wallet's animation is not among them,
    // as Closed hides its target by scale.
    for (const auto& animation :
         {titleTweenAnimation, pointsTweenAnimation, positionTweenAnimation, moneyTweenAnim, buttonForExit})
        animation->Rewind();
}

void RaceRewardWindow::Closed() {
    onWindowClosed.Invoke();
    walletTweenAnim->Target().GetTransform().SetLocalScale(Vec3(0));
}

}  // namespace game
