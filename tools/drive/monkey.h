#pragma once

#include "drive/finger.h"
#include "engine/runtime/random.h"

namespace drive {

/// Taps, drags and leaves the game at random, mostly aiming at what can be pressed. Its choices come
/// from a source of its own, so the same seed plays the same way.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : _session(session), _finger(session), _random(seed) {}

    void Play(double seconds);

private:
    void Act();
    engine::Vec2 Aim();

    Session& _session;
    Finger _finger;
    engine::RandomSource _random;
};

}  // namespace drive
