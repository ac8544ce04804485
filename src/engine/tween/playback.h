#pragma once

#include <memory>

#include "engine/math/curve.h"
#include "engine/tween/tween.h"

namespace engine {

/// What a `Tween` refers to: a position in time, and the rules that turn it into a delay, loops and eased
/// progress. Subclasses say what that progress does.
///
/// Setters and callbacks may do anything, also to this playback. Whoever calls in holds a share of it, and
/// `Seek` stops as soon as it finds that somebody else has moved or ended it.
class Playback {
public:
    enum class State : std::uint8_t { Playing, Paused, Rewound, Finished, Killed };

    /// What most tweens do without, kept apart so that a frame touches less memory.
    struct Extras {
        Curve curve;
        std::vector<Handler<>> onUpdate;
        std::vector<Handler<>> onComplete;
    };

    Playback(Ref<Object> owner, float duration);
    virtual ~Playback() = default;

    bool IsAlive() const { return state != State::Killed && owner; }
    /// The delay and every loop; infinite for endless loops.
    double TotalTime();
    Extras& EnsureExtras();

    void Advance(float seconds) { Seek(_time + seconds); }
    /// Shows the moment `time`, counted from before the delay. Going back calls no callback.
    void Seek(double time);
    /// Back to the start values, and into the state `next`.
    void Rewind(State next);
    void Complete();
    void Kill();

    Ref<Object> owner;
    float duration;
    float delay = 0;
    float amplitude = DefaultEaseAmplitude;
    int loops = 1;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    State state = State::Playing;
    bool unscaled = false;
    bool relative = false;
    bool speedBased = false;
    bool autoKill = true;
    /// Its sequence moves it, not the frame.
    bool nested = false;

protected:
    /// Reads the start values: once, when the delay is first over.
    virtual void Begin() {}
    /// `progress` is eased, so it may overshoot 0..1.
    virtual void Show(float progress) = 0;
    virtual void ShowStart() { Show(0); }
    /// Between two loops, for those that must not skip the end of one.
    virtual void EndLoop(bool /*backwards*/) {}

    void EnsureBegun();
    /// Changes whenever the playback is moved or ended.
    unsigned Revision() const { return _revision; }

private:
    void Finish();

    bool _begun = false;
    unsigned _revision = 0;
    double _time = 0;
    std::int64_t _loop = 0;
    std::unique_ptr<Extras> _extras;
};

}  // namespace engine
