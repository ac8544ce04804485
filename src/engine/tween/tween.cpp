/*
 * Turns calls on a handle into changes of the playback behind it. The handle holds only a weak
 * reference, so each call first goes through `Lock`, which yields null once the playback is gone
 * or no longer alive. Setters and play controls pass a small change to `With`, which applies or
 * skips it and returns a copy of the handle for chaining. The queries at the end read the locked
 * playback directly.
 */
#include "engine/tween/tween.h"

#include "engine/tween/playback.h"

namespace engine {
namespace {

using State = Playback::State;

}  // namespace

// A killed playback can stay in the system's list until the next sweep, so a pointer that still
// locks is not proof enough.
std::shared_ptr<Playback> Tween::Lock() const {
    auto playback = _playback.lock();
    return playback && playback->IsAlive() ? playback : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    // A callback may destroy whatever holds this handle.
    Tween self = *this;
    // The local pointer holds the playback for the whole change, even if a callback makes every
    // other holder let go.
    if (const auto playback = Lock()) change(*playback);
    return self;
}

Tween Tween::SetEase(Ease ease, float amplitude) const {
    return With([&](Playback& playback) {
        playback.ease = ease;
        playback.amplitude = amplitude;
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](Playback& playback) { playback.EnsureExtras().curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    // Written this way round, the test turns NaN into 0 along with negative delays.
    return With([&](Playback& playback) { playback.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Playback& playback) {
        // Zero becomes a single play. Negative counts, `Forever` among them, are stored as they
        // are.
        playback.loops = count == 0 ? 1 : count;
        playback.loopType = type;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](Playback& playback) { playback.unscaled = unscaled; });
}

Tween Tween::Relative(bool relative) const {
    return With([&](Playback& playback) { playback.relative = relative; });
}

Tween Tween::SpeedBased(bool speedBased) const {
    return With([&](Playback& playback) { playback.speedBased = speedBased; });
}

Tween Tween::KeepAlive() const {
    return With([](Playback& playback) { playback.autoKill = false; });
}

Tween Tween::OnUpdate(Handler<> handler) const {
    return With([&](Playback& playback) { playback.EnsureExtras().onUpdate.push_back(std::move(handler)); });
}

Tween Tween::OnComplete(Handler<> handler) const {
    return With(
        [&](Playback& playback) { playback.EnsureExtras().onComplete.push_back(std::move(handler)); });
}

void Tween::Play() const {
    With([](Playback& playback) {
        if (playback.state != State::Finished) playback.state = State::Playing;
    });
}

void Tween::Pause() const {
    With([](Playback& playback) {
        // A rewound tween must not become a paused one: `HasEnded` would turn false, and a
        // `co_await` on it would go on waiting.
        if (playback.state == State::Playing) playback.state = State::Paused;
    });
}

void Tween::Rewind() const {
    With([](Playback& playback) { playback.Rewind(State::Rewound); });
}

void Tween::Restart() const {
    With([](Playback& playback) { playback.Rewind(State::Playing); });
}

void Tween::Complete() const {
    With([](Playback& playback) { playback.Complete(); });
}

void Tween::Kill(bool complete) const {
    With([&](Playback& playback) {
        // Completing alone would leave a `KeepAlive` tween in place, so the kill follows in either
        // case.
        if (complete) playback.Complete();
        playback.Kill();
    });
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto playback = Lock();
    return playback && playback->state == State::Playing;
}

bool Tween::HasEnded() const {
    const auto playback = Lock();
    // A killed tween no longer locks and counts as ended, which releases whoever awaits it. A
    // paused one does not.
    return !playback || playback->state == State::Finished || playback->state == State::Rewound;
}

}  // namespace engine
