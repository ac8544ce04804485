/*
 * Keeps one stored flag per key and turns it into events: onShouldActivate when the lock is found
 * open, onJustUnlocked when a call opens it.
 */
#include "game/core/scene_helpers/number_id_checker_with_gid_key.h"

namespace game {

void NumberIDCheckerWithGidKey::Describe(Type<NumberIDCheckerWithGidKey>& type) {
    type.Field("checkCurrentLevel", &NumberIDCheckerWithGidKey::checkCurrentLevel);
    type.Field("savedStartKey", &NumberIDCheckerWithGidKey::savedStartKey);
    type.Field("guid", &NumberIDCheckerWithGidKey::guid).Required();
    type.Field("onShouldActivate", &NumberIDCheckerWithGidKey::onShouldActivate);
    type.Field("onJustUnlocked", &NumberIDCheckerWithGidKey::onJustUnlocked);
    type.Method("CheckForSameString", &NumberIDCheckerWithGidKey::CheckForSameString);
    type.Method("Unlock", &NumberIDCheckerWithGidKey::Unlock);
}

void NumberIDCheckerWithGidKey::OnCreate() {
    if (!IsUnlocked()) return;
    GetObject().SetActive(false);
    onShouldActivate.Invoke();
}

void NumberIDCheckerWithGidKey::CheckForSameString(int numberToCheck) {
    if (IsUnlocked()) {
        // An open lock no longer looks at the number: opened by a 5, it still answers a 2 with
        // this event.
        onShouldActivate.Invoke();
    } else if (numberToCheck >= checkCurrentLevel) {
        MarkJustUnlocked();
    }
}

void NumberIDCheckerWithGidKey::MarkJustUnlocked() {
    // Stored before the event, so that a listener that checks again finds the lock open and does
    // not unlock it a second time.
    SetIsUnlocked(true);
    onJustUnlocked.Invoke();
}

}  // namespace game
