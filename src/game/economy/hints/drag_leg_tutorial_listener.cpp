/*
 * Keeps a stored count of finished merges and raises the tutorial event when the count reaches
 * `mergeCounter`. The count's key doubles as the mark that an earlier run has already counted,
 * which is checked once, on creation.
 */
#include "game/economy/hints/drag_leg_tutorial_listener.h"

#include "game/core/events/event_manager.h"
#include "game/economy/merging/mergeable_slot.h"

namespace game {

void DragLegTutorialListener::Describe(Type<DragLegTutorialListener>& type) {
    type.Field("onShowMergeTutorialEventID", &DragLegTutorialListener::onShowMergeTutorialEventID);
    type.Field("onHideTutorialEventID", &DragLegTutorialListener::onHideTutorialEventID);
    type.Field("targetDrag", &DragLegTutorialListener::targetDrag).Required();
    type.Field("saveKey", &DragLegTutorialListener::saveKey);
    type.Field("mergeCounter", &DragLegTutorialListener::mergeCounter);
}

void DragLegTutorialListener::OnCreate() {
    // The first counted merge creates this key, so a later instance stops here and never
    // registers.
    if (Stored().HasKey(saveKey)) return SetEnabled(false);
    EventManager::Instance()->RegisterForEvent<Ref<MergeableSlot>>(
        onHideTutorialEventID, {this, &DragLegTutorialListener::OnMergeFinished});
}

void DragLegTutorialListener::OnDestroy() {
    EventManager::UnRegisterForEvent<Ref<MergeableSlot>>(onHideTutorialEventID,
                                                         {this, &DragLegTutorialListener::OnMergeFinished});
}

void DragLegTutorialListener::OnMergeFinished(Ref<MergeableSlot> result) {
    if (!result) return;
    SetMergeCount(MergeCount() + 1);
    // Equality makes it fire once: with a counter of 2, the first merge returns here, the second
    // raises the event and the third returns again.
    if (MergeCount() != mergeCounter) return;
    EventManager::Instance()->RaiseEvent<OnBoardingTutorialSettings>(
        onShowMergeTutorialEventID,
        {{result->GetTransform(), targetDrag}, std::string(events::OnLegSentOnPlayer)});
}

}  // namespace game
