#pragma once

#include "game/meta/ranking/competitor_ui.h"

namespace game {

class JogCompetitor;
class LeaderboardUI;

/// One entry of a ranking, with its row in the list and, while it has one, its runner in the world.
class Competitor {
public:
    /// The tag of the name that an entry with a runner gets when it is given none.
    static constexpr std::string_view PlayerName = "You";

    /// An entry without a runner. Its row is blank until `UpdateInfo`.
    Competitor(std::string name, bool isPlayer, int position, LeaderboardUI& leaderboardUI);
    /// An entry with a runner. Without a name it is "You".
    Competitor(Ref<SceneObject> playerInstance, int position, LeaderboardUI& leaderboardUI, bool isPlayer,
               std::string name = {}, const Sprite& flagSprite = {});

    bool HasInstance() const { return static_cast<bool>(Instance); }
    /// Binds it to a jogger, or to none.
    void SetReference(Ref<game::JogCompetitor> instance);
    /// Shows its name and place in its row and over its runner.
    void UpdateInfo() const { Show({}); }

    bool IsPlayer = false;
    Ref<SceneObject> Instance;
    std::string Name;
    int Position = 1;  ///< 1 is first.
    Ref<CompetitorUI> WorldUI;
    Ref<CompetitorUI> UI;
    Ref<game::JogCompetitor> JogCompetitor;
    float SpawnTime = 0;
    bool FinishedRace = false;
    bool CanBeRecycled = false;

private:
    void Show(const Sprite& flag) const;
};

}  // namespace game
