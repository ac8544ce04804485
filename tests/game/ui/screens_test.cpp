/*
 * Covers several screens and their helpers, each with a small scene built from text or a loaded
 * one: the reward multiplier, the name list, the scoreboard, the timed message and the tutorial
 * hands. The cases share no state beyond the base fixture, so each sets up what it needs. Much of
 * the checking is by time: a test plays up to just before or just after a moment and reads what
 * the screen shows.
 */
#include <set>

#include "engine/graphics/cameras/camera.h"
#include "game/ui/multiplier/slider_in_area_checker.h"
#include "game/ui/overlays/tutorial_hand_panel.h"
#include "game/ui/scoreboard/name_provider.h"
#include "game/ui/scoreboard/score_board_manager.h"
#include "game/ui/screens/simple_windows.h"
#include "support/game_test.h"

namespace game {
namespace {

using ScreensTest = GameTest;

TEST_F(ScreensTest, TheMarkerMultipliesTheRewardAndOneStopEndsEverySweep) {
    const auto checker = Build(R"(
- name: Multiplier
  from: UI/Bar
  components:
    - SliderInAreaChecker:
        targetSlider: .
        easeType: Linear
        MinMaxDuration: 1
        currentMultiplierText: Claim
        currentRewardText: Reward
        SliderSectionList:
          - {textMesh: Low, maxValue: 0.3, multiplier: 2}
          - {textMesh: Middle, maxValue: 0.7, multiplier: 3}
          - {textMesh: High, maxValue: 1, multiplier: 5}
  children: [{name: Claim, text: ""}, {name: Reward, text: ""}, {name: Low, text: x2}, {name: Middle, text: x3}, {name: High, text: x5}]
)")
                             ->GetComponent<SliderInAreaChecker>();
    // The sweep must move even while game time stands still, so the scale is set to zero before it
    // starts.
    Time::SetScale(0);
    checker->ConfigureAndStart(7);
    // A second start replaces the reward of 7 and must not leave a first sweep running beside the
    // new one.
    checker->ConfigureAndStart(100);
    EXPECT_EQ(checker->GetRewardCurrent(), 100);

    // Halfway through a sweep of 1 s the value is 0.5, between 0.3 and 0.7, so the multiplier is 3
    // and 100 becomes 300.
    Play(0.5f);
    EXPECT_EQ(Get<RichText>("Reward")->Text(), "300");
    EXPECT_EQ(Get<RichText>("Claim")->Text(), "Claim x3");
    EXPECT_EQ(Get<RichText>("Low")->GetColor(), Color::White());
    EXPECT_NE(Get<RichText>("Middle")->GetColor(), Color::White());

    // At 1.1 s the marker has turned and is back at 0.9, in the part that multiplies by 5. If any
    // sweep outlived the stop, 0.4 s more would bring it to 0.5 and the reward to 300.
    Play(0.6f);
    checker->StopTween();
    Play(0.4f);
    EXPECT_EQ(checker->GetRewardCurrent(), 500);
}

TEST_F(ScreensTest, NamesAreSplitAtSemicolonsAndDealtInBlocks) {
    // Two semicolons in a row give an empty name that keeps its index: a is 0, b 1, the empty one
    // 2, d 3 and e 4.
    AddFile("names.txt", "a;b;;d;e");
    AddFile("resources/FewNames.yaml", "NameProvider: {enemyNamesTextAsset: names.txt}");
    const auto names = Resources::Load<NameProvider>("FewNames");
    // An index outside the list is held to the nearest end, so -3 gives the first name and 1000
    // the last.
    EXPECT_EQ(names->GetName(-3), "a");
    EXPECT_EQ(names->GetName(2), "");
    EXPECT_EQ(names->GetName(1000), "e");
    std::set<std::string> drawn;
    // Block 1 with two names to a block covers the indices 2 and 3. Fifty draws make it all but
    // certain that both come up.
    for (int i = 0; i < 50; ++i) drawn.insert(names->GetRandomName(1, 2));
    EXPECT_EQ(drawn, (std::set<std::string>{"", "d"}));
}

TEST_F(ScreensTest, TheScoreboardGoesByPointsWithThePlayerFirstAmongEquals) {
    Scenes::LoadNow("ScoreBoard");
    Get<BaseScoreBoard>("Canvas")->AddEnemies({2, 3});
    Get<BaseScoreBoard>("Canvas")->AddPlayerToScoreBoard(1, 3);
    Step();
    ScoreBoardManager& table = *ScoreBoardManager::Instance();
    // Gives the places of competitors 1, 2 and 3 in that order, with 0 as the top row.
    const auto order = [&] {
        return std::array{table.CompetitorPosition(1), table.CompetitorPosition(2),
                          table.CompetitorPosition(3)};
    };

    // Competitor 3 reaches 10 points first and stays ahead of 2, who only draws level. The player,
    // number 1, has none yet and is last.
    table.Rank(3, 10);
    table.Rank(2, 10);
    EXPECT_EQ(order(), (std::array{2, 1, 0}));
    table.Rank(1, 10);
    // Number 99 isn't on the board, so its 50 points must change nothing.
    table.Rank(99, 50);
    EXPECT_EQ(order(), (std::array{0, 2, 1}));
    // The long name is cut to four letters and dots. An accented letter takes two bytes in UTF-8,
    // so a cut must not fall inside one.
    EXPECT_EQ(Get<RichText>("Row0/Text")->Text(), "Péné... - 10 PTS");
}

TEST_F(ScreensTest, ANewMessageStartsItsTimeAfresh) {
    const auto window = Build(R"(
- name: Message
  from: UI/Window
  components: [WindowMessage: {windowPanel: Text, messageText: Text}]
  children: [{name: Text, from: UI/Label}]
)")
                            ->GetComponent<WindowMessage>();
    window->Open();
    window->SetMessage("One", 2);
    Play(1.5f);
    window->SetMessage("Two", 2);
    // This is 3.4 s in all, long past the end of the first message but just before 1.5 + 2 = 3.5
    // s, when the second runs out.
    Play(1.9f);
    EXPECT_TRUE(window->IsOpen());
    Play(1);
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(ScreensTest, EachHandServesOneRequestAndGoesWhenItsEventIsRaised) {
    Build(R"(
- {name: Camera, tag: MainCamera, at: [0, 0, -10], components: [Camera]}
- {name: From, at: [-2, 0, 0]}
- {name: To, at: [2, 0, 0]}
- name: Screen
  from: UI/Screen
  children:
    - name: Hands
      components: [TutorialHandPanel: {handDataArray: [First, Second], disappearTweenTime: 0.5}]
      children:
        - {name: First, active: false, rect: {size: 80}}
        - {name: Second, active: false, rect: {size: 80}}
)");
    const Ref<Transform> from = &FindObject("From")->GetTransform(), to = &FindObject("To")->GetTransform();
    const auto ask = [&](std::vector<Ref<Transform>> targets, std::string disableEvent) {
        // A request carries the points to move between and the name of the event that will send
        // the hand away.
        EventManager::Instance()->RaiseEvent<OnBoardingTutorialSettings>(
            events::OnShowMergeTutorial, {std::move(targets), std::move(disableEvent)});
    };
    SceneObject& first = Get<RectTransform>("First")->GetObject();
    SceneObject& second = Get<RectTransform>("Second")->GetObject();

    // A single point gives the hand nowhere to go, so the request is ignored and uses up no hand.
    ask({from}, "Merged");
    EXPECT_FALSE(first.ActiveSelf());
    ask({from, to}, "Merged");
    Play(0.5f);
    const float left = Camera::Main()->WorldToScreenPoint(from->Position()).x;
    const float right = Camera::Main()->WorldToScreenPoint(to->Position()).x;
    EXPECT_TRUE(first.ActiveSelf() && !second.ActiveSelf());
    // The hand is a screen element, so its position is compared with the two world points
    // projected to the screen. A margin of 1 on either side shows that it is really on its way.
    EXPECT_GT(first.GetTransform().Position().x, left + 1);
    EXPECT_LT(first.GetTransform().Position().x, right - 1);

    ask({to, from}, "Worn");
    // Two hands are out now, each waiting for its own event; this one must take away the first and
    // leave the second.
    EventManager::Instance()->RaiseEvent("Merged");
    Play(0.6f);
    EXPECT_TRUE(!first.ActiveSelf() && second.ActiveSelf());
    // The scale is back at its full size once the hand has gone, although it disappears with a
    // tween.
    EXPECT_EQ(first.GetTransform().LocalScale(), Vec3(1));
    // The first hand is hidden again, but a hand serves a single request, so this third one gets
    // none.
    ask({from, to}, "Again");
    Step();
    EXPECT_FALSE(first.ActiveSelf());
    EventManager::Instance()->RaiseEvent("Worn");
    Play(0.6f);
    EXPECT_FALSE(second.ActiveSelf());
}

}  // namespace
}  // namespace game
