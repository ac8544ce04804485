/*
 * Advances a scroll offset frame by frame while it is held, gliding, or coasting and springing
 * back, in that order of precedence. Drag moves the offset at once and adds up the distance, from
 * which the next Step derives the velocity that remains after LetGo.
 */
#include "engine/canvas/scrolling/scroll_motion.h"

namespace engine {

namespace {

/// Rates are per second.
constexpr double Friction = 2.5;
constexpr double FrictionPastEnd = 30;
constexpr double SpringRate = 12;
constexpr double VelocityResponse = 20;

constexpr double GivePastEnd = 0.35;
constexpr double RestingSpeed = 4;
constexpr double RestingDistance = 0.1;

}  // namespace

void ScrollMotion::JumpTo(double offset) {
    _offset = WithinRange(offset);
    _velocity = 0;
    _glide.reset();
}

void ScrollMotion::GlideTo(double offset, float seconds, Ease ease) {
    if (seconds <= 0) return JumpTo(offset);
    _velocity = 0;
    _glide = Glide{_offset, WithinRange(offset), seconds, ease};
}

void ScrollMotion::Grab() {
    _held = true;
    _velocity = 0;
    _glide.reset();
}

void ScrollMotion::Drag(double distance) {
    // Past an end only part of the movement counts: 10 becomes 3.5.
    if (_offset != WithinRange(_offset)) distance *= GivePastEnd;
    _offset += distance;
    _draggedThisFrame += distance;
}

void ScrollMotion::Step(float seconds) {
    if (seconds <= 0) return;
    const double dragged = std::exchange(_draggedThisFrame, 0);

    if (_held) {
        // Blends towards the finger's speed, so a finger that rests before letting go loses its
        // velocity. The limit of 1 keeps frames longer than 0.05 s from overshooting.
        _velocity += (dragged / seconds - _velocity) * std::min(1.0, VelocityResponse * seconds);
    } else if (_glide) {
        _glide->elapsed += seconds;
        _offset = std::lerp(_glide->from, _glide->to,
                            Eased(_glide->ease, Clamp01(_glide->elapsed / _glide->duration)));
        // Lands exactly on the target and clears the glide, which is how callers see that it
        // ended.
        if (_glide->elapsed >= _glide->duration) JumpTo(_glide->to);
    } else if (_velocity != 0 || _offset != WithinRange(_offset)) {
        _offset += _velocity * seconds;
        const double pastEnd = _offset - WithinRange(_offset);
        _velocity *= std::exp(-(pastEnd == 0 ? Friction : FrictionPastEnd) * seconds);
        if (std::abs(_velocity) < RestingSpeed) _velocity = 0;
        // The exponential makes the spring independent of the frame rate: 100 past the end becomes
        // about 82 after 1/60 s.
        const double left =
            std::abs(pastEnd) < RestingDistance ? 0 : pastEnd * std::exp(-SpringRate * seconds);
        _offset = WithinRange(_offset) + left;
    }
}

}  // namespace engine
