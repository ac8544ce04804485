#pragma once

#include "game/meta/ranking/competitor.h"

namespace game {

class Character;

/// The standings of a race, by how far along the track each racer is; a finisher keeps its place. When the
/// player finishes it settles the race: the cups, the track's record, the results and the next track.
class RaceLeaderboard final : public Component {
public:
    static void Describe(Type<RaceLeaderboard>& type);

    /// After the racers have moved, and after the scene has opened the race window, which clears the rows.
    static constexpr int ExecutionOrder = 100;

    void AddCharacter(Ref<Character> character);
    const Competitor& PlayerCompetitor() const;
    /// The leader first.
    std::span<const Competitor> Competitors() const { return _competitors; }

    DesignerEvent<> onPlayerPassCompetitor;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void Enter(Competitor competitor);
    void OnCompetitorFinished(const std::string& name);
    void OnRaceEnded();

    std::vector<Competitor> _competitors;
    Ref<LeaderboardUI> _leaderboardUI;
    bool _settled = false;
};

}  // namespace game
