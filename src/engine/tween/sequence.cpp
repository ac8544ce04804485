/*
 * Plays several playbacks on one time line. Append, Join and AppendInterval lay out the starts and
 * lengthen the sequence, which is itself a Playback, so delay, loops and Seek work as for a single
 * tween. Its Show turns progress back into seconds and moves each entry to its own local time,
 * forwards in order and backwards in reverse.
 */
#include <stdexcept>

#include "engine/tween/playback.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

/// Takes no time and changes nothing: a place in a sequence to hang a callback on.
class Mark final : public Playback {
public:
    // Without a duration it finishes at the first Seek that reaches it, and that calls its
    // onComplete.
    explicit Mark(Ref<Object> owner) : Playback(owner, 0) {}

private:
    void Show(float) override {}
};

class SequencePlayback final : public Playback {
public:
    // Linear, so that the entries receive plain time and apply their own easing.
    explicit SequencePlayback(Ref<Object> owner) : Playback(owner, 0) { ease = Ease::Linear; }

    void Add(std::shared_ptr<Playback> playback, bool join) {
        // Append starts at the current end, and Join shares the last start. Appending 2 s and
        // joining 3 s puts both at 0 and the next Append at 3.
        if (!join) _lastStart = duration;
        if (!playback) return;
        if (playback->loops < 0 || playback->nested || playback.get() == this) {
            throw std::logic_error("A sequence cannot hold an endless tween, or one that is in a sequence");
        }
        playback->nested = true;
        // The total is read here once, so a delay or loops set on the tween later do not lengthen
        // the sequence.
        duration = std::max(duration, _lastStart + static_cast<float>(playback->TotalTime()));
        _entries.push_back({_lastStart, std::move(playback)});
    }

private:
    struct Entry {
        float start;
        std::shared_ptr<Playback> playback;
    };

    void Show(float progress) override {
        const float time = Clamp01(progress) * duration;
        if (time < std::exchange(_shown, time)) return GoBack(time);
        const unsigned revision = Revision();
        // An entry's callback may add entries, or move or end this sequence, so the size, the
        // revision and the owner are checked anew each time.
        for (std::size_t i = 0; i < _entries.size() && revision == Revision() && owner; ++i) {
            Playback& playback = *_entries[i].playback;
            // Finished entries are passed over, or they would write their end value over what
            // later ones show.
            if (time < _entries[i].start || !playback.IsAlive() || playback.state == State::Finished)
                continue;
            // At the end, rounding in the float start times must not leave an entry just short of
            // finishing.
            if (progress >= 1) {
                playback.Complete();
            } else {
                playback.Seek(time - _entries[i].start);
            }
        }
    }

    /// Last to first, so that where two tweens change one value, the earlier one has the last word.
    void GoBack(float time) {
        for (std::size_t i = _entries.size(); i-- > 0;) {
            Playback& playback = *_entries[i].playback;
            const float local = time - _entries[i].start;
            if (!playback.IsAlive()) continue;
            // Entries not yet reached go back to Playing, ready for the next pass. Those that
            // ended before `time` are left alone: going back to 3, an entry from 0 to 2 keeps its
            // end value.
            if (local <= 0) {
                playback.Rewind(State::Playing);
            } else if (local < playback.TotalTime()) {
                playback.Seek(local);
            }
        }
    }

    void ShowStart() override {
        _shown = 0;
        GoBack(0);
    }

    void EndLoop(bool backwards) override {
        const unsigned revision = Revision();
        // Completes what a long frame would have skipped, callbacks included. A yoyo then stays at
        // the end, from where its next loop runs back.
        if (!backwards) Show(1);
        if (revision == Revision() && (backwards || loopType == LoopType::Restart)) ShowStart();
    }

    std::vector<Entry> _entries;
    float _lastStart = 0;
    float _shown = 0;
};

}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
    // Relies on a Sequence referring to a SequencePlayback, as NewSequence makes it. If that is
    // gone, the call does nothing.
    if (const auto self = Lock()) static_cast<SequencePlayback&>(*self).Add(tween.Lock(), false);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto self = Lock()) static_cast<SequencePlayback&>(*self).Add(tween.Lock(), true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // Leaves `_lastStart` alone, so a Join after an interval still starts with the last appended
    // tween.
    if (const auto self = Lock()) self->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::AppendCallback(Handler<> handler) const {
    // The mark has the handler's owner, so once that is gone IsAlive is false and the callback is
    // skipped.
    const auto mark = std::make_shared<Mark>(handler.GetOwner());
    return Append(Tween(mark).OnComplete(std::move(handler)));
}

Sequence tween::NewSequence(Ref<Object> owner) {
    return Sequence(TweenSystem::Current().Add(std::make_shared<SequencePlayback>(owner)));
}

}  // namespace engine
