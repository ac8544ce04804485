/*
 * Drives the gym screen's level bar, level text and tutorial hints. Upgrade listeners last from
 * start to destruction, whereas the bag events and the button click are heard only between Open
 * and Close. Tutorial progress lives in stored flags, so it carries over between visits: the first
 * bag press completes the tap step, and only then can a click on the earnings button complete the
 * upgrade step.
 */
#include "game/meta/gym/gym_gameplay_window.h"

#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/meta/gym/gym_events.h"

namespace game {

namespace {

constexpr std::string_view TotalPayoutsKey = "GymBagTotalGems";
constexpr std::string_view TapTutorialKey = "TapToSpeedUpTutorialCompleted";
constexpr std::string_view UpgradeTutorialKey = "UpgradeTutorialCompleted";
// The bar shows 0 to 3 and falls back to empty on every fourth upgrade bought.
constexpr int LevelBarSteps = 4;

bool IsCompleted(std::string_view tutorialKey) {
    return Stored().GetInt(tutorialKey) == 1;
}

template <class Kind>
UpgradeData& Upgrade() {
    return *IdleUpgradesData::Instance()->GetUpgrade<Kind>();
}

}  // namespace

void GymGameplayWindow::Describe(Type<GymGameplayWindow>& type) {
    type.Base<WindowBase>();
    type.Field("onOpen", &GymGameplayWindow::onOpen);
    type.Field("sliderEventListener", &GymGameplayWindow::sliderEventListener).Required();
    type.Field("enviromentImage", &GymGameplayWindow::enviromentImage).Required();
    type.Field("levelSlider", &GymGameplayWindow::levelSlider).Required();
    type.Field("levelText", &GymGameplayWindow::levelText).Required();
    type.Field("tutorialDelay", &GymGameplayWindow::tutorialDelay);
    type.Field("gemsOnBagToShowHand", &GymGameplayWindow::gemsOnBagToShowHand);
    type.Field("tapToSpeedUpButton", &GymGameplayWindow::tapToSpeedUpButton).Required();
    type.Field("upgradeEarningsButton", &GymGameplayWindow::upgradeEarningsButton).Required();
    type.Field("bagHandImage", &GymGameplayWindow::bagHandImage).Required();
    type.Field("upgradeHandImage", &GymGameplayWindow::upgradeHandImage).Required();
    type.Field("GemsInBag", &GymGameplayWindow::GemsInBag);
}

void GymGameplayWindow::OnStart() {
    Upgrade<GymBagUpgrade>().onLevelIncreased.AddListener({this, &GymGameplayWindow::OnBagOrEarningUpgrade});
    Upgrade<GymTimingUpgrade>().onLevelIncreased.AddListener(
        {this, &GymGameplayWindow::OnBagOrEarningUpgrade});
    Upgrade<PlayerSpeedUpgrade>().onLevelIncreased.AddListener({this, &GymGameplayWindow::UpdateLevelText});
    // The listeners report only later level changes, so the bar is set once here for the levels
    // already owned.
    OnBagOrEarningUpgrade();
}

void GymGameplayWindow::OnDestroy() {
    Upgrade<GymBagUpgrade>().onLevelIncreased.RemoveListener(
        {this, &GymGameplayWindow::OnBagOrEarningUpgrade});
    Upgrade<GymTimingUpgrade>().onLevelIncreased.RemoveListener(
        {this, &GymGameplayWindow::OnBagOrEarningUpgrade});
    Upgrade<PlayerSpeedUpgrade>().onLevelIncreased.RemoveListener(
        {this, &GymGameplayWindow::UpdateLevelText});
    // The window may be destroyed while still open, without Close having run.
    StopListening();
}

void GymGameplayWindow::Open() {
    WindowBase::Open();
    onOpen.Invoke();
    // Without this, a second Open in a row would register the same handlers again.
    StopListening();  // It may be open already.
    EventManager::Instance()->RegisterForEvent(events::OnGymBagIsPressed,
                                               {this, &GymGameplayWindow::OnBagPressed});
    EventManager::Instance()->RegisterForEvent(events::OnGymBagGenerateGem,
                                               {this, &GymGameplayWindow::OnGemGenerated});
    upgradeEarningsButton->onClick.AddListener({this, &GymGameplayWindow::OnPurchasedEarningsUpgrade});
    RunTutorial().Start();
    UpdateLevelText();
}

void GymGameplayWindow::Close() {
    StopListening();
    WindowBase::Close();
}

void GymGameplayWindow::StopListening() {
    // Each removal has to name the same object and method that Open added. This runs from Open,
    // Close and OnDestroy, so it also has to work when nothing is registered.
    upgradeEarningsButton->onClick.RemoveListener({this, &GymGameplayWindow::OnPurchasedEarningsUpgrade});
    EventManager::UnRegisterForEvent(events::OnGymBagIsPressed, {this, &GymGameplayWindow::OnBagPressed});
    EventManager::UnRegisterForEvent(events::OnGymBagGenerateGem, {this, &GymGameplayWindow::OnGemGenerated});
}

void GymGameplayWindow::UpdateLevelText() {
    levelText->SetText(std::to_string(Upgrade<PlayerSpeedUpgrade>().CurrentLevelDisplay()));
}

void GymGameplayWindow::OnBagOrEarningUpgrade() {
    // The 2 takes off one display level for each upgrade, so levels 1 and 1 give an empty bar.
    // Levels 3 and 4 give 5 bought, and 5 % 4 puts the bar at 1.
    const int bought = Upgrade<GymBagUpgrade>().CurrentLevelDisplay() +
                       Upgrade<GymTimingUpgrade>().CurrentLevelDisplay() - 2;
    levelSlider->SetValue(static_cast<float>(bought % LevelBarSteps));
}

void GymGameplayWindow::UpdateGemsCount(int gems) {
    GemsInBag = gems;
    // The given count is only kept in the field. Whether the hand appears depends on the stored
    // number of payouts, not on these gems.
    if (!IsCompleted(TapTutorialKey)) PointAtBagWhenWorthIt();
}

// With both steps done nothing is shown. With only the tap step done, the upgrade hand appears at
// once and the tap hint still follows after the delay, which is why the upgrade step hides the tap
// and bag hints too.
Task GymGameplayWindow::RunTutorial() {
    if (IsCompleted(TapTutorialKey)) {
        if (IsCompleted(UpgradeTutorialKey)) co_return;
        upgradeHandImage->SetActive(true);
    }
    co_await Seconds(tutorialDelay);
    tapToSpeedUpButton->GetObject().SetActive(true);
    PointAtBagWhenWorthIt();
}

void GymGameplayWindow::PointAtBagWhenWorthIt() {
    // With the default of 3, two stored payouts leave the tap hint alone, and the third lets the
    // bag hand replace it.
    if (Stored().GetInt(TotalPayoutsKey) < gemsOnBagToShowHand) return;
    tapToSpeedUpButton->GetObject().SetActive(false);
    bagHandImage->SetActive(true);
}

void GymGameplayWindow::HideTapAndBagHints() {
    tapToSpeedUpButton->GetObject().SetActive(false);
    bagHandImage->SetActive(false);
}

void GymGameplayWindow::OnGemGenerated() {
    // The sum is made in 64 bits, so adding 1 to the largest int cannot overflow before Saturate
    // narrows it.
    Stored().SetInt(TotalPayoutsKey, Saturate(std::int64_t{Stored().GetInt(TotalPayoutsKey)} + 1));
}

void GymGameplayWindow::OnBagPressed() {
    HideTapAndBagHints();
    // Every press hides the hints, but only the first one completes the step and brings up the
    // upgrade hand.
    if (IsCompleted(TapTutorialKey)) return;
    Stored().SetInt(TapTutorialKey, 1);
    upgradeHandImage->SetActive(true);
}

void GymGameplayWindow::OnPurchasedEarningsUpgrade() {
    // A click counts only between the two steps. One made before the first bag press leaves the
    // tutorial as it was.
    if (!IsCompleted(TapTutorialKey) || IsCompleted(UpgradeTutorialKey)) return;
    HideTapAndBagHints();
    upgradeHandImage->SetActive(false);
    Stored().SetInt(UpgradeTutorialKey, 1);
}

}  // namespace game
