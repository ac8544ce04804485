/*
 * Keeps a tab locked or open to match the runner's leg level, and shows a tutorial arrow on it
 * once it is open. OnCreate fixes the level to reach, applies the lock and listens for leg
 * changes, each of which runs ApplyLock again. Whether the arrow is still due is a stored setting
 * named by ArrowKey, which ApplyLock or OnToggled sets to 0.
 */
#include "game/meta/tutorials/locked_tab.h"

#include "engine/text/format.h"
#include "game/core/events/event_manager.h"
#include "game/meta/sports/sports_so.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

void LockedTab::Describe(Type<LockedTab>& type) {
    type.Field("toggle", &LockedTab::toggle).Required();
    type.Field("tutorialArrow", &LockedTab::tutorialArrow).Required();
    type.Field("locked", &LockedTab::locked).Required();
    type.Field("lockedText", &LockedTab::lockedText).Required();
    type.Field("iconImage", &LockedTab::iconImage).Required();
    type.Field("lockedAlpha", &LockedTab::lockedAlpha);
    type.Method("ShowUnlockLevel", &LockedTab::ShowUnlockLevel);
}

void LockedTab::OnCreate() {
    // Must be read before ApplyLock, which compares the leg level with it.
    unlockLevel = UnlockLevel();
    ApplyLock();
    ShowUnlockLevel();
    EventManager::Instance()->RegisterForEvent<int>(events::OnChangeCharacterLegsLevel,
                                                    {this, &LockedTab::ApplyLock});
    toggle->onValueChanged.AddListener({this, &LockedTab::OnToggled});
}

void LockedTab::OnDestroy() {
    EventManager::UnRegisterForEvent<int>(events::OnChangeCharacterLegsLevel, {this, &LockedTab::ApplyLock});
    if (toggle) toggle->onValueChanged.RemoveListener({this, &LockedTab::OnToggled});
}

void LockedTab::OnToggled(bool on) {
    if (!on || !ArrowUntilTaken()) return;
    tutorialArrow->SetActive(false);
    Stored().SetInt(ArrowKey(), 0);
}

void LockedTab::ShowUnlockLevel() {
    lockedText->SetText(Format(Localized("LEVEL {0}"), unlockLevel));
}

void LockedTab::ApplyLock() {
    const bool open =
        OpenedAnyway() || SportsSO::Instance()->Item(SportsSO::RunnerID)->LegsData->Level() >= unlockLevel;
    toggle->SetInteractable(open);
    locked->SetActive(!open);
    iconImage->SetAlpha(open ? 1 : lockedAlpha);
    if (!open) return;
    OnOpen();
    // A setting that was never stored reads as 1, so the arrow shows the first time.
    tutorialArrow->SetActive(Stored().GetInt(ArrowKey(), 1) == 1);
    // The setting is spent at once while the arrow stays up; the next ApplyLock reads 0 and hides
    // it.
    if (!ArrowUntilTaken()) Stored().SetInt(ArrowKey(), 0);
}

}  // namespace game
