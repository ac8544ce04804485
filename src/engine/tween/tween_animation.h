#pragma once

#include <optional>

#include "engine/events/designer_event.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace engine {

/// A tween that content sets up, and that code or a designer event can play again and again.
///
///     tween: {kind: Scale, from: 0, duration: 0.3, ease: OutBack, autoPlay: false}
///
/// Where `from` or `to` is left out, the target's own value stands in. `from` shows from the component's
/// creation on, so what is to pop in stays hidden until it does.
class TweenAnimation final : public Component {
public:
    enum class Kind {
        Scale,
        Move,          ///< The local position.
        AnchoredMove,  ///< The anchored position on a canvas.
        Rotate,        ///< The local angles, whole turns included.
        Fade,          ///< The alpha of a canvas group, or else of an image or a text.
        Color,         ///< Of an image or a text.
        // For these, `to` is how far they swing.
        PunchScale,
        PunchPosition,
        PunchRotation,
        Shake,
    };

    /// A number for every axis, a list of numbers, or a colour.
    struct Amount {
        Amount() : value(0) {}
        void ReadContent(const Node& node, Loader& loader);

        Vec4 value;
    };

    static void Describe(Type<TweenAnimation>& type);

    /// Plays from the start. `co_await animation->Restart()` waits for the end.
    Tween Restart();
    void Play();
    void Pause();
    /// Back to the start value, and stops there.
    void Rewind();
    void Complete();
    void Kill();
    void SetUnscaled(bool value);

    /// The tween, which can be awaited. A new one is made, at rest, when the last was killed.
    Tween GetTween();
    SceneObject& Target() const { return target ? *target : GetObject(); }
    float Duration() const { return duration; }

    DesignerEvent<> onComplete;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Tween MakeTween();
    template <class Part, class Get, class Set>
    Tween Between(Part& part, Get get, Set set);

    Kind kind = Kind::Scale;
    Ref<SceneObject> target;
    std::optional<Amount> from;
    std::optional<Amount> to;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// `from` and `to` are added to the target's own value.
    bool relative = false;
    bool unscaled = false;
    /// Restarts whenever the component is enabled.
    bool autoPlay = true;
    /// Each restart reads the target's own value afresh: for pooled objects that are placed anew.
    bool fromHere = false;
    int vibrato = 10;
    float elasticity = 1;

    Tween _tween;
    std::optional<Vec4> _ownValue;
};

}  // namespace engine
