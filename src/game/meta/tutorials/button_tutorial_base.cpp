/*
 * Drives a button tutorial from two stored values: a step counter, which ends the tutorial at its
 * threshold, and a flag saying that it was started but not finished. StartTutorial sets the flag,
 * and CompleteTutorial or the next OnStart clears it.
 */
#include "game/meta/tutorials/button_tutorial_base.h"

namespace game {

void SaveTutorialBase::Describe(Type<SaveTutorialBase>& type) {
    type.Field("savedStartKey", &SaveTutorialBase::savedStartKey);
    type.Field("guid", &SaveTutorialBase::guid);
    type.Field("thresholdInclusive", &SaveTutorialBase::thresholdInclusive);
    type.Property("IsUnlocked", &SaveTutorialBase::IsUnlocked, &SaveTutorialBase::SetIsUnlocked);
}

void SaveTutorialBase::SetIsUnlocked(bool value) {
    // The counter stops at the threshold: with 2 it goes 0, 1, 2 and then stays. False adds
    // nothing.
    if (!IsUnlocked()) Stored().SetInt(Key(), Stored().GetInt(Key()) + (value ? 1 : 0));
}

void ButtonTutorialBase::Describe(Type<ButtonTutorialBase>& type) {
    type.Base<SaveTutorialBase>();
    // The flag is stored under this key alone, without the guid, so tutorials with the same
    // tutorialKey share it.
    type.Field("tutorialKey", &ButtonTutorialBase::tutorialKey);
    type.Field("displayTutorial", &ButtonTutorialBase::displayTutorial);
    type.Field("disableTutorial", &ButtonTutorialBase::disableTutorial);
    type.Property("ShouldStartShowingTutorial", &ButtonTutorialBase::ShouldStartShowingTutorial,
                  &ButtonTutorialBase::SetShouldStartShowingTutorial);
    type.Method("StartTutorial", &ButtonTutorialBase::StartTutorial);
    type.Method("CompleteTutorial", &ButtonTutorialBase::CompleteTutorial);
}

void ButtonTutorialBase::OnStart() {
    // Goes on only if an earlier StartTutorial left its flag set. With a threshold of 2 that start
    // counted 1, and this showing counts the second and last step.
    if (IsUnlocked() || !ShouldStartShowingTutorial()) return;
    displayTutorial.Invoke();
    SetIsUnlocked(true);
    SetShouldStartShowingTutorial(false);
}

void ButtonTutorialBase::StartTutorial() {
    // A flag already set means a start is pending; a second one would count another step.
    if (IsUnlocked() || ShouldStartShowingTutorial()) return;
    SetShouldStartShowingTutorial(true);
    SetIsUnlocked(true);
    displayTutorial.Invoke();
}

void ButtonTutorialBase::CompleteTutorial() {
    // Whether the tutorial was started is not asked, so a press before StartTutorial also counts a
    // step.
    if (IsUnlocked()) return;
    SetIsUnlocked(true);
    SetShouldStartShowingTutorial(false);
    disableTutorial.Invoke();
}

}  // namespace game
