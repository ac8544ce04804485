/*
 * Turns a moment in time into a loop and an eased progress, which Seek passes to the subclass
 * through Show. Advance and Complete go through Seek; Rewind and Kill set the state directly. Each
 * of these changes `_revision`, and Seek compares it after calling out, so that an outer call does
 * not overwrite what a handler has done.
 */
#include "engine/tween/playback.h"

#include <limits>

namespace engine {
namespace {

/// Sixty frames of 1/60 s must end a tween of one second, whichever way their sum rounds.
constexpr double TimeTolerance = 1e-5;

/// By index and by copy, since a handler may add to the list.
void Notify(const std::vector<Handler<>>& handlers) {
    // The count is read once, so a handler added during the round waits for the next one.
    for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
        const Handler<> handler = handlers[i];  // NOLINT(performance-unnecessary-copy-initialization)
        handler();
    }
}

}  // namespace

Playback::Playback(Ref<Object> owner, float duration) : owner(owner), duration(duration > 0 ? duration : 0) {}

double Playback::TotalTime() {
    if (speedBased) EnsureBegun();
    return loops < 0 ? std::numeric_limits<double>::infinity()
                     : delay + static_cast<double>(duration) * loops;
}

Playback::Extras& Playback::EnsureExtras() {
    if (!_extras) _extras = std::make_unique<Extras>();
    return *_extras;
}

void Playback::EnsureBegun() {
    // The flag is set before Begin runs, so a call that comes back here does not begin twice.
    if (!std::exchange(_begun, true)) Begin();
}

void Playback::Seek(double time) {
    const unsigned revision = ++_revision;
    const bool forwards = time >= _time;
    _time = time;
    // Nothing shows during the delay, except when a begun playback goes back into it: then its
    // start has to be shown again.
    if (time < delay && (forwards || !_begun)) return;
    EnsureBegun();

    const double played = std::max(0.0, time - delay);
    const bool finished =
        forwards && loops >= 0 && played + TimeTolerance >= static_cast<double>(duration) * loops;
    std::int64_t loop = 0;
    // Stands for a playback without duration, and for the end of a finished one.
    float share = forwards ? 1 : 0;
    if (finished) {
        loop = loops - 1;
    } else if (duration > 0) {
        // Nearly always it is still the same loop, which saves a slow division.
        loop = _loop;
        share = static_cast<float>(played - static_cast<double>(duration) * loop) / duration;
        if (share < 0 || share >= 1) [[unlikely]] {
            // With a duration of 2 and 5 seconds played, the position is 2.5: loop 2, half done.
            // The limit of 1e18 keeps an endless loop number within int64.
            const double position = played / duration;
            loop = static_cast<std::int64_t>(std::min(position, loops < 0 ? 1e18 : loops - 1.0));
            share = static_cast<float>(position - loop);
        }
    }

    const auto runsBack = [this](std::int64_t index) { return loopType == LoopType::Yoyo && index % 2 == 1; };
    // Runs once per call, for the loop that was left, even if several were passed.
    if (const auto previous = std::exchange(_loop, loop); previous < loop) {
        EndLoop(runsBack(previous));
        if (revision != _revision) return;
    }
    if (runsBack(loop)) share = 1 - share;
    // A curve with keys replaces the ease, and is stretched so that its last key falls on the end
    // of the loop.
    const bool curved = _extras && !_extras->curve.Keys().empty();
    Show(curved ? _extras->curve.Evaluate(share * _extras->curve.Keys().back().time)
                : Eased(ease, share, amplitude));

    if (revision != _revision) return;
    if (!forwards && state == State::Finished) state = State::Playing;
    if (_extras) Notify(_extras->onUpdate);
    if (finished && revision == _revision) Finish();
}

void Playback::Finish() {
    // A nested playback stays alive, since its sequence may go back and play it again. The state
    // is set before the handlers run, so one that restarts the playback has the last word.
    state = autoKill && !nested ? State::Killed : State::Finished;
    if (_extras) Notify(_extras->onComplete);
}

void Playback::Rewind(State next) {
    ++_revision;
    state = next;
    _time = 0;
    _loop = 0;
    // Before Begin there are no start values to show.
    if (_begun) ShowStart();
}

void Playback::Complete() {
    // The larger of the two times keeps the move forwards, without which Seek would not finish.
    if (loops >= 0 && state != State::Finished) Seek(std::max(_time, TotalTime()));
}

void Playback::Kill() {
    ++_revision;
    state = State::Killed;
}

}  // namespace engine
