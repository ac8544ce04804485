#include "drive/race_pilot.h"

#include "drive/race_watch.h"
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

std::vector<Vec3> ObstaclesAhead(Vec3 at) {
    std::vector<Vec3> ahead;
    for (const auto obstacle : FindObjectsOfType<Obstacle>()) {
        const Vec3 position = obstacle->GetTransform().Position();
        if (position.z > at.z - 1 && position.z < at.z + LookAhead) ahead.push_back(position);
    }
    return ahead;
}

/// The lane with the fewest obstacles in the next stretch, the nearest row counting most, and those that it
/// would run into on its way there; the nearer of two such lanes. None while nothing is ahead.
std::optional<float> ClearLane(Vec3 at, const std::vector<Vec3>& overlooked) {
    std::vector<Vec3> ahead = ObstaclesAhead(at);
    std::erase_if(ahead,
                  [&](Vec3 position) { return std::ranges::find(overlooked, position) != overlooked.end(); });
    if (ahead.empty()) return std::nullopt;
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
    const float off = Aim(at) - at.x;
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

float RacePilot::Aim(Vec3 at) {
    if (!_slips) return ClearLane(at, {}).value_or(at.x);

    // Each obstacle is seen or overlooked as it comes into sight; a throw back opens its eyes to them all.
    if (at.z < std::exchange(_lastZ, at.z) - RaceWatch::ThrownBack) _overlooked.clear();
    for (const Vec3 obstacle : ObstaclesAhead(at)) {
        if (std::ranges::find(_judged, obstacle) != _judged.end()) continue;
        _judged.push_back(obstacle);
        if (_random.Value() < _slips->blindChance) _overlooked.push_back(obstacle);
    }
    const double now = _session.Elapsed();
    if (const std::optional<float> lane = ClearLane(at, _overlooked)) _choices.emplace_back(now, *lane);
    for (; !_choices.empty() && _choices.front().first <= now - _slips->lateBy; _choices.pop_front()) {
        if (_target && _choices.front().second == _lane) continue;
        _lane = _choices.front().second;
        _offset = _random.Range(-_slips->aim, _slips->aim);
        _target = _lane + _offset;
    }
    return _target.value_or(at.x);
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
