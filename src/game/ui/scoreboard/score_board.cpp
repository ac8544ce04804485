/*
 * Links components in the scene to the shared ScoreBoardManager. BaseScoreBoard enters the
 * competitors, the player first because that call starts the table; ScoreBoard lends its rows to
 * be drawn, repeatedly once enabled or a single time on request.
 */
#include "game/ui/scoreboard/score_board.h"

#include "game/ui/scoreboard/name_provider.h"
#include "game/ui/scoreboard/score_board_manager.h"

namespace game {

void ScoreText::Describe(Type<ScoreText>& type) {
    type.Field("name", &ScoreText::name);
    type.Field("scoreTextUIElement", &ScoreText::scoreTextUIElement).Required();
    type.Field("backGroundImage", &ScoreText::backGroundImage).Required();
    type.Field("maxCharsForName", &ScoreText::maxCharsForName);
}

void ScoreBoard::Describe(Type<ScoreBoard>& type) {
    type.Field("_scoreTexts", &ScoreBoard::_scoreTexts);
    type.Field("_updateOnEnable", &ScoreBoard::_updateOnEnable);
    type.Field("_updateFrecuency", &ScoreBoard::_updateFrecuency);
    type.Method("UpdateScoreBoard", &ScoreBoard::UpdateScoreBoard);
}

void ScoreBoard::OnEnable() {
    if (_updateOnEnable)
        ScoreBoardManager::Instance()->UpdateScoresWhileThereIsFight(_scoreTexts, _updateFrecuency);
}

void ScoreBoard::UpdateScoreBoard(bool updateInNextFrame) {
    Draw(updateInNextFrame ? 1 : 0).Start();
}

Task ScoreBoard::Draw(int framesLater) {
    co_await Frames(framesLater);
    ScoreBoardManager::Instance()->SortScoreBoard(_scoreTexts);
}

void BaseScoreBoard::Describe(Type<BaseScoreBoard>& type) {
    type.Field("playerName", &BaseScoreBoard::playerName);
    type.Field("playerNameColor", &BaseScoreBoard::playerNameColor);
}

void BaseScoreBoard::AddPlayerToScoreBoard(int playerID, int totalPlayers) const {
    // This empties the table, so opponents entered earlier would be lost. The total includes the
    // player: 4 leaves room for three opponents.
    ScoreBoardManager::Instance()->Initialize(totalPlayers);
    ScoreBoardManager::Instance()->AddCompetitor(playerID, playerName, playerNameColor, true);
}

void BaseScoreBoard::AddEnemies(const std::vector<int>& enemies) const {
    const int count = static_cast<int>(enemies.size());
    // The position in the list, not the id, selects the block of names. With no opponents the loop
    // does not run, so GetRandomName is never given a total of 0, for which it throws.
    for (int i = 0; i < count; ++i) {
        const Color color = NameProvider::Instance()->GetRandomColor();
        ScoreBoardManager::Instance()->AddCompetitor(
            enemies[i], NameProvider::Instance()->GetRandomName(i, count), color, false);
    }
}

}  // namespace game
