#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "engine/math/curve.h"
#include "game/game.h"

namespace game {

/// A bomb to defuse: it draws a random order of its coloured buttons and cables, and the player must
/// press or cut them in that order. A right input moves on to the next step, a wrong one sets the bomb
/// off, and the last step defuses it. The scene wires the parts to `ValidateSequence` and the events to
/// the view.
class BombSequence final : public Component {
public:
    enum class Sequence {
        BlueButton,
        GreenButton,
        OrangeButton,
        RedButton,
        GreenCable,
        RedCable,
        VioletCable
    };

    /// One part of the bomb, and how it is shown while it is the one to enter.
    struct BombSequenceStep {
        static void Describe(Type<BombSequenceStep>& type);

        Sequence sequence = Sequence::BlueButton;
        Sprite sprite;
        Color color;
        Vec3 rotation{0};  ///< The bomb's local Euler angles, in degrees, while this step is current.
        /// The part on the bomb model; the hint flashes its material's outline.
        Ref<Transform> transform;
    };
    using BombSequenceStepEvent = DesignerEvent<BombSequenceStep>;
    using IntEvent = DesignerEvent<int>;

    static void Describe(Type<BombSequence>& type);

    /// The drawn steps still to enter, the current one first.
    const std::vector<BombSequenceStep>& BombSequenceSteps() const { return _bombSequenceSteps; }
    /// Inputs count only while the bomb is active. Activating it hints the current step.
    bool Active() const { return _active; }
    void SetActive(bool active);

    /// Shuffles the candidates and takes the first `sequencesQty` of them.
    void UpdateBombSequenceSteps();
    void ValidateSequence(Sequence input);
    /// Turns the bomb to the current step's part and flashes that part's outline.
    void ApplySequenceEffect();

    int sequencesQty = 5;
    std::vector<BombSequenceStep> bombSequenceSteps;
    DesignerEvent<> OnBombExplode;
    DesignerEvent<> OnRightSequence;
    BombSequenceStepEvent OnCurrentStepChanged;
    DesignerEvent<> OnBombDiffused;
    /// Carries the number of steps drawn.
    IntEvent OnBombSequenceCreated;
    Ref<Transform> bombTransform;
    Curve hintingFlashAnimationCurve;
    float hintingWidth = 0.05f;  ///< Metres of outline.
    float duration = 2;          ///< Seconds.

private:
    static constexpr float TurnSeconds = 0.5f;

    void OnEnable() override { UpdateBombSequenceSteps(); }

    std::vector<BombSequenceStep> _bombSequenceSteps;
    bool _active = false;
};

}  // namespace game
