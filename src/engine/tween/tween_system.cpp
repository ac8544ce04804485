/*
 * Owns the playbacks and moves them on once a frame. `Add` stores a playback and gives out a weak
 * reference, so the list keeps a tween going without its handle. `Step` advances what is playing,
 * on scaled or unscaled time, and sweeps out what is over only after the whole pass. The free
 * functions find tweens by owner through `OwnedBy`, which returns separate handles, so callbacks
 * may change the list meanwhile.
 */
#include "engine/tween/tween_system.h"

#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

/// With thousands of tweens, a step mostly waits for memory.
constexpr std::size_t PrefetchDistance = 8;

RunLocal<TweenSystem> current;

bool IsPartOf(ObjectId part, const SceneObject& object) {
    return part == object.GetTransform().Id() ||
           std::ranges::any_of(object.Components(),
                               [&](const auto& component) { return component->Id() == part; });
}

}  // namespace

TweenSystem& TweenSystem::Current() {
    return *current;
}

TweenSystem::TweenSystem() {
    Runtime::Current().OnPhase(Phase::Tweens, [this] { Step(); });
}

std::weak_ptr<Playback> TweenSystem::Add(std::shared_ptr<Playback> playback) {
    return _playbacks.emplace_back(std::move(playback));
}

std::vector<Tween> TweenSystem::OwnedBy(const Object& owner) const {
    const auto* object = dynamic_cast<const SceneObject*>(&owner);
    std::vector<Tween> tweens;
    for (const auto& playback : _playbacks) {
        const ObjectId id = playback->owner.Id();
        // Nested playbacks are passed over because they are controlled through their sequence.
        if (!playback->nested && (id == owner.Id() || (object && IsPartOf(id, *object))))
            tweens.emplace_back(playback);
    }
    return tweens;
}

void TweenSystem::Step() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    // A nested playback leaves this list without being killed: its sequence advances it, and a
    // second advance here would run it too fast.
    const auto isOver = [](const Playback& playback) { return playback.nested || !playback.IsAlive(); };

    // By index, since callbacks add tweens. Those wait for the next frame.
    bool anyOver = false;
    for (std::size_t i = 0, count = _playbacks.size(); i < count; ++i) {
        // Refers to the playback itself and not to the list's pointer, which moves if a callback
        // adds a tween and the vector grows.
        Playback& playback = *_playbacks[i];
        // Near the end the index stays on the last entry: with 10 playbacks, both 1 and 5 fetch
        // number 9.
        __builtin_prefetch(_playbacks[std::min(i + PrefetchDistance, count - 1)].get());
        if (isOver(playback)) {
            anyOver = true;
        } else if (playback.state == Playback::State::Playing) {
            const float seconds = playback.unscaled ? unscaled : scaled;
            // A step that throws costs only its own tween; the others still get their turn.
            if (!Guarded(playback.owner, [&] { playback.Advance(seconds); })) playback.Kill();
            // If a callback kills a tween that was already passed, this may miss it, and the next
            // step finds it through `isOver`.
            anyOver |= playback.state == Playback::State::Killed;
        }
    }
    if (!anyOver) return;

    // The destructors of what they captured may start or kill tweens, so they run once the list is whole.
    std::vector<std::shared_ptr<Playback>> over;
    for (auto& playback : _playbacks) {
        if (isOver(*playback)) over.push_back(std::move(playback));
    }
    // The moved entries are null by now. Erasing them keeps the order of the rest, and `over`
    // releases its playbacks only on return.
    std::erase(_playbacks, nullptr);
}

Object& tween::RuntimeOwner() {
    // The system is itself an `Object` and does not belong to a scene, so it can stand in as the
    // owner.
    return *current;
}

void tween::Kill(const Object& owner, bool complete) {
    // Works on a snapshot: tweens that a completion handler starts for the same owner are not
    // killed.
    for (const Tween& tween : current->OwnedBy(owner)) tween.Kill(complete);
}

bool tween::IsTweening(const Object& owner) {
    return std::ranges::any_of(current->OwnedBy(owner), &Tween::IsPlaying);
}

}  // namespace engine
