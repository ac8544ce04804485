/*
 * Plays a controller's states on a skeleton. Each frame `System` calls `Animate` on the enabled
 * animators, which takes at most one transition, tells the state behaviours, blends the clips into
 * a pose and sends the clip's events last. While a fade lasts, `_fadingOut` or a frozen pose is
 * blended with `_current`. Methods that need the controller call `Prepare` first, because
 * `_values` and the state numbers belong to the one last taken up in `_playing`. Playback time
 * counts in clip lengths, so 1.5 is halfway through the second round.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

constexpr int None = AnimatorController::None;

bool Holds(const AnimatorController::Condition& condition, float value) {
    switch (condition.comparison) {
        case '>': return value > condition.value;
        case '<': return value < condition.value;
        case '=': return value == condition.value;
        default: return value != condition.value;
    }
}

float LengthOf(const AnimatorController::Slot& slot) {
    return slot.clip ? slot.clip->Length() : 1;
}

}  // namespace

/// The enabled animators, in the order of their enabling.
class Animator::System {
public:
    static System& Current() {
        static RunLocal<System> system;
        return *system;
    }

    System() {
        Runtime::Current().OnPhase(Phase::Animators, [this] { AnimateAll(); });
    }

    std::vector<Ref<Animator>> animators;

private:
    void AnimateAll() {
        // Events may enable and disable animators meanwhile.
        _thisFrame = animators;
        for (const Ref<Animator> animator : _thisFrame) {
            if (animator->IsActiveAndEnabled()) Guarded(animator, [&] { animator->Animate(); });
        }
    }

    std::vector<Ref<Animator>> _thisFrame;
};

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller).Main();
    type.Field("speed", &Animator::speed);
    type.Field("applyRootMotion", &Animator::applyRootMotion);
    type.Field("unscaledTime", &Animator::unscaledTime);
    type.Method("Play", &Animator::Play);
    type.Method("SetTrigger", &Animator::SetTrigger);
    type.Method("ResetTrigger", &Animator::ResetTrigger);
    type.Method("Rebind", &Animator::Rebind);
}

void Animator::OnEnable() {
    System::Current().animators.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(System::Current().animators, Ref(this));
}

void Animator::SetController(Ref<AnimatorController> value) {
    controller = value;
    _playing = value.Get();
    _values.clear();
    if (_playing) {
        for (const auto& parameter : _playing->Parameters()) _values.push_back(parameter.initial);
    }
    // The number belongs to the former controller, whose states must not be looked up in the new
    // one, so no `OnStateExit` follows.
    _stateTold = None;
    Enter(0, 0);
    Rebind();
}

bool Animator::Prepare() {
    if (_playing != controller.Get()) SetController(controller);
    return _playing != nullptr;
}

void Animator::Rebind() {
    _skeleton.Bind(GetObject(), _playing ? _playing->Bones() : std::span<const AnimatorController::Bone>());
}

Ref<Transform> Animator::Bone(std::string_view name) const {
    const Ref<SceneObject> bone = GetObject().FindDescendant(name);
    return bone ? &bone->GetTransform() : nullptr;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const int index = Prepare() ? _playing->FindParameter(parameter) : None;
    if (index != None && std::isfinite(value)) _values[index] = value;
}

// Covers the same share of the remaining way for the same time, however it is cut into frames.
// With `deltaTime` equal to `dampTime` that is about 63%, so 0 on the way to 10 becomes 6.3.
void Animator::SetFloat(std::string_view parameter, float value, float dampTime, float deltaTime) {
    SetFloat(parameter,
             Lerp(GetFloat(parameter), value, dampTime > 0 ? 1 - std::exp(-deltaTime / dampTime) : 1));
}

float Animator::GetFloat(std::string_view parameter) {
    const int index = Prepare() ? _playing->FindParameter(parameter) : None;
    return index == None ? 0 : _values[index];
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const int index = Prepare() ? _playing->FindState(state) : None;
    if (index == None)
        throw std::invalid_argument(fmt::format("{} has no animation state '{}'", Path(), state));
    Enter(index, seconds);
}

std::string_view Animator::CurrentState() {
    return Prepare() ? std::string_view(_playing->States()[_current.state].name) : std::string_view();
}

void Animator::Animate() {
    if (!Prepare()) return;
    TakeTransition();
    // The flag is cleared before the calls, so a state that a behaviour enters sets it anew and is
    // told in the next frame. A behaviour may also change the controller, hence the second
    // `Prepare`.
    if (std::exchange(_justEntered, false)) TellBehaviours();
    if (!Prepare()) return;

    const float seconds = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(speed, 0.0f);
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    // Falls smoothly from 1 to 0: with 0.1 left of a fade of 0.4, the outgoing share is 0.16 and
    // the current state has 0.84.
    const float outgoing = IsFading() ? glm::smoothstep(0.0f, _fadeLength, _fadeLeft) : 0;
    _rootVelocity = Vec3(0);
    _skeleton.BeginPose();
    Advance(_current, seconds, 1 - outgoing);
    if (IsFading() && _fadingOut) Advance(*_fadingOut, seconds, outgoing);
    if (IsFading() && !_fadingOut) _skeleton.AddFrozen(outgoing);
    _skeleton.ApplyPose();

    if (applyRootMotion) GetTransform().Translate(RootVelocity() * seconds);
    SendEvents();
}

// The first transition that applies wins. Only its own triggers are used up; others stay set for a
// later frame.
void Animator::TakeTransition() {
    for (const AnimatorController::Transition& transition : _playing->Transitions()) {
        if (!Applies(transition)) continue;
        for (const auto& condition : transition.conditions) {
            if (_playing->Parameters()[condition.parameter].isTrigger) _values[condition.parameter] = 0;
        }
        return Enter(transition.to, transition.fade);
    }
}

bool Animator::Applies(const AnimatorController::Transition& transition) const {
    if (transition.from != None && transition.from != _current.state) return false;
    bool usesTrigger = false;
    for (const auto& condition : transition.conditions) {
        if (!Holds(condition, _values[condition.parameter])) return false;
        usesTrigger |= _playing->Parameters()[condition.parameter].isTrigger;
    }
    // Without a trigger to use up, a transition from any state into the current one would restart
    // it on each frame that its conditions hold.
    if (transition.from == None && transition.to == _current.state && !usesTrigger) return false;
    return !transition.exit || HasPassed(*transition.exit);
}

// A loop passes an exit up to 1 once a round, in the frame that crosses it: for 0.75, going from
// 1.7 to 1.8 passes, and from 1.8 to 1.9 does not. Other clips, and exits beyond 1, stay passed
// once reached.
bool Animator::HasPassed(float exit) const {
    const AnimationClip* clip = MixOf(_current).Weightier();
    if (_current.time < exit) return false;
    if (!clip || !clip->Loops() || exit > 1) return true;
    return std::floor(_current.time - exit) > std::floor(_current.timeBefore - exit);
}

void Animator::Enter(int state, float fade) {
    // Asked before the fade is set anew. A state entered in the middle of a fade blends from the
    // frozen pose, so there are never more than two sides to mix; otherwise the old state plays on
    // while it fades.
    if (IsFading()) _skeleton.Freeze();
    _fadingOut = IsFading() ? std::nullopt : std::optional(_current);
    _fadeLength = _fadeLeft = fade;
    _current = {state};
    _justEntered = true;
}

void Animator::TellBehaviours() {
    const std::span<const AnimatorController::State> states = _playing->States();
    const AnimatorController::State& entered = states[_current.state];
    // `_stateTold` is the last state announced, not the last entered: if several are entered
    // between two frames, only the final one is told.
    if (const int left = std::exchange(_stateTold, _current.state); left != None) {
        for (const auto& behaviour : states[left].behaviours)
            behaviour->OnStateExit(*this, states[left].name);
    }
    for (const auto& behaviour : entered.behaviours) behaviour->OnStateEnter(*this, entered.name);
}

// Finds the two neighbouring clips around the parameter's value, which needs `at` to rise along
// the list. With clips at 0, 2 and 6, a value of 3 gives the second and third, the latter weighing
// 0.25. At or below the first, both are the same clip.
Animator::Mix Animator::MixOf(const Playback& playback) const {
    const AnimatorController::State& state = _playing->States()[playback.state];
    const float value = state.blendParameter == None ? 0 : _values[state.blendParameter];
    std::size_t above = 0;
    while (above + 1 < state.clips.size() && state.clips[above].at < value) ++above;
    const auto& first = state.clips[above == 0 ? 0 : above - 1];
    const auto& second = state.clips[above];
    return {&_playing->Slots()[first.slot], &_playing->Slots()[second.slot],
            InverseLerp(first.at, second.at, value)};
}

void Animator::Advance(Playback& playback, float seconds, float weight) {
    const AnimatorController::State& state = _playing->States()[playback.state];
    const Mix mix = MixOf(playback);
    const float pace =
        std::max(state.speed * (state.speedParameter == None ? 1 : _values[state.speedParameter]), 0.0f);
    // The first advance leaves `timeBefore` at its initial value. Were it set to 0 here,
    // `SendEvents` would pass over an event at 0.
    if (std::exchange(playback.hasAdvanced, true)) playback.timeBefore = playback.time;
    // Both clips share one time, so their rounds stay in step: clips of 1 and 2 seconds mixed
    // evenly take 1.5 seconds a round.
    playback.time += seconds * pace / Lerp(LengthOf(*mix.first), LengthOf(*mix.second), mix.secondWeight);

    const auto add = [&](const AnimatorController::Slot& slot, float share) {
        const bool loops = slot.clip && slot.clip->Loops();
        const double time = loops ? playback.time - std::floor(playback.time) : std::min(playback.time, 1.0);
        _skeleton.AddClip(slot, static_cast<float>(time), weight * share);
        if (slot.clip && (loops || time < 1))
            _rootVelocity += slot.clip->RootVelocity() * pace * weight * share;
    };
    add(*mix.first, 1 - mix.secondWeight);
    add(*mix.second, mix.secondWeight);
}

void Animator::SendEvents() {
    const AnimationClip* clip = MixOf(_current).Weightier();
    if (!clip || clip->Events().empty()) return;

    const Playback played = _current;
    const int firstCycle = clip->Loops() ? std::max(FloorToInt(played.timeBefore), 0) : 0;
    const int lastCycle = clip->Loops() ? FloorToInt(played.time) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationClip::Event& event : clip->Events()) {
            // An event is due after `timeBefore` and up to `time`, so none is sent twice. In a
            // loop going from 0.95 to 1.15, an event at 0.1 is skipped in round 0 and sent in
            // round 1, as 1.1.
            const double time = cycle + static_cast<double>(event.at);
            if (time <= played.timeBefore || time > played.time) continue;
            Guarded(this, [&] { GetObject().TrySendMessage(event.send); });
            if (!_current.hasAdvanced) return;  // The receiver started another state.
        }
    }
}

}  // namespace engine
