#include "game/race/steering/spread_over_frames_processor.h"

namespace game {
namespace {

constexpr float DesignedFrameTime = 1.0f / 60;
/// Pointers report unevenly, and steering is only looked at in physics steps.
constexpr float SmoothingFrames = 3;

}  // namespace

void SpreadOverFramesProcessor::Describe(Type<SpreadOverFramesProcessor>& type) {
    type.Field("limit", &SpreadOverFramesProcessor::limit);
    type.Field("maxBacklog", &SpreadOverFramesProcessor::maxBacklog);
}

Vec2 SpreadOverFramesProcessor::Process(Vec2 value) const {
    const std::int64_t framesPassed = Time::Frame() - std::exchange(_frame, Time::Frame());
    if (framesPassed > 1) _backlog = 0;  // The finger was lifted.
    if (framesPassed > 0 && Time::Delta() > 0) {
        // A racer's steering is scaled by the frame time, and then lasts for as long.
        const float frames = Time::Delta() / DesignedFrameTime;
        const float effect = frames * frames;
        _backlog = Clamp(_backlog + value.x, -maxBacklog, maxBacklog);
        _share = Clamp(_backlog / std::max(effect, SmoothingFrames * frames), -limit, limit);
        _backlog -= _share * effect;
    }
    return {_share, value.y};
}

}  // namespace game
