/*
 * Runs a node of the list map as a toggle whose going on counts as choosing the track. Both a tap
 * and Select end in the toggle's value event, which OnCreate ties to LoadRace, and that announces
 * the track if it is open. The looks and the toggle's readiness come from the track; a placeholder
 * gets the locked look and a label.
 */
#include "game/meta/map/saga_map_button_ui.h"

#include "engine/text/format.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

using Extensions::TrySetActive;

void SagaMapButtonUI::Describe(Type<SagaMapButtonUI>& type) {
    type.Base<SagaMapNode>();
    type.Field("legLevelText", &SagaMapButtonUI::legLevelText).Required();
    type.Field("completedVisual", &SagaMapButtonUI::completedVisual);
    type.Field("button", &SagaMapButtonUI::button).Required();
    type.Method("Select", &SagaMapButtonUI::Select);
    type.Method("UpdateState", &SagaMapButtonUI::UpdateState);
}

void SagaMapButtonUI::OnCreate() {
    SagaMapNode::OnCreate();
    button->onValueChanged.AddListener({this, &SagaMapButtonUI::LoadRace});
}

void SagaMapButtonUI::SetTrack(const game::TrackData& track, int raceNumber) {
    TakeTrack(track, raceNumber, raceNumber == 1);
    const bool locked = track.Locked();
    const bool boss = !locked && track.IsBossRace();
    legLevelText->SetText(LegLabel(track.EntryLegLevel));
    TrySetActive(activeVisual, !locked);
    TrySetActive(inactiveVisual, locked);
    TrySetActive(bossVisual, boss);
    TrySetActive(completedVisual, track.Completed());
    // The number gives way to the boss or completed visual; a locked boss keeps it, as `boss` is
    // false while locked.
    raceNumberText->GetObject().SetActive(!track.Completed() && !boss);
    button->SetInteractable(!locked && track.PreviousRaceCompleted());
}

void SagaMapButtonUI::LoadRace(bool isOn) const {
    // The toggle reports going off as well, and that is no choice.
    if (isOn && IsOpenTrack()) AnnounceChoice();
}

void SagaMapButtonUI::Select() const {
    // The silent switch and one explicit event give one announcement, whether the toggle was on or
    // off.
    button->SetIsOnWithoutNotify(true);
    button->onValueChanged.Invoke(true);
}

void SagaMapButtonUI::SetAsLocked() const {
    button->SetInteractable(false);
    ShowLockedLook();
    TrySetActive(completedVisual, false);
}

void SagaMapButtonUI::FakeLocked(std::string_view legLevel) const {
    SetAsLocked();
    legLevelText->SetText(legLevel);
    Enable(false);
}

void SagaMapButtonUI::UpdateState() const {
    if (TrackData() && TrackData()->Completed()) TrySetActive(tutorialArrow, false);
}

std::string SagaMapButtonUI::LegLabel(int level) {
    return Format(Localized("Leg {0}"), level);
}

}  // namespace game
