/*
 * Keeps the skate toggle locked until the runner's legs reach the level that the skate item asks
 * for. OnCreate reads that level once and applies the lock, and each change of the legs' level
 * applies it again. A stored flag limits the tutorial arrow to the first time the toggle is found
 * open.
 */
#include "game/meta/sports/skate_locked_controller.h"

#include "engine/text/format.h"
#include "game/core/events/event_manager.h"
#include "game/meta/sports/sports_so.h"
#include "game/ui/localization/localization_manager.h"

namespace game {
namespace {

constexpr std::string_view ArrowKey = "SkateUnlockTutorialArrowShouldShow";

}  // namespace

void SkateLockedController::Describe(Type<SkateLockedController>& type) {
    type.Field("toggle", &SkateLockedController::toggle).Required();
    type.Field("tutorialArrow", &SkateLockedController::tutorialArrow).Required();
    type.Field("locked", &SkateLockedController::locked).Required();
    type.Field("lockedText", &SkateLockedController::lockedText).Required();
    type.Field("iconImage", &SkateLockedController::iconImage).Required();
    type.Field("lockedAlpha", &SkateLockedController::lockedAlpha);
    type.Method("ShowUnlockLevel", &SkateLockedController::ShowUnlockLevel);
}

void SkateLockedController::OnCreate() {
    // Has to come first, since both calls below use the level.
    unlockLevel = SportsSO::Instance()->Item(SportsSO::SkateID)->UnlocksAfterLegLevel;
    ApplyLock();
    ShowUnlockLevel();
    EventManager::Instance()->RegisterForEvent<int>(events::OnChangeCharacterLegsLevel,
                                                    {this, &SkateLockedController::ApplyLock});
}

void SkateLockedController::OnDestroy() {
    EventManager::UnRegisterForEvent<int>(events::OnChangeCharacterLegsLevel,
                                          {this, &SkateLockedController::ApplyLock});
}

void SkateLockedController::ShowUnlockLevel() {
    lockedText->SetText(Format(Localized("LEVEL {0}"), unlockLevel));
}

void SkateLockedController::ApplyLock() {
    // Reads the level from the runner's item, not from the event's int. With an unlock level of 5,
    // level 4 stays locked and 5 opens.
    const bool open = SportsSO::Instance()->Item(SportsSO::RunnerID)->LegsData->Level() >= unlockLevel;
    toggle->SetInteractable(open);
    locked->SetActive(!open);
    iconImage->SetAlpha(open ? 1 : lockedAlpha);
    if (!open) return;
    tutorialArrow->SetActive(Stored().GetInt(ArrowKey, 1) == 1);
    // Reached only when open, so a locked check does not use up the arrow. The next check after
    // this one hides it.
    Stored().SetInt(ArrowKey, 0);
}

}  // namespace game
