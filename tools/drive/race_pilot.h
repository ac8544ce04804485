#pragma once

#include <deque>

#include "drive/session.h"
#include "engine/runtime/random.h"

namespace drive {

/// How a sloppy player falls short of a clean line.
struct Slips {
    /// Seconds from seeing the track to moving the finger.
    double lateBy = 0.5;
    /// Metres beside the middle of a lane that it makes for, at most.
    float aim = 1;
    /// The chance that it does not see an obstacle at all.
    float blindChance = 1.0f / 3;
};

/// Steers the player of a race round the obstacles ahead, as someone does who drags a finger sideways and
/// lifts it once the player is in a clear lane. It looks at the track, but acts through touches alone. A
/// sloppy one acts late, aims roughly and overlooks an obstacle now and then, by a seeded choice of its own.
class RacePilot {
public:
    explicit RacePilot(Session& session) : _session(session) {}
    RacePilot(Session& session, Slips slips, std::uint64_t seed)
        : _session(session), _slips(slips), _random(seed) {}

    /// Whether there is a race whose line the player has yet to cross.
    static bool Racing();

    /// Until the player is over the line, or for at most so many seconds.
    void Steer(double seconds);
    /// Plays one step, with the finger where it should be.
    void Step();
    void LetGo();

private:
    /// Where the player should be, as far as it sees.
    float Aim(engine::Vec3 at);
    void Touch(engine::InputEvent::Kind kind);

    Session& _session;
    std::optional<Slips> _slips;
    engine::RandomSource _random;
    std::optional<engine::Vec2> _finger;
    // A sloppy one's view: what it overlooks, what it chose and when, and how far off it aims.
    std::vector<engine::Vec3> _judged;
    std::vector<engine::Vec3> _overlooked;
    std::deque<std::pair<double, float>> _choices;
    float _lastZ = 0;
    float _lane = 0;
    float _offset = 0;
    std::optional<float> _target;
};

}  // namespace drive
