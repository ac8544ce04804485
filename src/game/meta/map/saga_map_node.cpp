/*
 * Holds the track, looks and one-time unlock that both kinds of map node share. An unlock has two
 * halves: Unlock marks the track and fires onUnlocked, and DoButtonUnlock later swaps the locked
 * look for the open one. Unlock can be called by the map's controller or come over the bus, to
 * which a node listens from its creation to its destruction.
 */
#include "game/meta/map/saga_map_node.h"

#include "game/core/widgets/widget_extensions.h"
#include "game/meta/map/map_events.h"

namespace game {
namespace {

constexpr float ArrowDelay = 0.8f;

}  // namespace

using Extensions::TrySetActive;

void SagaMapNode::Describe(Type<SagaMapNode>& type) {
    type.Field("activeVisual", &SagaMapNode::activeVisual);
    type.Field("inactiveVisual", &SagaMapNode::inactiveVisual);
    type.Field("bossVisual", &SagaMapNode::bossVisual);
    type.Field("raceNumberText", &SagaMapNode::raceNumberText).Required();
    type.Field("tutorialArrow", &SagaMapNode::tutorialArrow);
    type.Field("onButtonClicked", &SagaMapNode::onButtonClicked);
    type.Field("onUnlocked", &SagaMapNode::onUnlocked);
    type.Method("Unlock", &SagaMapNode::Unlock);
    type.Method("DoButtonUnlock", &SagaMapNode::DoButtonUnlock);
}

void SagaMapNode::OnCreate() {
    EventManager::Instance()->RegisterForEvent(events::SagaMapDoUnlockAnimations,
                                               {this, &SagaMapNode::Unlock});
}

void SagaMapNode::OnDestroy() {
    EventManager::UnRegisterForEvent(events::SagaMapDoUnlockAnimations, {this, &SagaMapNode::Unlock});
}

void SagaMapNode::TakeTrack(const game::TrackData& track, int raceNumber, bool deservesArrow) {
    // Only the address is kept, so the track must outlive the node's use of it.
    _track = &track;
    raceNumberText->SetText(std::to_string(raceNumber));
    // Kept beyond this call, because the locked look hides the arrow and DoButtonUnlock needs to
    // know whether to bring it back.
    _shouldShowArrowTutorial = deservesArrow && !track.Barred() && !track.Completed();
    TrySetActive(tutorialArrow, _shouldShowArrowTutorial);
}

void SagaMapNode::ShowLockedLook() const {
    TrySetActive(inactiveVisual, true);
    TrySetActive(activeVisual, false);
    TrySetActive(bossVisual, false);
    TrySetActive(tutorialArrow, false);
}

void SagaMapNode::AnnounceChoice() const {
    onButtonClicked.Invoke();
    EventManager::Instance()->RaiseEvent<TrackRef>(events::UpdateTrackDetailsSagaMapPopup, *_track);
}

void SagaMapNode::Unlock() {
    if (!IsOpenTrack() || _track->AlreadyUnlockedOnSagaMap()) return;
    // Marked before the animation starts, so a second call, say from the bus, returns above.
    _track->SetAlreadyUnlockedOnSagaMap(true);
    ShowLockedLook();
    onUnlocked.Invoke();
}

void SagaMapNode::DoButtonUnlock() {
    if (!_track) return;
    TrySetActive(inactiveVisual, false);
    TrySetActive(_track->IsBossRace() ? bossVisual : activeVisual, true);
    if (_shouldShowArrowTutorial) ShowArrowSoon().Start();
}

Task SagaMapNode::ShowArrowSoon() {
    // The open look is up for 0.8 seconds before the arrow joins it.
    co_await Seconds(ArrowDelay);
    TrySetActive(tutorialArrow, true);
}

}  // namespace game
