#pragma once

#include <deque>

#include "game/core/saving/data_manager.h"
#include "game/meta/ranking/competitor.h"

namespace game {

class CompetitorSpawner;
class NameProvider;

/// The ranking of the endless run: a few entries around the player, best first. Rivals ahead are given
/// joggers at even intervals, so that the last is met near the location's end, and lose them again once
/// they are well behind. The player's place is stored for each sport until the location is over.
class Leaderboard final : public LazySingleton<Leaderboard>, public ISave {
public:
    using Entry = std::shared_ptr<Competitor>;

    /// It starts after the runner and its run record.
    static constexpr int ExecutionOrder = 10;

    static void Describe(Type<Leaderboard>& type);

    /// At first, last of the location's competitors.
    static int PlayerPosition() { return StoredPosition(PlayerPositionKey()); }
    static std::string PlayerPositionKey();

    void Save() override { SavePosition(); }
    void SavePosition() const;
    /// Forgets the player's entry and place.
    void ResetSaveData();
    void UpdateQty();
    /// Takes an entry off the front, and adds a rival behind the last one when there is room for it.
    Task RecycledCompetitorInFront(Entry comp);

    const std::vector<Entry>& Competitors() const { return _competitors; }

    /// Null before the start, and after the location is over.
    Entry PlayerCompetitor;
    DesignerEvent<> onPlayerPassCompetitor;

private:
    static int StoredPosition(std::string_view key);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Sort();
    /// Whether `behind` has to change places with the entry listed ahead of it. An overtake that
    /// involves the player moves the player's place.
    bool Overtakes(Competitor& behind, Competitor& ahead);
    void Renumber();

    /// Lists a rival first, without a runner.
    const Entry& AddRivalAhead(int place);
    void UpdateSpawnDistance();
    void SpawnRival();
    void RecycleOne();
    void OnFinalCheckpoint();
    /// Rivals are called the same in every language; the player is called by a word of the current one.
    void OnLanguageChanged() const;
    /// The first choice of a character is made after the start.
    void OnPlayerChanged(Ref<SceneObject> player) const;

    /// Metres by which an entry's runner is behind the player's.
    float GapTo(const Competitor& rival) const;

    int leaderboardSize = 6;
    float dequeBehindDistance = 15;
    float dequeFrontDistance = 15;
    Ref<NameProvider> nameProvider;
    Ref<CompetitorSpawner> competitorSpawner;

    bool _positionsChanged = false;
    double _lastRecycledTime = 0;
    float _spawnDistance = 0.01f;  ///< Miles between two joggers.
    float _lastTotalDistance = 0;
    std::vector<Entry> _competitors;
    std::deque<Entry> _competitorsWithoutInstance;
    std::deque<Entry> _recycledCompetitors;  ///< Still listed, until they are used again.
    int _competitorsQty = 0;
    bool _finishedRace = false;
    int _playerIndex = 0;
    /// Kept, since the sport may have been switched by the time this scene saves for the last time.
    std::string _playerPositionKey;
    Ref<LeaderboardUI> _leaderboardUI;
};

}  // namespace game
