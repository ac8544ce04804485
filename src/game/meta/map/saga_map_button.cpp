/*
 * Draws one track on the world map and turns a tap on it into a choice. The track's state decides
 * which visuals show, and an open track is handed to the pop-up before its window opens. A
 * placeholder holds no track, which is what keeps it from loading and from taking taps.
 */
#include "game/meta/map/saga_map_button.h"

#include "game/core/widgets/widget_extensions.h"
#include "game/meta/map/saga_map_popup_ui.h"
#include "game/ui/windows/window_manager.h"

namespace game {
namespace {

// Race numbers start at 1, so only races 1 and 2 can have the arrow.
constexpr int LastRaceWithArrow = 2;

}  // namespace

using Extensions::TrySetActive;

void SagaMapButton::Describe(Type<SagaMapButton>& type) {
    type.Base<SagaMapNode>();
    type.Field("cupsCountText", &SagaMapButton::cupsCountText).Required();
    type.Field("medalSpriteRenderer", &SagaMapButton::medalSpriteRenderer).Required();
    type.Field("bossSpriteObject", &SagaMapButton::bossSpriteObject);
    type.Field("lockedSpriteObject", &SagaMapButton::lockedSpriteObject);
    type.Field("bossDefeatedSpriteObject", &SagaMapButton::bossDefeatedSpriteObject);
    type.Field("onShowMedal", &SagaMapButton::onShowMedal);
    type.Field("onHideMedal", &SagaMapButton::onHideMedal);
    type.Field("buttonCollider", &SagaMapButton::buttonCollider).Required();
    type.Method("LoadRace", &SagaMapButton::LoadRace);
    type.Method("ShowMedal", &SagaMapButton::ShowMedal);
    type.Method("HideMedal", &SagaMapButton::HideMedal);
}

void SagaMapButton::SetTrack(const game::TrackData& track, int raceNumber) {
    TakeTrack(track, raceNumber, raceNumber <= LastRaceWithArrow);
    const bool locked = track.Barred();
    const bool boss = track.IsBossRace();
    TrySetActive(activeVisual, !locked && !boss);
    // A barred boss shows its own sprite with the inactive look, without the lock; a barred
    // ordinary track shows the lock too.
    TrySetActive(lockedSpriteObject, locked && !boss);
    TrySetActive(inactiveVisual, locked);
    TrySetActive(bossVisual, !locked && boss);
    TrySetActive(bossSpriteObject, boss);
    TrySetActive(bossDefeatedSpriteObject, track.LastPosition() == 1);
    cupsCountText->SetText(track.CupsPointsStringWithTotal());
    medalSpriteRenderer->SetSprite(track.MedalSprite());
}

void SagaMapButton::LoadRace() const {
    if (!IsOpenTrack()) return;
    // The details go out first, so the window opens on this track and not on the one chosen
    // before.
    AnnounceChoice();
    WindowManager::Open<SagaMapPopUp>();
}

void SagaMapButton::FakeLocked() const {
    SetAsLocked();
    TrySetActive(bossSpriteObject, false);
    Enable(false);
}

}  // namespace game
