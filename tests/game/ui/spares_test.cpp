// The windows and controls that no shipped scene needs.
#include "engine/animation/animator.h"
#include "game/economy/payouts/salary_manager.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/ui/coins/money_poof_pool.h"
#include "game/ui/controls/custom_toggle.h"
#include "game/ui/localization/localization_language_change_ui.h"
#include "game/ui/multiplier/slider_pos_checker.h"
#include "game/ui/screens/simple_windows.h"
#include "game/ui/screens/window_monetary_reward.h"
#include "game/ui/windows/window_manager.h"
#include "support/fake_input.h"
#include "support/game_test.h"

namespace game {
namespace {

class JobsData final : public Component {
public:
    // Registers the field under its name, which is how the scene text in Build can set it.
    static void Describe(Type<JobsData>& type) { type.Field("WeekSalary", &JobsData::WeekSalary); }

    int WeekSalary = 0;
};

class Spares : public GameTest {
protected:
    Spares() { setup.devices.input = &input; }

    void OnStarted() override {
        GameTest::OnStarted();
        // The type has to be known before any scene text names it as a component.
        runtime->Types().Add<JobsData>();
        Scenes::LoadNow("Spares");
        Step();
    }

    FakeInput input;
    Object listener;
};

TEST_F(Spares, TheEndingShowsOnePanelAndTheCheckMarkGoesByItself) {
    WindowManager::Open<WindowEndGameplay>()->Init(true);
    // Init(true) is the won ending. Closing the window must hide its panel again as well.
    EXPECT_TRUE(FindObject("Won") && !FindObject("Lost"));
    WindowManager::Close<WindowEndGameplay>();
    EXPECT_FALSE(FindObject("Won"));

    // A second window is left open to show that the check mark closes itself alone.
    const auto coins = WindowManager::Open<MoneyPoofWindow>();
    const auto checked = WindowManager::Open<WindowCheckmark>();
    checked->DisplayUnlockedAnimation();
    // The check mark stays for about 3 s: still open at 2.9 s, closed at 3.1 s.
    Play(2.9f);
    EXPECT_EQ(Get<Animator>("DrawnCheck")->CurrentState(), "Open");
    EXPECT_TRUE(checked->IsOpen());
    Play(0.2f);
    EXPECT_FALSE(checked->IsOpen());
    EXPECT_TRUE(coins->IsOpen());
}

TEST_F(Spares, TheSalaryCountsTheSourcesThatExistAndItsViewFindsThePurse) {
    // With no job in the scene the salary is zero rather than an error; the one built below then
    // adds its 70.
    EXPECT_EQ(SalaryManager::Instance()->CurrentSalary(), 0);
    Build("[{name: Job, components: [JobsData: {WeekSalary: 70}]}]");
    EXPECT_EQ(SalaryManager::Instance()->CurrentSalary(), 70);

    WindowManager::Open<WindowMonetaryReward>();
    RectTransform& note = *Get<RectTransform>("Note");
    const RectTransform& purse = *Get<RectTransform>("Purse");
    // The result is the anchored position that lays the note over the purse in the note's own
    // parent, so the two are compared by world position afterwards.
    note.SetAnchoredPosition(WeeklySalaryCashUIController::SwitchToRectTransform(purse, note));
    Step();
    EXPECT_LT(glm::distance(note.GetTransform().Position(), purse.GetTransform().Position()), 0.01f);
}

TEST_F(Spares, ThePendingLabelFollowsOnlyPendingChangesOfItsCurrency) {
    CurrencyController& wallet = *CurrencyController::Instance();
    const std::string atFirst = Get<RichText>("Pending")->Text();
    // Neither setting the gems nor a pending change in cash may touch the label. It is the pending
    // gem that refreshes it, and the amount of about 12,345 is then shortened to thousands.
    wallet.GetCurrency<Gems>()->SetCurrent(12'345);
    wallet.AddPending<Cash>(1);
    EXPECT_EQ(Get<RichText>("Pending")->Text(), atFirst);
    wallet.AddPending<Gems>(1);
    EXPECT_EQ(Get<RichText>("Pending")->Text(), "$12K");
}

TEST_F(Spares, AFormattedLabelKeepsItsTextAndTheListSetsNoLanguage) {
    LocalizationManager& languages = *LocalizationManager::Instance();
    languages.SetLocalizationLanguage(LocalizationManager::esES);
    // Choosing from the list must leave the language as set above, and the label must keep its
    // filled-in numbers.
    Get<SetLocalizationLanguage>("Formatted")->SetLanguage(0);
    EXPECT_EQ(languages.LocalizationLanguage(), LocalizationManager::esES);
    EXPECT_EQ(Get<RichText>("Formatted")->Text(), "3 of 4");
}

TEST_F(Spares, ThePlainSweepTurnsRoundAndPauses) {
    // After 1.25 s the marker has turned at 1 and is back at 0.75. Had the pause not held, another
    // 0.5 s would have taken it to 0.25.
    Play(1.25f);
    Get<SliderPosChecker>("Sweep")->PauseTween();
    Play(0.5f);
    EXPECT_NEAR(Get<Slider>("Sweep")->Value(), 0.75f, 0.04f);
}

TEST_F(Spares, TheToggleAnnouncesTheClickThatLeavesItOff) {
    int announced = 0;
    Get<CustomToggle>("Tick")->onValueChangeToOn.AddListener({&listener, [&announced] { ++announced; }});
    // Whatever the event's name suggests, the click that turns the toggle on raises nothing, and
    // the one that turns it off raises it once.
    for (const bool on : {true, false}) {
        input.Tap(FindObject("Tick")->GetTransform().Position());
        Step(3);
        EXPECT_EQ(Get<Toggle>("Tick")->IsOn(), on);
        EXPECT_EQ(announced, on ? 0 : 1);
    }
}

TEST_F(Spares, TheRepeaterClicksADeadButtonAndCountsAfreshWhenEnabled) {
    int clicks = 0;
    const auto button = Get<Button>("Repeater");
    button->onClick.AddListener({&listener, [&clicks] { ++clicks; }});
    Play(1.4f);
    // Enabling the button again starts its wait from the beginning, so the 1.4 s before and the
    // 0.4 s after must not add up to one run of 1.8 s.
    button->GetObject().SetActive(false);
    button->GetObject().SetActive(true);
    Play(0.4f);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace game
