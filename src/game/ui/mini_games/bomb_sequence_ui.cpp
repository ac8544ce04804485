/*
 * Moves a cursor along a row of icons as the bomb's steps go by. SetSequence puts the cursor back
 * on the first icon, a step change paints the icon under it, and a completed step marks that icon
 * and moves the cursor on. A completion therefore has to arrive before the change to the next
 * step, or the next step's icon would be painted over the old one.
 */
#include "game/ui/mini_games/bomb_sequence_ui.h"

#include "engine/tween/tweens.h"

namespace game {

void BombSequenceUI::Describe(Type<BombSequenceUI>& type) {
    type.Field("sequenceImages", &BombSequenceUI::sequenceImages);
    type.Field("hiddenStepSprite", &BombSequenceUI::hiddenStepSprite);
    type.Field("completedStepSprite", &BombSequenceUI::completedStepSprite);
    type.Field("completedColor", &BombSequenceUI::completedColor);
    type.Field("useHiddenStepSprite", &BombSequenceUI::useHiddenStepSprite);
    type.Method("SetSequence", static_cast<void (BombSequenceUI::*)(int)>(&BombSequenceUI::SetSequence));
    type.Method("SetHiddenStepSprite", &BombSequenceUI::SetHiddenStepSprite);
    type.Method("SetUseHiddenStepSprite", &BombSequenceUI::SetUseHiddenStepSprite);
    type.Method("OnCurrentStepChanged", &BombSequenceUI::OnCurrentStepChanged);
    type.Method("OnCurrentStepCompleted", &BombSequenceUI::OnCurrentStepCompleted);
}

void BombSequenceUI::SetSequence(int qty) {
    for (int i = 0; i < static_cast<int>(sequenceImages.size()); ++i) {
        Image& image = *sequenceImages[i];
        // Switches the slot two levels up. With five icons and a `qty` of 3, slots 0 to 2 show and
        // 3 and 4 hide; a `qty` above five just shows all five.
        image.GetObject().Parent()->Parent()->SetActive(i < qty);
        if (useHiddenStepSprite) image.SetSprite(hiddenStepSprite);
        image.SetColor(Color::White());
    }
    _currentStepIndex = 0;
}

void BombSequenceUI::SetSequence(int qty, Sprite hidden, bool useHidden) {
    // The sprite and the flag go in first, because the call below reads both.
    SetHiddenStepSprite(std::move(hidden));
    SetUseHiddenStepSprite(useHidden);
    SetSequence(qty);
}

void BombSequenceUI::OnCurrentStepChanged(const BombSequence::BombSequenceStep& step) {
    Image& image = *sequenceImages.at(_currentStepIndex);
    image.SetSprite(step.sprite);
    image.SetColor(step.color);
}

void BombSequenceUI::OnCurrentStepCompleted() {
    Image& image = *sequenceImages.at(_currentStepIndex);
    image.SetSprite(completedStepSprite);
    image.SetColor(completedColor);
    tween::PunchScale(image.GetTransform(), Vec3(1), PunchSeconds, PunchVibrato, 1);
    ++_currentStepIndex;
}

}  // namespace game
