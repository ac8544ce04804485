#pragma once

#include "game/core/singletons/template_loader.h"
#include "game/game.h"

namespace game {

/// Base of a mini game: it is initialized when created, and told when it starts and ends. The event
/// names are for the mini games to raise and hear.
class MiniGameManager : public Component {
public:
    static void Describe(Type<MiniGameManager>& type);

    /// `invoker` is whoever started it, and may be empty.
    void StartGame(Ref<Object> invoker);
    void EndGame(Ref<Object> invoker);
    /// Left to the mini games.
    void DispatchEvents(const std::vector<std::string>& list) const;

protected:
    virtual void GameStarted() = 0;
    virtual void GameEnded() = 0;
    virtual void Initialize() = 0;

    bool GameIsOver() const { return _gameEnded; }

    std::string startMiniGameEventName;
    std::string endMiniGameEventName;
    std::string progressChangedEventName;
    std::string onCompleteOrRewardWindowClosed;
    std::vector<std::string> onGameStartedEventName;
    std::vector<std::string> onGameEndedEventName;

private:
    void OnCreate() override { Initialize(); }

    bool _gameEnded = false;
};

/// The mini games that a scene can bring in, each from its templates on an event of its own.
class MiniGameSpawner final : public Component {
public:
    struct MiniGameData {
        static void Describe(Type<MiniGameData>& type);

        /// Nothing to prepare yet.
        void Initialize() {}

        std::vector<TemplateLoader> templates;
        std::string spawnEventName;
        int _currentMiniGameIndex = 0;
    };

    static void Describe(Type<MiniGameSpawner>& type);

private:
    std::vector<MiniGameData> miniGames;
};

}  // namespace game
