#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/core/events/event_manager.h"

namespace game {

/// Makes up the world's leaderboard on the device: a total of players that grows with every start, the
/// player's place among them by cups, and a row for everybody. The list is rebuilt when something has
/// changed, but never while its window is open.
class FakeLeaderboardManager final : public Component {
public:
    /// There are up to 300,001 of these, so they only point at the names and sprites of the data assets.
    struct LeaderboardEntry {
        int Rank = 0;
        int Trophies = 0;
        int Level = 0;
        bool isPlayer = false;
        const std::string* Name = nullptr;
        const Sprite* CountryFlag = nullptr;
        const Sprite* LevelBadge = nullptr;
    };
    /// Best first.
    using Entries = std::shared_ptr<const std::vector<LeaderboardEntry>>;

    static void Describe(Type<FakeLeaderboardManager>& type);

    /// Always within 0..`maxTotalPlayerCount`. Until one is stored, each reading draws another.
    int TotalPlayers() const;
    void SetTotalPlayers(int total);

    /// Rebuilds the list, if it is out of date and its window is closed.
    void OnPlayerActive();
    void OnLegLeveChanged() { _shouldUpdate = true; }
    void OnCupsAdded(int /*amount*/) { _shouldUpdate = true; }

    /// Places the player, and then generates the list.
    void CalculatePlayerPosition();
    void GenerateSurroundingEntries(int minLevel, int maxLevel);
    void UpdateLeaderboardUI() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Task BuildFirstList();
    /// How many trophies lie between the player and each of so many others on one side, least first.
    std::vector<int> DrawTrophyGaps(int count) const;

    int minFakeTotalPlayerCount = 100000;
    int maxFakeTotalPlayerCount = 200000;
    int maxTotalPlayerCount = 300000;
    int minFakeTotalPlayerAdd = 5000;
    int maxFakeTotalPlayerAdd = 10000;
    int leaderboardDisplaySize = 7;
    int minRandomRankAdjustment = -10;
    int maxRandomRankAdjustment = 10;
    int minTrophies = 0;      ///< These come last,
    int maxTrophies = 10000;  ///< and these first.
    int minTrophiesDifference = 0;
    int maxTrophiesDifference = 4;
    std::string disclaimerText = "Showing {0} out of {1:N0} total Players";

    std::shared_ptr<std::vector<LeaderboardEntry>> leaderboardEntries =
        std::make_shared<std::vector<LeaderboardEntry>>();
    int _playerRank = 0;  ///< How many are above the player.
    int _fakeTotalPlayerCount = 0;
    LeaderboardEntry _playerEntry;
    bool _shouldUpdate = false;
};

template <>
inline constexpr std::string_view PayloadName<FakeLeaderboardManager::Entries> = "List`1";

namespace events {

/// Asks for the list to be brought up to date.
inline constexpr std::string_view UpdateWorldWideLeaderboard = "WorldWideLeaderboard/Update";
/// The line under the list, as a text.
inline constexpr std::string_view OnTotalFakePlayersUpdated =
    "WorldWideLeaderboard/OnTotalFakePlayersUpdated";
/// The `FakeLeaderboardManager::Entries`.
inline constexpr std::string_view OnWorldWideLeaderboardInfo =
    "WorldWideLeaderboard/OnWorldWideLeaderboardInfo";
/// The player's row, as an int.
inline constexpr std::string_view PlayerIndexUpdated = "WorldWideLeaderboard/PlayerIndexUpdated";

}  // namespace events

}  // namespace game
