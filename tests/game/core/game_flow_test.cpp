/*
 * Plays the game's phases through the buttons of a scene and checks the label, the static flags
 * and the stored level. A game begins with Play and takes one result; a win raises the level in
 * the store, from which the next run reads it back.
 */
#include "engine/canvas/widgets.h"
#include "engine/tween/tweens.h"
#include "game/core/game_flow/game_manager.h"
#include "support/playing_test.h"

namespace game {
namespace {

class GameFlow : public PlayingTest {
protected:
    static std::string Phase() { return Get<RichText>("Phase")->Text(); }
    // The default of 0 tells a level that was never stored from the first level, which is 1.
    static int StoredLevel() { return Stored().GetInt(LevelsManager::CurrentLevelKey, 0); }
};

TEST_F(GameFlow, TheManagerAnnouncesItsCreationItsStartAndTheEndOfThatFrame) {
    Scenes::LoadNow("GameFlow");
    EXPECT_TRUE(FindObject("Awake"));
    // Loading creates the manager, but its start is announced only in the first step.
    EXPECT_EQ(Phase(), "");
    Step();
    EXPECT_EQ(Phase(), "READY");
    EXPECT_TRUE(FindObject("Started"));
}

TEST_F(GameFlow, AGameEndsOnceAndOnlyAWinRaisesTheStoredLevel) {
    Load("GameFlow");
    EXPECT_EQ(LevelsManager::CurrentLevel(), 1);
    int levelChanges = 0;
    LevelsManager::Instance()->onLevelChanged.AddListener(
        {&*LevelsManager::Instance(), [&] { ++levelChanges; }});

    Tap("Loop");
    EXPECT_EQ(Phase(), "LOOP");
    EXPECT_TRUE(GameManager::GameLoopStarted() && !GameManager::GamePlayStarted());
    EXPECT_THAT(logged, testing::Contains("Starting game loop"));
    Tap("Play");
    EXPECT_TRUE(GameManager::GamePlayStarted() && !GameManager::GameLoopStarted());

    Tap("Win");
    // After the first win neither another win nor a loss counts: the level goes from 1 to 2 once
    // and its listener hears one change.
    Tap("Win");
    Tap("Lose");
    EXPECT_EQ(Phase(), "WON");
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(levelChanges, 1);
    EXPECT_TRUE(GameManager::GamePlayEnded());

    Tap("End");
    EXPECT_EQ(Phase(), "OVER");
    EXPECT_TRUE(GameManager::GamePlayEnded()) << "the end of the gameplay leaves the flags";

    // A new game may be decided again. This time the loss comes first, so the win after it leaves
    // the level at 2.
    Tap("Play");
    Tap("Lose");
    Tap("Win");
    EXPECT_EQ(Phase(), "LOST");
    EXPECT_EQ(StoredLevel(), 2);
    // Found by name and called through reflection, without a button.
    const BoundMember command = FindMember(Instance::Of(*GameManager::Instance()), "Do");
    ASSERT_TRUE(command);
    command.Invoke();
    EXPECT_EQ(Phase(), "LOOP") << "the designers' command starts the loop";

    // The level comes back from the store, while the flags were held only in memory.
    Restart();
    EXPECT_EQ(LevelsManager::CurrentLevel(), 2);
    EXPECT_FALSE(GameManager::GamePlayEnded()) << "the flags end with the run";
}

TEST_F(GameFlow, TheQuietIncreaseTellsNobody) {
    Load("GameFlow");
    // The static call raises the level without an announcement, so the level-up display does not
    // move; the instance's method below also sets off its tween.
    LevelsManager::Increase();
    EXPECT_EQ(LevelsManager::CurrentLevel(), 2);
    EXPECT_FALSE(tween::IsTweening(*FindObject("LevelUp")));
    LevelsManager::Instance()->IncreaseLevel();
    EXPECT_TRUE(tween::IsTweening(*FindObject("LevelUp")));
}

}  // namespace
}  // namespace game
