/*
 * Raises the tutorial event with the leg transforms gathered so far, then stores a flag that turns
 * later calls into no-ops. The legs must be added before the call, since the flag is set whatever
 * the list holds.
 */
#include "game/economy/hints/merge_tutorial_listener.h"

#include "game/core/events/event_manager.h"
#include "game/economy/board/board_events.h"

namespace game {

void MergeTutorialListener::Describe(Type<MergeTutorialListener>& type) {
    type.Field("onShowMergeTutorialEventID", &MergeTutorialListener::onShowMergeTutorialEventID);
    type.Field("saveKey", &MergeTutorialListener::saveKey);
}

void MergeTutorialListener::ShowTutorial() {
    if (HasDisplayed()) return;
    EventManager::Instance()->RaiseEvent<OnBoardingTutorialSettings>(
        onShowMergeTutorialEventID, {_tinyList, std::string(events::OnMergeFinished)});
    SetHasDisplayed(true);
}

}  // namespace game
