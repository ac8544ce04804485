#pragma once

#include "drive/session.h"

namespace drive {

/// Steers the player of a race round the obstacles ahead, as someone does who drags a finger sideways and
/// lifts it once the player is in a clear lane. It looks at the track, but acts through touches alone.
class RacePilot {
public:
    explicit RacePilot(Session& session) : _session(session) {}

    /// Whether there is a race whose line the player has yet to cross.
    static bool Racing();

    /// Until the player is over the line, or for at most so many seconds.
    void Steer(double seconds);
    /// Plays one step, with the finger where it should be.
    void Step();
    void LetGo();

private:
    void Touch(engine::InputEvent::Kind kind);

    Session& _session;
    std::optional<engine::Vec2> _finger;
};

}  // namespace drive
