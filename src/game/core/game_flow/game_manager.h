#pragma once

#include "game/core/singletons/lazy_singleton.h"
#include "game/core/singletons/singleton_data_asset.h"

namespace game {

/// The phases of a level-based game, announced through designer events: the game loop, the
/// gameplay, and its end with a win or a loss. Scenes bind the operations to buttons and scripts;
/// no code of the game drives them.
class GameManager final : public LazySingleton<GameManager> {
public:
    static void Describe(Type<GameManager>& type);

    static bool GameLoopStarted() { return *gameLoopStarted; }
    static bool GamePlayStarted() { return *gamePlayStarted; }
    static bool GamePlayEnded() { return *gamePlayEnded; }

    void StartGameLoop();
    void StarGamePlay();
    /// Leaves the flags as they are.
    void EndGamePlay() { OnGamePlayEnd.Invoke(); }
    /// A game ends once: until the loop or the gameplay starts again, later calls do nothing.
    void PlayerWon(bool won);

    DesignerEvent<> OnAwake;
    /// "OnStart" to content; the engine's start step has the plain name.
    DesignerEvent<> OnStartEvent;
    DesignerEvent<> OnAfterStart;
    DesignerEvent<> OnGameLoopStart;
    DesignerEvent<> OnGamePlayStart;
    DesignerEvent<> OnGamePlayEnd;
    DesignerEvent<> OnPlayerWon;
    DesignerEvent<> OnPlayerLose;

private:
    void OnCreate() override { OnAwake.Invoke(); }
    void OnStart() override;

    Task AfterStart();

    static inline RunLocal<bool> gameLoopStarted;
    static inline RunLocal<bool> gamePlayStarted;
    static inline RunLocal<bool> gamePlayEnded;
};

/// The player's level, kept in the stored settings.
class LevelsManager final : public LazySingleton<LevelsManager> {
public:
    static constexpr std::string_view CurrentLevelKey = "CurrentLevel";

    static void Describe(Type<LevelsManager>& type);

    /// 1 on a fresh install. Written without a flush.
    static int CurrentLevel() { return Stored().GetInt(CurrentLevelKey, 1); }
    static void SetCurrentLevel(int level) { Stored().SetInt(CurrentLevelKey, level); }
    /// Raises the level without telling anyone.
    static void Increase() { SetCurrentLevel(CurrentLevel() + 1); }

    void IncreaseLevel();

    DesignerEvent<> onLevelChanged;
};

/// What the editor plays with; nothing reads it while the game runs.
class GameEditorSettings final : public SingletonDataAsset<GameEditorSettings> {
public:
    static void Describe(Type<GameEditorSettings>& type);

    bool EditorAdsEnabled() const { return editorAdsEnabled; }
    void SetEditorAdsEnabled(bool enabled) { editorAdsEnabled = enabled; }
    bool EditorInterstitialEnabled() const { return editorInterstitialEnabled; }
    void SetEditorInterstitialEnabled(bool enabled) { editorInterstitialEnabled = enabled; }

private:
    bool editorAdsEnabled = false;
    bool editorInterstitialEnabled = false;
};

}  // namespace game
