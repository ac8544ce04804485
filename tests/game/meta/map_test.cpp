/*
 * Checks the two track maps, the race pop-up and the race buttons of the run scene against saved
 * progress. Tests write finishing positions, unlock marks and the worn leg level, load a scene,
 * let its opening play for a set time and then look up objects by path. What a track shows depends
 * on several saved values together: its own result, whether its unlock has been seen, the legs
 * worn and whether the boss before it was beaten. The time played before a check is therefore part
 * of the test, as many checks catch a state halfway through an unlock.
 */
#include "engine/text/letter_case.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/map/saga_map_controller.h"
#include "game/meta/map/saga_map_controller_ui.h"
#include "game/meta/map/saga_map_popup_ui.h"
#include "game/meta/sports/sports_so.h"
#include "game/race/data/race_data_so.h"
#include "game/running/run_events.h"
#include "game/running/runner/character.h"
#include "support/game_test.h"

namespace game {
namespace {

class MapTest : public GameTest {
protected:
    // Tracks are numbered from 1 here and from 0 in the data, so Track(4) is Item(3), and a
    // current index of 3 means the same track.
    static const TrackData& Track(int number) { return RaceDataSO::Instance()->Item(number - 1); }
    /// Each track's, and then the placeholders'.
    static int Nodes() { return RaceDataSO::Instance()->Count() + 30; }
    // An object that exists but is inactive counts as not shown.
    static bool Shown(std::string_view path) { return static_cast<bool>(FindObject(path)); }
    static std::string Text(std::string_view path) { return Get<RichText>(path)->Text(); }
    // Changes legs through the game's own call, so a scene that is already running can react,
    // whereas Enter writes the stored level before a load. The level must exist, as the lookup's
    // result is dereferenced unchecked.
    static void Wear(int level) {
        CurrentSport().LegsData->SetCurrentLegData(*CurrentSport().LegsData->GetByLevel(level));
    }

    /// With the legs that this track asks for.
    void Enter(std::string_view scene, int track) {
        Stored().SetInt("LegLevel", Track(track).EntryLegLevel);
        Scenes::LoadNow(scene);
        Step(3);
    }
};

TEST_F(MapTest, NodesWindAlongWithBossesOnAlternateSidesAndDeafPlaceholders) {
    Track(4).SetPosition(1);
    Enter("Map", 5);
    Play(5);

    const auto& nodes = Get<SagaMapController>("World")->MapButtons();
    ASSERT_EQ(std::ssize(nodes), Nodes());
    for (const Ref<SagaMapButton> node : nodes) {
        const Vec3 place = node->GetTransform().LocalPosition();
        EXPECT_NEAR(place.x, 0.25f * std::cos(place.z), 1e-3f);
        // Placeholders carry no track data, and with their colliders off they cannot be pressed.
        EXPECT_EQ(node->GetComponent<Collider>()->Enabled(), node->TrackData() != nullptr);
    }
    // The map has slid along until node 4 stands where node 1 lies in the unmoved layout.
    EXPECT_NEAR(nodes[3]->GetTransform().Position().z, nodes[0]->GetTransform().LocalPosition().z, 1e-3f);

    // Bosses stand on each fourth node and swap sides: 4 on the right, 8 on the left, 12 on the
    // right again. The one on track 4 has been beaten, hence its different pose.
    for (const auto& [number, side, pose] :
         {std::tuple(4, 1, "Defeated"), {8, -1, "Taunt"}, {12, 1, "Taunt"}}) {
        const Ref<Character> boss = nodes[number - 1]->GetComponentInChildren<Character>();
        // Half as far out again as the node's own unit, which the map's scene asks for.
        EXPECT_EQ(boss->GetTransform().LocalPosition(), Vec3(1.5f * static_cast<float>(side), 1, 0));
        EXPECT_EQ(boss->Animator->CurrentState(), pose);
    }
}

TEST_F(MapTest, ANewTrackLooksLockedUntilItsUnlockAndTheMedalBeforeItComesAfter) {
    Track(1).SetAlreadyUnlockedOnSagaMap(true);
    Track(1).SetPosition(2);
    Enter("Map", 2);
    // Just three frames have run, so this is the picture before the unlock plays: track 2 still
    // closed, and the medal for track 1 held back.
    EXPECT_TRUE(Shown("Node2/Spot/Closed"));
    EXPECT_FALSE(Shown("Node1/Spot/Face/Score/Medal"));

    Play(3);
    EXPECT_FALSE(Shown("Node2/Spot/Closed"));
    EXPECT_TRUE(Shown("Node2/Spot/Open"));
    EXPECT_TRUE(Shown("Node2/Spot/Face/Arrow"));
    EXPECT_TRUE(Shown("Node1/Spot/Face/Score/Medal"));
    EXPECT_EQ(Get<Image>("Node1/Spot/Face/Score/Medal")->GetSprite(), Sprite("medal_silver"));
}

TEST_F(MapTest, ThePopUpShowsTheChosenTrackAndNotTheCurrentOne) {
    Track(1).SetPosition(3);
    // A win over the boss on track 4 is enough to open track 8 below, though 5 to 7 have no
    // result.
    Track(4).SetPosition(1);
    Enter("Map", 8);

    Get<SagaMapButton>("Node1")->LoadRace();
    EXPECT_FALSE(Shown("Skulls"));
    // Track 1 already has a podium place, so it can be looked at but not started again.
    EXPECT_FALSE(Get<Button>("StartRace")->Interactable());

    Get<SagaMapButton>("Node8")->LoadRace();
    std::string currency;
    // The expected amount is the reward for first place. The call needs somewhere to put the
    // currency's name, which the test leaves unread and checks by the icon instead.
    EXPECT_EQ(Text("Reward/Amount"),
              std::to_string(RaceDataSO::Instance()->GetReward(Track(8), 1, currency)));
    EXPECT_EQ(Get<Image>("Reward/Icon")->GetSprite(), Sprite("gem"));
    EXPECT_TRUE(Shown("Skull1"));
    EXPECT_FALSE(Shown("Skull2"));
    ASSERT_TRUE(Get<Button>("StartRace")->Interactable());
    Get<Button>("StartRace")->onClick.Invoke();
    // Starting the race makes the chosen track current: node 8 is index 7.
    EXPECT_EQ(RaceDataSO::Instance()->CurrentTrackIndex(), 7);
}

// A game saved when second to a boss still counted as a podium: it had moved on to the next track.
TEST_F(MapTest, ABossThatWonKeepsNoMedalOfTheLossStaysOpenAndHoldsBackTheTracksAfterIt) {
    // Tracks 5 and 6 are marked as unlocked too, so the checks below show that an unbeaten boss
    // outweighs a saved unlock.
    for (int number = 1; number <= 6; ++number) Track(number).SetAlreadyUnlockedOnSagaMap(true);
    for (int number = 1; number <= 3; ++number) Track(number).SetPosition(1);
    Track(4).SetPosition(2);
    RaceDataSO::Instance()->SetCurrentTrackIndex(4);
    Enter("Map", 6);
    Play(1);

    // The save pointed at track 5 (index 4). Entering the map moves it back to the boss, index 3.
    EXPECT_EQ(RaceDataSO::Instance()->CurrentTrackIndex(), 3);
    EXPECT_FALSE(Get<Image>("Node4/Spot/Face/Score/Medal")->GetSprite());
    EXPECT_FALSE(Shown("Node4/Spot/Face/Score/Pill/Star"));
    EXPECT_EQ(Get<Image>("Node3/Spot/Face/Score/Medal")->GetSprite(), Sprite("medal_gold"));
    for (const std::string_view node : {"Node5", "Node6"}) {
        SCOPED_TRACE(node);
        EXPECT_TRUE(Shown(fmt::format("{}/Spot/Closed", node)));
        EXPECT_FALSE(Shown(fmt::format("{}/Spot/Open", node)));
        // Pressing a barred node must leave the pop-up shut.
        Get<SagaMapButton>(node)->LoadRace();
        EXPECT_FALSE(FindObjectOfType<SagaMapPopUp>()->IsOpen());
    }
    EXPECT_FALSE(Track(5).PreviousRaceCompleted());
    EXPECT_TRUE(Track(5).Barred());

    Get<SagaMapButton>("Node4")->LoadRace();
    EXPECT_TRUE(FindObjectOfType<SagaMapPopUp>()->IsOpen());
    EXPECT_TRUE(Get<Button>("StartRace")->Interactable());

    Track(4).SetPosition(1);
    Enter("Map", 6);
    Play(1);
    EXPECT_EQ(Get<Image>("Node4/Spot/Face/Score/Medal")->GetSprite(), Sprite("medal_gold"));
    EXPECT_TRUE(Shown("Node5/Spot/Open"));
    EXPECT_TRUE(Shown("Node6/Spot/Open"));
    // Track 6 is open although 5 has no result, as the boss behind both is beaten and the legs are
    // those that 6 asks for. Track 7 stays barred.
    EXPECT_FALSE(Track(6).Barred());
    EXPECT_TRUE(Track(7).Barred());
    // With the boss beaten the index may move on, from 3 to 4.
    RaceDataSO::Instance()->IncreaseTrackIndex();
    EXPECT_EQ(RaceDataSO::Instance()->CurrentTrackIndex(), 4);
}

TEST_F(MapTest, TheListOpensOnTheLastPlayableTrack) {
    Track(1).SetPosition(1);
    Track(2).SetPosition(3);
    Enter("ListMap", 4);

    // The legs would do for track 4, but 3 has no result yet, so the list selects 3 and keeps 4
    // disabled.
    EXPECT_TRUE(Get<Toggle>("Node3")->IsOn());
    EXPECT_FALSE(Get<Toggle>("Node4")->Interactable());
    EXPECT_EQ(Text("Ribbon/Title"), ToUpper(Track(3).Title));
    EXPECT_TRUE(Shown("Node2/Done"));
    EXPECT_FALSE(Shown("Node2/Number"));
    // The second placeholder, two steps up from the last playable track.
    const std::string placeholder = fmt::format("Node{}/Leg", RaceDataSO::Instance()->Count() + 2);
    // Each placeholder step adds 20 levels, so the second asks for 40 more than track 3.
    EXPECT_EQ(Text(placeholder), fmt::format("Leg {}", Track(3).EntryLegLevel + 40));
    // Track 3 has two nodes before it, which puts the list at 2 divided by the number of nodes.
    EXPECT_NEAR(Get<ScrollView>("List")->VerticalNormalizedPosition(), 2.0f / static_cast<float>(Nodes()),
                1e-3f);

    Play(1.2f);
    // The unlock is saved while the node still looks closed, and its open look follows within the
    // next second.
    EXPECT_TRUE(Track(3).AlreadyUnlockedOnSagaMap());
    EXPECT_TRUE(Shown("Node3/Closed"));
    Play(1);
    EXPECT_TRUE(Shown("Node3/Open"));
}

TEST_F(MapTest, TheTabAndTheLeagueButtonOpenWithTheFirstTrackAndPointAtThemselvesOnce) {
    Scenes::LoadNow("Run");
    Play(0.5f);
    EXPECT_FALSE(Get<Toggle>("RacesTab")->Interactable());
    EXPECT_EQ(Text("RacesTab/Face/Locked/Cover/Level"), fmt::format("LEVEL {}", Track(1).EntryLegLevel));

    // Makes track 2 the current one, so that the tab can open at the first track's level while the
    // league button still waits for the second's.
    RaceDataSO::Instance()->SetCurrentTrackIndex(1);
    Wear(Track(1).EntryLegLevel);
    EXPECT_TRUE(Get<Toggle>("RacesTab")->Interactable());
    EXPECT_TRUE(Shown("RacesTab/Face/Arrow"));
    EXPECT_FALSE(Shown("LeagueButton"));
    Play(3.1f);
    EXPECT_TRUE(Shown("LeaguePopup/Panel/Needs"));
    EXPECT_EQ(Text("Needs/Level"), fmt::format("Unlock at LVL:{}", Track(2).EntryLegLevel));
    EXPECT_FALSE(Get<Button>("StartRace")->Interactable());
    EXPECT_FALSE(Shown("LeagueButton/Alert"));

    Wear(Track(2).EntryLegLevel);
    Play(0.6f);
    EXPECT_TRUE(Shown("RacesTab/Face/Arrow")) << "the tab has not been taken yet";
    EXPECT_TRUE(Shown("LeagueButton/Arrow"));
    EXPECT_TRUE(Shown("LeagueButton/Alert"));

    Scenes::LoadNow("Run");
    Play(4);
    EXPECT_TRUE(Shown("LeagueButton"));
    // The league arrow and its pop-up do not come back after a reload, while the tab's arrow stays
    // until the tab is taken.
    EXPECT_FALSE(Shown("LeagueButton/Arrow"));
    EXPECT_FALSE(Shown("LeaguePopup"));
    EXPECT_TRUE(Shown("RacesTab/Face/Arrow"));
    Get<Toggle>("RacesTab")->SetIsOn(true);
    EXPECT_FALSE(Shown("RacesTab/Face/Arrow"));
    // Loads once more to show that taking the tab has been remembered.
    Scenes::LoadNow("Run");
    Play(0.5f);
    EXPECT_FALSE(Shown("RacesTab/Face/Arrow"));
}

TEST_F(MapTest, TheRivalWaitsForTheBoardsLevelComesAtOnceWhenCashIsShortAndLeavesSkatersAlone) {
    Stored().SetInt("LastLevelOnBoardRunner", 7);
    Scenes::LoadNow("Run");
    Play(0.5f);
    EventManager::Instance()->RaiseEvent(events::StartGamePlay);
    // Twelve seconds pass at board level 7 without a rival. At level 8 a single second is still
    // too short, until the cash runs out.
    Play(12);
    EXPECT_FALSE(Shown("Rival"));

    Stored().SetInt("LastLevelOnBoardRunner", 8);
    Play(1);
    EXPECT_FALSE(Shown("Rival"));
    const Ref<Cash> cash = CurrencyController::Instance()->GetCurrency<Cash>();
    cash->Substract(cash->Current());
    // One frame is enough once the cash is at zero.
    Step();
    EXPECT_TRUE(Shown("Rival"));

    SportsSO::Instance()->SetNewSportTo(SportsSO::SkateID);
    Scenes::LoadNow("Run");
    Step(2);
    // Inactive objects are searched as well, so for skaters the challenge must be gone, not just
    // hidden.
    EXPECT_FALSE(FindObject("Challenge", Inactive::Include));
}

TEST(LetterCase, CapitalsKeepTheirAccents) {
    // In Latin-1 the small accented letters lie 0x20 above their capitals, as ñ (F1) does above Ñ
    // (D1). The division sign (F7) sits among them, and the same shift would turn it into a
    // multiplication sign (D7).
    EXPECT_EQ(ToUpper("¡Cañón 2 ÷ fríos!"), "¡CAÑÓN 2 ÷ FRÍOS!");
}

}  // namespace
}  // namespace game
