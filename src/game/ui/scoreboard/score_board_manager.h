#pragma once

#include "game/core/singletons/lazy_singleton.h"
#include "game/ui/scoreboard/score_board.h"

namespace game {

struct ScoreBoardCompetitor {
    int competitorId = -1;
    std::string competitorName;
    Color nameColor;
    int score = 0;
    bool isThePlayer = false;
};

/// A points table, highest first. The player stands ahead of opponents with the same score, and equal
/// opponents keep their order.
class ScoreBoardManager final : public LazySingleton<ScoreBoardManager> {
public:
    static void Describe(Type<ScoreBoardManager>& type);

    /// Starts a table with that many empty slots.
    void Initialize(int numberOfCompetitors);
    /// Waits a frame when the table has not been started.
    void AddCompetitor(int id, std::string name, Color nameColor, bool isThePlayer);
    /// Does nothing for an id that is not in the table.
    void Rank(int competitorId, int score);
    /// From 0; -1 when absent.
    int CompetitorPosition(int id) const;
    void OneLessCompetitor() { --_numberOfCompetitors; }

    /// Draws the first slots into the rows.
    void SortScoreBoard(const std::vector<ScoreText>& rows) const;
    /// Draws at intervals, until at most one competitor is left.
    void UpdateScoresWhileThereIsFight(std::vector<ScoreText> rows, float updateFrequency);

private:
    Task AddWhenStarted(ScoreBoardCompetitor competitor);
    void AddToCompetitorsArray(ScoreBoardCompetitor competitor);
    Task UpdateScoresWhileThereAreCompetitors(std::vector<ScoreText> rows, float updateFrequency);

    Ref<ScoreBoard> _inGameSoreBoard;
    Ref<SceneObject> _inGameSoreBoardObject;
    Color _backgroundColorForPlayer;
    Color _backgroundColorForEnemy;

    std::vector<std::optional<ScoreBoardCompetitor>> _competitors;  ///< The player is added to slot 0.
    int _lastPosition = 0;
    int _numberOfCompetitors = 0;
};

}  // namespace game
