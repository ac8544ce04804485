/*
 * Turns taps and drags into pointer events, with game steps played between them. `Press`,
 * `SlideTo` and `Lift` share `_position`, so a slide starts where the finger was pressed and a
 * lift happens where it last stood. The overloads that take words first wait in `AwaitPoint` for a
 * point to touch.
 */
#include "drive/finger.h"

#include <fmt/core.h>

#include "drive/script.h"
#include "drive/sight.h"

namespace drive {
using namespace engine;

namespace {

constexpr int StepsDown = 3;
constexpr int StepsSliding = 16;
/// Long enough for physics to notice what the finger has brought together.
constexpr int StepsResting = 4;
constexpr int StepsUp = 3;
constexpr double Patience = 1.5;

std::optional<Vec2> MiddleOf(const SceneObject& object) {
    const auto seen = SeenAt(object);
    return seen ? std::optional(seen->Center()) : std::nullopt;
}

}  // namespace

void Finger::Tap(Vec2 point) {
    Press(point);
    Lift();
}

void Finger::Drag(Vec2 from, Vec2 to) {
    Press(from);
    SlideTo(to);
    Lift();
}

void Finger::Tap(std::string_view target) {
    Tap(AwaitPoint(target, &PressPoint));
}

void Finger::Drag(std::string_view from, std::string_view to) {
    Press(AwaitPoint(from, &PressPoint));
    // The second target is looked for only once the finger is down, and it has to be seen rather
    // than pressable.
    SlideTo(AwaitPoint(to, &MiddleOf));
    Lift();
}

void Finger::Press(Vec2 point) {
    _session.Send({InputEvent::Kind::PointerDown, 0, _position = point});
    _session.Step(StepsDown);
}

void Finger::SlideTo(Vec2 point) {
    const Vec2 from = _position;
    // `from` stays fixed, so the moves are even: from x = 0 to 160 they come at 10, 20 and so on,
    // ending at exactly 160.
    for (int step = 1; step <= StepsSliding; ++step) {
        _position = Lerp(from, point, static_cast<float>(step) / StepsSliding);
        _session.Send({InputEvent::Kind::PointerMove, 0, _position});
        _session.Step();
    }
    _session.Step(StepsResting);
}

void Finger::Lift() {
    _session.Send({InputEvent::Kind::PointerUp, 0, _position});
    _session.Step(StepsUp);
}

Vec2 Finger::AwaitPoint(std::string_view target, Locator locate) {
    std::optional<Vec2> point;
    // Stops at the first match that `locate` accepts and keeps its point, so `point` is set once
    // this holds.
    const auto found = [&] {
        return std::ranges::any_of(FindTargets(target), [&](Ref<SceneObject> object) {
            return (point = locate(*object)).has_value();
        });
    };
    if (_session.WaitUntil(found, Patience)) return *point;

    const auto candidates = FindTargets(target);
    if (candidates.empty()) throw Failure(fmt::format("nothing active is called or reads \"{}\"", target));
    throw Failure(fmt::format("{} {}", candidates[0]->Path(), WhyOutOfReach(*candidates[0])));
}

}  // namespace drive
