#include "drive/race_pilot.h"

#include "engine/canvas/screen.h"
#include "game/race/track/finish_line.h"
#include "game/running/runner/character.h"

namespace drive {
using namespace engine;
using namespace game;

namespace {

constexpr std::array Lanes{-2.8f, 0.0f, 2.8f};
/// How far ahead it looks, and how near a lane's middle an obstacle is in the way.
constexpr float LookAhead = 22;
constexpr float InTheWay = 1.8f;
/// Metres that changing lanes takes: an obstacle on the way that is nearer is not passed in time.
constexpr float LaneChange = 10;
/// Near enough to its lane to let go.
constexpr float Settled = 0.2f;
/// Pixels that the finger slides in a step, for each metre still to go and at most.
constexpr float Gain = 3;
constexpr float FastestSlide = 8;

/// The lane with the fewest obstacles in the next stretch, the nearest row counting most, and those that it
/// would run into on its way there; the nearer of two such lanes.
float ClearLane(Vec3 at) {
    std::vector<Vec3> ahead;
    for (const auto obstacle : FindObjectsOfType<Obstacle>()) {
        const Vec3 position = obstacle->GetTransform().Position();
        if (position.z > at.z - 1 && position.z < at.z + LookAhead) ahead.push_back(position);
    }
    if (ahead.empty()) return at.x;
    const Vec3 nearest = std::ranges::min(ahead, {}, [](Vec3 position) { return position.z; });
    const auto cost = [&](float lane) {
        float sum = 0.01f * std::abs(lane - at.x);
        for (const Vec3 position : ahead) {
            if (std::abs(position.x - lane) < InTheWay) {
                sum += position.z == nearest.z ? 3 : 1;
            } else if (position.z < at.z + LaneChange && (position.x - at.x) * (position.x - lane) < 0) {
                sum += 3;
            }
        }
        return sum;
    };
    return std::ranges::min(Lanes, {}, cost);
}

}  // namespace

bool RacePilot::Racing() {
    const Ref<Character> player = Character::Instance();
    const Ref<FinishLine> finish = FindObjectOfType<FinishLine>();
    return player && finish && player->GetTransform().Position().z <= finish->Position().z;
}

void RacePilot::Steer(double seconds) {
    const double end = _session.Elapsed() + seconds;
    while (_session.Elapsed() < end && Racing()) Step();
    LetGo();
}

void RacePilot::Step() {
    const Vec3 at = Character::Instance()->GetTransform().Position();
    const float off = ClearLane(at) - at.x;
    if (std::abs(off) < Settled) {
        LetGo();
    } else {
        if (_finger && (_finger->x < 0 || _finger->x > Screen::Size().x)) LetGo();
        if (!_finger) Touch(InputEvent::Kind::PointerDown);
        _finger->x += Clamp(off * Gain, -FastestSlide, FastestSlide);
        Touch(InputEvent::Kind::PointerMove);
    }
    _session.Step();
}

void RacePilot::LetGo() {
    if (_finger) Touch(InputEvent::Kind::PointerUp);
}

void RacePilot::Touch(InputEvent::Kind kind) {
    // Pressed below the middle of the screen, where the track is and no button.
    if (kind == InputEvent::Kind::PointerDown) _finger = Screen::Size() * Vec2(0.5f, 0.6f);
    _session.Send({kind, 0, *_finger});
    if (kind == InputEvent::Kind::PointerUp) _finger.reset();
}

}  // namespace drive
