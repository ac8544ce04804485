/*
 * Keeps the points table and draws it into rows of widgets. Opponents are entered from slot 1 on
 * and the player in slot 0; Rank then sorts the filled slots, so that a slot's index becomes its
 * place. The last filled position is tracked apart from the number of competitors still in play,
 * which governs nothing but how long the repeated drawing goes on.
 */
#include "game/ui/scoreboard/score_board_manager.h"

namespace game {

namespace {

/// Cut between letters, never within one.
std::string Shortened(const std::string& name, int letters) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        // In UTF-8 the bytes that continue a letter have the form 10xxxxxx: 0xC3 begins one, while
        // 0xA9 belongs to the letter before it.
        const bool beginsLetter = (name[i] & 0xC0) != 0x80;
        // A limit of 3 turns "Anna" into "Ann...", with the dots on top of the limit, and leaves
        // "Ann" whole.
        if (beginsLetter && letters-- <= 0) return name.substr(0, i) + "...";
    }
    return name;
}

}  // namespace

void ScoreBoardManager::Describe(Type<ScoreBoardManager>& type) {
    type.Field("_inGameSoreBoard", &ScoreBoardManager::_inGameSoreBoard);
    type.Field("_inGameSoreBoardObject", &ScoreBoardManager::_inGameSoreBoardObject);
    type.Field("_backgroundColorForPlayer", &ScoreBoardManager::_backgroundColorForPlayer);
    type.Field("_backgroundColorForEnemy", &ScoreBoardManager::_backgroundColorForEnemy);
    type.Method("Initialize", &ScoreBoardManager::Initialize);
    type.Method("OneLessCompetitor", &ScoreBoardManager::OneLessCompetitor);
}

void ScoreBoardManager::Initialize(int numberOfCompetitors) {
    _numberOfCompetitors = numberOfCompetitors;
    // A negative number would turn into an enormous size, so it counts as 0.
    _competitors.assign(std::max(numberOfCompetitors, 0), std::nullopt);
    _lastPosition = 0;
}

void ScoreBoardManager::AddCompetitor(int id, std::string name, Color nameColor, bool isThePlayer) {
    AddWhenStarted({id, std::move(name), nameColor, 0, isThePlayer}).Start();
}

Task ScoreBoardManager::AddWhenStarted(ScoreBoardCompetitor competitor) {
    // This lets a competitor be added shortly before the table is started. If there is still no
    // table a frame later, the competitor is dropped with an error.
    if (_competitors.empty()) co_await NextFrame();
    if (_competitors.empty()) {
        Log::Error(
            "The Array \"competitors\" for the scoreboard is null. \nMake sure you initilized the "
            "ScoreBoardManager by calling ScoreBoardManager.Instance.Initialize(numberOfCompetitors);");
        co_return;
    }
    AddToCompetitorsArray(std::move(competitor));
}

void ScoreBoardManager::AddToCompetitorsArray(ScoreBoardCompetitor competitor) {
    // Opponents skip slot 0 even if the player has not come yet. In a table of 3 they get slots 1
    // and 2, and a further one makes the lookup below throw.
    const int slot = competitor.isThePlayer ? 0 : ++_lastPosition;
    _competitors.at(slot) = std::move(competitor);
    // With 3 slots this holds once the last position is 2 and slot 0 is filled, so the board is
    // not drawn half empty.
    const bool isFull = _lastPosition + 1 == std::ssize(_competitors) && _competitors.front();
    if (isFull && _inGameSoreBoard) _inGameSoreBoard->UpdateScoreBoard(false);
}

void ScoreBoardManager::Rank(int competitorId, int score) {
    const int slot = CompetitorPosition(competitorId);
    if (slot < 0) return;
    _competitors[slot]->score = score;
    // Empty slots stay where they are, for those who are still to be added.
    const auto first =
        std::ranges::find_if(_competitors, [](const auto& entry) { return entry.has_value(); });
    // There are no gaps from the first filled slot to the last position, so the entries can be
    // read without a test. At 50 points each, (50, true) comes before (50, false), which puts the
    // player ahead.
    std::stable_sort(first, _competitors.begin() + _lastPosition + 1, [](const auto& a, const auto& b) {
        return std::pair(a->score, a->isThePlayer) > std::pair(b->score, b->isThePlayer);
    });
    if (_inGameSoreBoard && _inGameSoreBoardObject && _inGameSoreBoardObject->ActiveInHierarchy())
        _inGameSoreBoard->UpdateScoreBoard(false);
}

int ScoreBoardManager::CompetitorPosition(int id) const {
    const auto found = std::ranges::find_if(
        _competitors, [id](const auto& entry) { return entry && entry->competitorId == id; });
    return found == _competitors.end() ? -1 : static_cast<int>(found - _competitors.begin());
}

void ScoreBoardManager::SortScoreBoard(const std::vector<ScoreText>& rows) const {
    // Three rows and eight slots show the first three places; surplus rows keep what they had.
    for (std::size_t i = 0; i < std::min(rows.size(), _competitors.size()); ++i) {
        const auto& entry = _competitors[i];
        if (!entry) continue;
        const ScoreText& row = rows[i];
        row.scoreTextUIElement->SetText(
            fmt::format("{} - {} PTS", Shortened(entry->competitorName, row.maxCharsForName), entry->score));
        row.scoreTextUIElement->SetColor(entry->nameColor);
        row.backGroundImage->SetColor(entry->isThePlayer ? _backgroundColorForPlayer
                                                         : _backgroundColorForEnemy);
    }
}

void ScoreBoardManager::UpdateScoresWhileThereIsFight(std::vector<ScoreText> rows, float updateFrequency) {
    UpdateScoresWhileThereAreCompetitors(std::move(rows), updateFrequency).Start();
}

// The rows are taken by value because the task goes on after its caller has returned.
Task ScoreBoardManager::UpdateScoresWhileThereAreCompetitors(std::vector<ScoreText> rows,
                                                             float updateFrequency) {
    // The count falls through OneLessCompetitor, not through changes to the table. If it reaches 1
    // during a wait, there is no further drawing.
    while (_numberOfCompetitors > 1) {
        SortScoreBoard(rows);
        co_await Seconds(updateFrequency);
    }
}

}  // namespace game
