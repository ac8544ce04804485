#pragma once

#include "engine/canvas/widgets.h"
#include "game/ui/mini_games/bomb_sequence.h"

namespace game {

/// The bomb's steps as a row of icons: hidden until a step is current, then its part's icon, then a
/// completed mark. Each icon sits two levels below the slot that holds it.
class BombSequenceUI final : public Component {
public:
    static void Describe(Type<BombSequenceUI>& type);

    /// Shows the first `qty` slots, all hidden, and starts again at the first.
    void SetSequence(int qty);
    void SetSequence(int qty, Sprite hidden, bool useHidden);
    void SetHiddenStepSprite(Sprite sprite) { hiddenStepSprite = std::move(sprite); }
    void SetUseHiddenStepSprite(bool use) { useHiddenStepSprite = use; }

    void OnCurrentStepChanged(const BombSequence::BombSequenceStep& step);
    void OnCurrentStepCompleted();

private:
    static constexpr float PunchSeconds = 0.5f;
    static constexpr int PunchVibrato = 8;

    std::vector<Ref<Image>> sequenceImages;
    Sprite hiddenStepSprite;
    Sprite completedStepSprite;
    Color completedColor = Color::White();
    bool useHiddenStepSprite = true;

    int _currentStepIndex = 0;
};

}  // namespace game
