/*
 * Fills the track pop-up and runs its window. The content listens on the bus from its creation:
 * one event brings the chosen track, the other a leg view, which it keeps to picture the suggested
 * leg. Each new track rewrites the texts, images, reward, skulls and leg advice, then has the
 * panel laid out and the race button pointed at that track. The leg view has to arrive before a
 * track for that track's leg to be pictured.
 */
#include "game/meta/map/saga_map_popup_ui.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/text/format.h"
#include "engine/text/letter_case.h"
#include "game/core/numbers/string_extensions.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/economy/legs/legs_selector.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/leagues/leagues_names_database.h"
#include "game/meta/map/map_events.h"
#include "game/meta/sports/sports_so.h"
#include "game/race/data/race_data_so.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

using namespace Extensions;

void SagaMapPopUp::Describe(Type<SagaMapPopUp>& type) {
    type.Base<WindowBaseAnimated>();
    type.Field("onWindowOpened", &SagaMapPopUp::onWindowOpened);
}

void SagaMapPopUp::OpenEnded() {
    // The base finishes first, so listeners of onWindowOpened find its work done.
    WindowBaseAnimated::OpenEnded();
    onWindowOpened.Invoke();
}

void SagaMapPopupUI::Describe(Type<SagaMapPopupUI>& type) {
    type.Field("currentMedalImage", &SagaMapPopupUI::currentMedalImage).Required();
    type.Field("titleText", &SagaMapPopupUI::titleText).Required();
    type.Field("racePreviewImage", &SagaMapPopupUI::racePreviewImage).Required();
    type.Field("rewardText", &SagaMapPopupUI::rewardText).Required();
    type.Field("rewardIcon", &SagaMapPopupUI::rewardIcon);
    type.Field("cupsRewardText", &SagaMapPopupUI::cupsRewardText).Required();
    type.Field("locationText", &SagaMapPopupUI::locationText).Required();
    type.Field("suggestedLegLevelText", &SagaMapPopupUI::suggestedLegLevelText);
    type.Field("suggestedLegLevelImage", &SagaMapPopupUI::suggestedLegLevelImage);
    type.Field("cameraCaptureLeg", &SagaMapPopupUI::cameraCaptureLeg);
    type.Field("raceButton", &SagaMapPopupUI::raceButton).Required();
    type.Field("popupPanel", &SagaMapPopupUI::popupPanel).Required();
    type.Field("bossSkullsPanel", &SagaMapPopupUI::bossSkullsPanel).Required();
    type.Field("bossSkulls", &SagaMapPopupUI::bossSkulls);
    type.Field("legsSpawnPoint", &SagaMapPopupUI::legsSpawnPoint);
    type.Field("checkmarkSuggestedLeg", &SagaMapPopupUI::checkmarkSuggestedLeg);
    type.Field("warningSuggestedLeg", &SagaMapPopupUI::warningSuggestedLeg);
    type.Field("warningMessageSuggestedLeg", &SagaMapPopupUI::warningMessageSuggestedLeg);
}

// SagaMapController sends the leg view once, during its own creation, so registering any later
// could miss it.
void SagaMapPopupUI::OnCreate() {
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent<TrackRef>(events::UpdateTrackDetailsSagaMapPopup,
                                    {this, &SagaMapPopupUI::UpdateInfo});
    bus->RegisterForEvent<Ref<LegsSelector>>(events::UpdateLegsSagaMapPopup,
                                             {this, &SagaMapPopupUI::AddLegs});
}

void SagaMapPopupUI::OnDestroy() {
    EventManager::UnRegisterForEvent<TrackRef>(events::UpdateTrackDetailsSagaMapPopup,
                                               {this, &SagaMapPopupUI::UpdateInfo});
    EventManager::UnRegisterForEvent<Ref<LegsSelector>>(events::UpdateLegsSagaMapPopup,
                                                        {this, &SagaMapPopupUI::AddLegs});
}

void SagaMapPopupUI::UpdateInfo(const TrackData& track) {
    currentMedalImage->SetSprite(CurrentSport().RaceLocations->CurrentLocation().CurrentLeague().RibbonImage);
    titleText->SetText(ToUpper(Localized(track.Title)));
    racePreviewImage->SetSprite(track.PreviewSprite);
    locationText->SetText(Localized(track.LocationName));
    ShowReward(track);
    ShowSkulls(track);
    ShowSuggestedLeg(track);
    // Comes after the texts and panels have changed, since their sizes decide the layout.
    RebuildLayout(popupPanel->GetObject());

    // The action holds a reference, so the track must stay alive for as long as the button can be
    // pressed.
    SetButtonAction(*raceButton, {this, [&track] { track.Load(); }});
    raceButton->SetInteractable(!track.Completed());
}

void SagaMapPopupUI::AddLegs(Ref<LegsSelector> legs) {
    // Without a stand the view is not kept, and the suggested leg gets no picture.
    if (!legsSpawnPoint) return;
    if (const SceneObject& stand = legsSpawnPoint->GetObject(); stand.ChildCount() > 0)
        stand.Child(0).Destroy();
    Transform& view = legs->GetTransform();
    view.SetParent(legsSpawnPoint, false);
    view.SetLocalPosition(Vec3(0));
    view.SetLocalRotation(NoRotation);
    // Cameras choose what they draw by layer, so the whole view takes the stand's.
    view.GetObject().SetLayerOfTree(legsSpawnPoint->GetObject().GetLayer());
    _legsSelector = legs;
}

void SagaMapPopupUI::ShowReward(const TrackData& track) const {
    const RaceDataSO& races = *RaceDataSO::Instance();
    std::string currency;
    // GetReward also fills `currency`, so it has to run before the icon is looked up.
    rewardText->SetText(StringExtensions::FormatNumber(races.GetReward(track, 1, currency)));
    TrySetSprite(rewardIcon, CurrencyController::Instance()->GetCurrency(currency)->Icon);
    cupsRewardText->SetText(std::to_string(races.PositionsPoints.at(0)));
}

void SagaMapPopupUI::ShowSkulls(const TrackData& track) const {
    bossSkullsPanel->SetActive(track.IsBossRace());
    // A difficulty of 2 shows the first two skulls; one above the number of skulls shows them all.
    for (int i = 0; i < std::ssize(bossSkulls); ++i)
        bossSkulls[i]->GetObject().SetActive(i < track.BossSkullsDifficultyQty);
}

void SagaMapPopupUI::ShowSuggestedLeg(const TrackData& track) const {
    const LegsSO& legs = *CurrentSport().LegsData;
    // Equal levels pass: legs at 15 get the checkmark on a level 15 track, legs at 14 the warning.
    const bool tooSlow = legs.Level() < track.EntryLegLevel;
    TrySetActive(checkmarkSuggestedLeg, !tooSlow);
    TrySetActive(warningSuggestedLeg, tooSlow);
    TrySetActive(warningMessageSuggestedLeg, tooSlow);
    TrySetText(suggestedLegLevelText, Format(Localized("LEVEL {0}"), track.EntryLegLevel));

    // The level is capped at the number of legs for the picture only: with 30 legs and a track
    // asking for 40, level 30 is looked up while the text still says 40.
    const MergeData* leg = legs.GetByLevel(std::min(track.EntryLegLevel, legs.Count()));
    // The text and marks are done by now, so an unset reference costs only the picture.
    if (!leg || !_legsSelector || !cameraCaptureLeg || !suggestedLegLevelImage) return;
    _legsSelector->Show(*leg);
    suggestedLegLevelImage->SetRenderTexture(cameraCaptureLeg->RenderTexture());
}

}  // namespace game
