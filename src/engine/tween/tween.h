#pragma once

#include <memory>

#include "engine/events/listeners.h"
#include "engine/math/curve.h"
#include "engine/math/ease.h"
#include "engine/tasks/waits.h"

namespace engine {

class Playback;

enum class LoopType : std::uint8_t { Restart, Yoyo };

/// A handle to a change over time. The functions in tweens.h make one; it plays from the next tween step on,
/// whether or not the handle is kept.
///
///     tween::Scale(panel, Vec3(1), 0.35f).From(Vec3(0)).SetEase(Ease::InOutQuad).Unscaled();
///     co_await tween::Move(coin, wallet, 0.5f);
///
/// Unless told otherwise it eases `OutQuad` on scaled time, starts from the value it finds once its delay is
/// over, and is killed when it completes. It is also killed when its owner is destroyed or a step of it
/// throws, but plays on while its owner is merely inactive. An empty handle, or one to a killed tween,
/// ignores every call.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Playback> playback) : _playback(std::move(playback)) {}

    Tween SetEase(Ease ease, float amplitude = DefaultEaseAmplitude) const;
    /// The curve's whole length is stretched over one loop.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// With `Yoyo`, there and back are a loop each.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween Unscaled(bool unscaled = true) const;
    /// The end value is added to the start value.
    Tween Relative(bool relative = true) const;
    /// The duration it was given is a speed, in units a second.
    Tween SpeedBased(bool speedBased = true) const;
    /// It stays after completing, so that it can be restarted or rewound.
    Tween KeepAlive() const;

    /// Each call adds one: `OnComplete({this, &Window::OpenEnded})` or `OnComplete({this, [this] { ... }})`.
    Tween OnUpdate(Handler<> handler) const;
    Tween OnComplete(Handler<> handler) const;

    void Play() const;
    void Pause() const;
    /// Back to the start value, and stops there.
    void Rewind() const;
    /// Back to the start value, and plays again, delay included.
    void Restart() const;
    /// Jumps to the end and runs the completion handlers. Does nothing to an endless tween.
    void Complete() const;
    /// Ends it where it stands, or after completing it.
    void Kill(bool complete = false) const;

    /// Not yet killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Completed, rewound or killed: what `co_await` waits for.
    bool HasEnded() const;

protected:
    friend class Sequence;

    /// Null unless the tween is active.
    std::shared_ptr<Playback> Lock() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Playback> _playback;
};

class TweenEnd final : public Wait {
public:
    explicit TweenEnd(Tween tween) : _tween(std::move(tween)) {}
    bool await_ready() { return IsOver(); }
    bool IsOver() override { return _tween.HasEnded(); }

private:
    Tween _tween;
};

inline TweenEnd operator co_await(const Tween& tween) {
    return TweenEnd(tween);
}

/// A tween of one value: a float, int, `Vec2`, `Vec3`, `Quat` or `Color`.
template <class T>
class TweenOf : public Tween {
public:
    using Tween::Tween;

    /// Starts from `start` instead of the present value, and shows it at once. It comes first in a chain.
    Tween From(T start) const;
};

/// Tweens that play one after another, or side by side, as a single tween.
///
///     tween::NewSequence(hand).Append(move).Append(shrink).SetLoops(Tween::Forever);
///
/// A tween that is added, complete with its settings, belongs to the sequence and follows its clock.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    /// Starts together with the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Handler<> handler) const;
};

}  // namespace engine
