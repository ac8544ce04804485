#pragma once

#include "drive/session.h"
#include "engine/scene/scene_object.h"

namespace drive {

/// Taps and drags at a player's pace, so each of them plays a few frames.
class Finger {
public:
    explicit Finger(Session& session) : _session(session) {}

    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);

    /// These take a script's words. Like a player they give an opening window a moment, and then throw
    /// a `Failure` that says what is in the way.
    void Tap(std::string_view target);
    void Drag(std::string_view from, std::string_view to);

    void Press(engine::Vec2 point);
    void SlideTo(engine::Vec2 point);
    void Lift();

private:
    using Locator = std::optional<engine::Vec2> (*)(const engine::SceneObject&);

    engine::Vec2 AwaitPoint(std::string_view target, Locator locate);

    Session& _session;
    engine::Vec2 _position{0};
};

}  // namespace drive
