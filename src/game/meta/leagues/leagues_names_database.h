#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/core/singletons/singleton_data_asset.h"

namespace game {

/// One rung of the league ladder.
struct ContestLeague {
    static void Describe(Type<ContestLeague>& type);

    std::string ID;
    std::string Name;
    int MaxCups = 0;  ///< The balance of cups at which the player moves up.
    Sprite RibbonImage;
    Sprite LeaderBoardSprite;
    Color LeagueColorRibbon;
    Sprite ImageMedal;
};

/// The leagues, lowest first, and the one that the player is in. Nobody is ever demoted.
class LeaguesNamesDatabase final : public SingletonDataAsset<LeaguesNamesDatabase> {
public:
    static void Describe(Type<LeaguesNamesDatabase>& type);

    /// Always that of a league, whatever is stored.
    int CurrentLeagueIndex() const;
    /// Ignores an index outside the ladder.
    void SetCurrentLeagueIndex(int index);
    /// First promotes the player, by one league at most, when the cups allow it.
    const ContestLeague& CurrentLeague();
    bool NextLeagueIsValid() const { return CurrentLeagueIndex() + 1 < Count(); }
    /// Moves the player up to the league of that ID, if it is a higher one, and gives the current league.
    const ContestLeague& Get(std::string_view identity);
    /// After the last league comes the first.
    const ContestLeague& GetNext() const;

private:
    int Count() const { return static_cast<int>(contestLeague.size()); }

    std::vector<ContestLeague> contestLeague;
};

}  // namespace game
