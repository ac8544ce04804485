/*
 * Plays random touches with random rests between them until the time is up, which is checked only
 * between whole acts.
 */
#include "drive/monkey.h"

#include "drive/sight.h"
#include "engine/canvas/screen.h"

namespace drive {
using namespace engine;

namespace {

constexpr float AimedShare = 0.85f;
constexpr float TapShare = 0.65f;
constexpr float InterruptedShare = 0.04f;
constexpr int LongestRest = 12;

}  // namespace

void Monkey::Play(double seconds) {
    const double end = _session.Elapsed() + seconds;
    while (_session.Elapsed() < end) {
        Act();
        _session.Step(_random.Range(0, LongestRest));
    }
}

void Monkey::Act() {
    _finger.Press(Aim());
    if (_random.Value() >= TapShare) _finger.SlideTo(Aim());
    // Leaving with a finger down is the harder case.
    if (_random.Value() < InterruptedShare) _session.GoToBackgroundAndReturn();
    _finger.Lift();
}

Vec2 Monkey::Aim() {
    // With nothing to press, an aimed touch falls through to a random point.
    if (_random.Value() < AimedShare) {
        const auto objects = PressableObjects();
        if (!objects.empty())
            return *PressPoint(*objects[_random.Range(0, static_cast<int>(objects.size()))]);
    }
    // Drawn in two statements because the order in which arguments are evaluated is not fixed, and
    // a seed must give the same point everywhere.
    const float x = _random.Value();
    const float y = _random.Value();
    return Vec2(x, y) * Screen::Size();
}

}  // namespace drive
