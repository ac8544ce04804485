// What a race's measurements need and the game does not show.
#pragma once

#include "game/game.h"

namespace game {
class RaceLeaderboard;
}

namespace drive {

/// Looks at the race after every step: when each racer crosses the line, and which obstacles throw it back.
/// What it saw is kept after the race scene has gone, until the next race begins.
class RaceWatch {
public:
    /// A fall back by this much in one step is a throw, which takes a racer 15 m straight back along the
    /// track, whichever way it is turned.
    static constexpr float ThrownBack = 8;

    void Look();

    /// Whether a race has begun since the game started.
    bool Seen() const { return _started.has_value(); }
    /// The player's place once over the line, else its place in the standings.
    int Place() const { return _place; }
    bool PlayerOver() const;
    /// Seconds from the start to the line, so far for one that is not over it.
    double PlayerTime() const;
    double SlowestRivalTime() const;
    int RivalsStillRunning() const;
    /// The most times that one racer was thrown back by the same obstacle, one throw after another.
    int LongestRepeat() const { return _longestRepeat; }

private:
    struct Racer {
        engine::Ref<engine::SceneObject> object;
        bool isPlayer = false;
        std::optional<double> finished;
        float lastZ = 0;
        std::optional<engine::Vec3> touched;  ///< The obstacle that it last ran into.
        std::optional<engine::Vec3> thrownBy;
        int repeat = 0;
    };

    void Begin(engine::Ref<game::RaceLeaderboard> standings);
    void Follow(Racer& racer, double now);
    double TimeOf(const Racer& racer) const;

    engine::Ref<game::RaceLeaderboard> _standings;
    std::optional<double> _started;
    std::vector<Racer> _racers;
    double _lastLook = 0;
    int _place = 0;
    int _longestRepeat = 0;
};

}  // namespace drive
