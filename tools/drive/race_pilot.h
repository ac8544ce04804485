#pragma once

#include "drive/session.h"

namespace drive {

/// Steers the player of a race round the obstacles ahead, as someone does who drags a finger sideways and
/// lifts it once the player is in a clear lane. It looks at the track, but acts through the finger alone.
class RacePilot {
public:
    explicit RacePilot(Session& session) : _session(session) {}

    /// Until the player is over the line, or for at most so many seconds.
    void Steer(double seconds);

private:
    void Touch(engine::InputEvent::Kind kind);

    Session& _session;
    std::optional<engine::Vec2> _finger;
};

}  // namespace drive
