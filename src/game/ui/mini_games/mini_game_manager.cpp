/*
 * Keeps the over-or-running state of a mini game around hooks that a derived class fills in, and
 * registers the fields of the manager and the spawner by name.
 */
#include "game/ui/mini_games/mini_game_manager.h"

namespace game {

void MiniGameManager::Describe(Type<MiniGameManager>& type) {
    type.Field("startMiniGameEventName", &MiniGameManager::startMiniGameEventName);
    type.Field("endMiniGameEventName", &MiniGameManager::endMiniGameEventName);
    type.Field("progressChangedEventName", &MiniGameManager::progressChangedEventName);
    type.Field("onCompleteOrRewardWindowClosed", &MiniGameManager::onCompleteOrRewardWindowClosed);
    type.Field("onGameStartedEventName", &MiniGameManager::onGameStartedEventName);
    type.Field("onGameEndedEventName", &MiniGameManager::onGameEndedEventName);
    type.Method("StartGame", &MiniGameManager::StartGame);
    type.Method("EndGame", &MiniGameManager::EndGame);
    type.Method("DispatchEvents", &MiniGameManager::DispatchEvents);
}

void MiniGameManager::StartGame(Ref<Object> /*invoker*/) {
    // The flag changes before the hook runs, so GameIsOver() already answers false inside
    // GameStarted(). Nothing checks the old value: a second start without an end in between runs
    // the hook again.
    _gameEnded = false;
    GameStarted();
}

void MiniGameManager::EndGame(Ref<Object> /*invoker*/) {
    // Set ahead of the hook for the same reason: code called from GameEnded() already sees the
    // game as over.
    _gameEnded = true;
    GameEnded();
}

void MiniGameManager::DispatchEvents(const std::vector<std::string>& /*list*/) const {}

void MiniGameSpawner::MiniGameData::Describe(Type<MiniGameData>& type) {
    type.Field("templates", &MiniGameData::templates);
    type.Field("spawnEventName", &MiniGameData::spawnEventName);
    type.Field("_currentMiniGameIndex", &MiniGameData::_currentMiniGameIndex);
}

void MiniGameSpawner::Describe(Type<MiniGameSpawner>& type) {
    type.Field("miniGames", &MiniGameSpawner::miniGames);
}

}  // namespace game
