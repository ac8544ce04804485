/*
 * Moves the game through its phases and keeps the stored level. The phase methods here set the
 * shared flags before they invoke a designer event, so handlers already see the new state. The
 * Describe methods publish members under text names, which need not match the C++ ones.
 */
#include "game/core/game_flow/game_manager.h"

namespace game {

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("OnAwake", &GameManager::OnAwake);
    type.Field("OnStart", &GameManager::OnStartEvent);
    type.Field("OnAfterStart", &GameManager::OnAfterStart);
    type.Field("OnGameLoopStart", &GameManager::OnGameLoopStart);
    type.Field("OnGamePlayStart", &GameManager::OnGamePlayStart);
    type.Field("OnGamePlayEnd", &GameManager::OnGamePlayEnd);
    type.Field("OnPlayerWon", &GameManager::OnPlayerWon);
    type.Field("OnPlayerLose", &GameManager::OnPlayerLose);
    type.Method("StartGameLoop", &GameManager::StartGameLoop);
    type.Method("Do", &GameManager::StartGameLoop);
    type.Method("StarGamePlay", &GameManager::StarGamePlay);
    type.Method("EndGamePlay", &GameManager::EndGamePlay);
    type.Method("PlayerWon", &GameManager::PlayerWon);
}

void GameManager::OnStart() {
    OnStartEvent.Invoke();
    AfterStart().Start();
}

Task GameManager::AfterStart() {
    // OnStart does not wait for this task, so the handlers of OnStartEvent have run before those
    // of OnAfterStart.
    co_await EndOfFrame();
    OnAfterStart.Invoke();
}

void GameManager::StartGameLoop() {
    *gamePlayStarted = false;
    *gameLoopStarted = true;
    *gamePlayEnded = false;
    OnGameLoopStart.Invoke();
    Log::Info("Starting game loop");
}

void GameManager::StarGamePlay() {
    *gameLoopStarted = false;
    *gamePlayEnded = false;
    *gamePlayStarted = true;
    OnGamePlayStart.Invoke();
}

void GameManager::PlayerWon(bool won) {
    // The flag is set before any handler runs, so a handler that calls this again returns here.
    if (*gamePlayEnded) return;
    *gamePlayEnded = true;
    Log::Info("Ending Game");
    if (!won) return OnPlayerLose.Invoke();
    // The stored level rises before OnPlayerWon, so its handlers read the next level: after
    // winning level 4 they get 5. A loss has returned above and keeps the level.
    LevelsManager::Instance()->IncreaseLevel();
    OnPlayerWon.Invoke();
}

void LevelsManager::Describe(Type<LevelsManager>& type) {
    type.Field("onLevelChanged", &LevelsManager::onLevelChanged);
    type.Method("IncreaseLevel", &LevelsManager::IncreaseLevel);
}

void LevelsManager::IncreaseLevel() {
    Increase();
    onLevelChanged.Invoke();
}

void GameEditorSettings::Describe(Type<GameEditorSettings>& type) {
    type.Field("editorAdsEnabled", &GameEditorSettings::editorAdsEnabled);
    type.Field("editorInterstitialEnabled", &GameEditorSettings::editorInterstitialEnabled);
}

}  // namespace game
