#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// One row of a drawn scoreboard.
struct ScoreText {
    static void Describe(Type<ScoreText>& type);

    std::string name;
    Ref<RichText> scoreTextUIElement;
    Ref<Image> backGroundImage;
    int maxCharsForName = 0;
};

/// The rows in which the scene's points table is shown.
class ScoreBoard final : public Component {
public:
    static void Describe(Type<ScoreBoard>& type);

    void UpdateScoreBoard(bool updateInNextFrame);

private:
    void OnEnable() override;

    Task Draw(int framesLater);

    std::vector<ScoreText> _scoreTexts;
    bool _updateOnEnable = false;
    float _updateFrecuency = 0;  ///< Seconds.
};

/// Enters the player and the opponents in the scene's points table.
class BaseScoreBoard : public Component {
public:
    static void Describe(Type<BaseScoreBoard>& type);

    /// Starts the table.
    void AddPlayerToScoreBoard(int playerID, int totalPlayers) const;
    /// By their ids, with random names and colours.
    void AddEnemies(const std::vector<int>& enemies) const;

private:
    std::string playerName;
    Color playerNameColor;
};

}  // namespace game
