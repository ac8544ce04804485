/*
 * Drives the windows, settings, scene loader, coin burst and labels of a running game. The fixture
 * builds one screen whose windows each have a different class, and the tests reach them through
 * WindowManager. Most tests start something, move the clock on with Play or Step, and then read
 * the state, the balance or what the fake kit recorded. The last two tests need none of that
 * scene: one checks a table of formatted times, the other walks all YAML content for labels
 * without a Spanish entry.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/haptics.h"
#include "engine/content/content_files.h"
#include "engine/types/member_path.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/settings/game_settings_window.h"
#include "game/meta/settings/scene_loader_window.h"
#include "game/ui/coins/money_poof_pool.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/windows/window_base_alpha_animated.h"
#include "game/ui/windows/window_base_animated.h"
#include "game/ui/windows/window_manager.h"
#include "support/fake_kit.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Windows : public GameTest {
protected:
    // The kit has to be in the setup before the runtime starts, since the runtime takes its
    // devices from there.
    Windows() { setup.devices.kit = &kit; }
    // This class's members are destroyed before those of the base, so the runtime must go first,
    // while the kit and the listener still exist.
    ~Windows() override { runtime.reset(); }

    void OnStarted() override {
        GameTest::OnStarted();
        AddFile("scenes/Empty.yaml", "[]");
        // Plain is inactive here and is also the manager's initial window, so finding it open
        // shows that the manager opened it. The manager names windows by class, which is why each
        // one has a class of its own.
        Build(R"(
from: UI/Screen
children:
  - name: Area/Windows
    components: [WindowManagerImpl: {_initialWindow: WindowBase}]
    children:
      - {name: Plain, from: UI/Window, active: false, components: [WindowBase]}
      - {name: Scaling, from: UI/Dialog, components: [WindowBaseAnimated: {windowPanel: Panel}]}
      - {name: Fading, from: UI/Window, components: [WindowBaseAlphaAnimated]}
      - {name: Burst, from: UI/CoinBurst, components: [MoneyPoofPool: {uiWalletTransformCache: TopBar}]})");
        Step();
    }
    static int Balance() { return CurrencyController::Instance()->GetCurrency("Cash")->Current(); }

    FakeKit kit;
    // Callbacks are handed over together with an object they belong to; this one lives as long as
    // the fixture.
    Object listener;
};

TEST_F(Windows, AreGatheredClosedAndFoundByTheirExactClass) {
    EXPECT_TRUE(WindowManager::GetWindow("WindowBase")->IsOpen() && FindObject("Plain"));
    EXPECT_FALSE(WindowManager::GetWindow<GameSettingsWindow>()->IsOpen());
    EXPECT_FALSE(WindowManager::Open("MoneyPoofWindow"));
    WindowManager::CloseAllWindows();
    EXPECT_FALSE(WindowManager::GetWindow("WindowBase")->IsOpen());
}

TEST_F(Windows, CompleteOnceWhenTheirAnimationEndsOnItsOwnClock) {
    int completions = 0;
    // With game time stopped, only an animation that runs on unscaled time can get anywhere.
    Time::SetScale(0);
    const auto scaling = WindowManager::Open<WindowBaseAnimated>();
    const auto fading = WindowManager::Open<WindowBaseAlphaAnimated>();
    scaling->SetOnComplete({&listener, [&] { ++completions; }});
    Play(0.3f);
    EXPECT_EQ(completions, 0);
    Play(0.1f);
    scaling->Close();
    Play(0.3f);
    // The count is read only after the close has played out too, so 1 means that opening and
    // closing together completed once.
    EXPECT_EQ(completions, 1);
    // The fading window has had 0.7 seconds of play but no game time, so it is not open yet. Once
    // the scale is 1 again, 0.6 seconds are enough for it.
    EXPECT_FALSE(scaling->IsOpen() || fading->IsOpen());
    Time::SetScale(1);
    Play(0.6f);
    EXPECT_TRUE(fading->IsOpen());

    scaling->Open();
    // This closes the window while its opening animation has only begun. The second played
    // afterwards would let a leftover animation open it again.
    scaling->CloseImmediate();
    Play(1);
    EXPECT_FALSE(scaling->IsOpen());
}

TEST_F(Windows, SettingsApplyAtOnceAndSurviveAKill) {
    for (const char* name : {"SettingsWindow(Clone)/Panel/Music", "Panel/Haptics"})
        Get<Toggle>(name)->SetIsOn(false);
    // Nothing saves or quits between the toggles and this call, so the settings must have been
    // stored when the toggles changed.
    Kill();
    const auto mixer = Resources::Load<AudioMixer>("Mixer");
    EXPECT_EQ(mixer->GetFloat("Ambience_Volume"), -80);
    // The effects volume keeps its 0, which shows that the music toggle touches the ambience
    // alone.
    EXPECT_EQ(mixer->GetFloat("SFX_Volume"), 0);
    EXPECT_FALSE(Haptics::Enabled());
}

TEST_F(Windows, OnlyHttpsPagesAreOpened) {
    const auto settings = WindowManager::GetWindow<GameSettingsWindow>();
    settings->ShowPrivacyPolicy();
    settings->ShowTermsOfUse();
    EXPECT_THAT(kit.shown, ElementsAre(HasSubstr("https://"), HasSubstr("https://")));

    // The two pages shown above must not count in the check for emptiness below.
    kit.shown.clear();
    for (const char* address : {"http://example.com", "file:///etc/passwd", "calc; https://x", ""}) {
        SetMemberAtPath(Instance::Of(*settings), "privacyPolicyAddress", std::string(address));
        settings->ShowPrivacyPolicy();
    }
    EXPECT_THAT(kit.shown, testing::IsEmpty());
}

TEST_F(Windows, TheLoaderGivesTimeBackHoweverTheLoadEnds) {
    const auto loader = WindowManager::GetWindow<SceneLoaderWindow>();
    // No such scene exists, so the load fails. The window must close and the time scale return to
    // 1, and the same loader must then be fit for another load.
    loader->LoadSceneAsync("Nowhere");
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_TRUE(!loader->IsOpen() && Time::Scale() == 1);

    loader->LoadSceneAsync("Empty");
    Play(0.45f);
    EXPECT_TRUE(loader->IsOpen() && Time::Scale() == 0);
    Play(0.1f);
    // After a load that succeeds, the loader has gone with the scene it stood in, so the reference
    // itself tests false.
    EXPECT_TRUE(!loader && Time::Scale() == 1);
}

TEST_F(Windows, ABurstPaysExactlyItsReward) {
    for (const int reward : {0, 7, 1234}) {
        const int before = Balance();
        bool landed = false;
        Get<MoneyPoofPool>("Burst")->SetReward(reward);
        Get<MoneyPoofPool>("Burst")->MoneySplode(20, {&listener, [&] { landed = true; }});
        Play(0.3f);
        // Twenty equal shares of 1234 are 61 each, which makes 1220 and leaves 14. That rest is in
        // the balance this early, while a reward of 7 has paid nothing yet.
        EXPECT_EQ(Balance() - before, reward == 1234 ? 14 : 0);
        // Waiting for the landing also keeps the next burst from starting before this one has
        // ended.
        ASSERT_TRUE(PlayUntil([&] { return landed; }));
        EXPECT_EQ(Balance() - before, reward);
    }
}

TEST_F(Windows, ABurstThatIsCutShortPaysWhatItOwesOnce) {
    // The restart has to come first: it brings the burst back for the second round, whereas the
    // Empty scene has none.
    for (const bool quits : {true, false}) {
        const int before = Balance();
        Get<MoneyPoofPool>("Burst")->SetReward(1000);
        Get<MoneyPoofPool>("Burst")->MoneySplode({});
        Play(0.8f);
        // Strictly between the two bounds, so that the cut surely falls in the middle of the
        // payment.
        EXPECT_THAT(Balance() - before, testing::AllOf(testing::Gt(0), testing::Lt(1000)));
        quits ? Restart() : Scenes::LoadNow("Empty");
        Play(3);
        EXPECT_EQ(Balance() - before, 1000);
    }
}

TEST_F(Windows, LabelsFollowTheLanguage) {
    LocalizationManager& languages = *LocalizationManager::Instance();
    // A reference to the running count, so it also sees what is raised later.
    const int& changes = CountRaises("OnLocalizationChangedEvent");
    languages.SetLocalizationLanguage(LocalizationManager::enUS);
    // 112 ends in 2 like 22 but belongs to the teens, so it takes "th".
    EXPECT_EQ(languages.GetLocalizedOrdinalSufix(22) + languages.GetLocalizedOrdinalSufix(112), "ndth");
    // The low ten bits of a locale number hold its primary language. Here they are 0x0A, so a
    // regional Spanish comes out as plain Spanish.
    languages.SetLocalizationLanguage(languages.GetPrimaryLanguage(0x080A));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Get<RichText>("GymTab/Label")->Text(), "GIMNASIO");
    EXPECT_EQ(Localized("No such tag"), "No such tag");
    EXPECT_EQ(languages.GetLocalizedOrdinalSufix(21) + languages.GetLocalizedOrdinalSufix(13), "ero");
    // A language without a translation falls back to English.
    EXPECT_EQ(languages.GetPrimaryLanguage(Culture::OfLocale("ja_JP").id), LocalizationManager::enUS);
}

TEST(TimeText, RoundsHalvesUpAndNeverShowsSixtySecondsOrAHundredHundredths) {
    // Rounding has to come before the split into minutes and seconds: 59.999 becomes 6000
    // hundredths, which is 01:00.00 and not 00:60.00. A half goes up, so 0.125 gives 13
    // hundredths, and a negative time shows as zero.
    for (const auto& [seconds, text] : {std::pair{61.25f, "01:01.25"},
                                        {59.6f, "00:59.60"},
                                        {59.999f, "01:00.00"},
                                        {0.125f, "00:00.13"},
                                        // Halves of their decimal text, though the floats lie just below.
                                        {0.145f, "00:00.15"},
                                        {59.995f, "01:00.00"},
                                        {0.135f, "00:00.14"},
                                        {0.0049f, "00:00.00"},
                                        {-1.0f, "00:00.00"}}) {
        EXPECT_EQ(LocalizationManager::GetFormatedTime(seconds), text) << seconds;
    }
}

// Goes through the whole tree below the node. It expects and does not assert, so a single run
// lists every label that lacks its Spanish text, with file and line.
void ExpectSpanish(const Node& node) {
    if (node.key == "localized" && node.IsScalar()) {
        EXPECT_TRUE(LocalizationData::Instance()->HasLocalizedEntry(node.text, LocalizationManager::esES))
            << *node.file << ':' << node.line << ": " << node.text;
    }
    for (const Node& item : node.items) ExpectSpanish(item);
}

using Translations = EngineTest;

TEST_F(Translations, CoverEveryLocalizedLabel) {
    ContentFiles& files = ContentFiles::Current();
    for (const std::string& path : files.List("", ".yaml")) ExpectSpanish(files.Parsed(path));
}

}  // namespace
}  // namespace game
