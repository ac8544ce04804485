/*
 * Gives a draggable board leg its looks and decides what a drop means. Contacts record whether the
 * leg is over the runner's drop zone and whether it would be accepted, and show that by colour,
 * highlight and size. A drop then either sends the leg to the runner or falls through to the base
 * slot's handling. Merges and worn legs are reported through the event manager, which the
 * tutorials and other systems listen to.
 */
#include "game/economy/merging/mergeable_legs.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/surfaces/highlight.h"
#include "engine/tween/tweens.h"
#include "game/core/events/event_payloads.h"
#include "game/economy/board/board_events.h"
#include "game/economy/legs/legs_selector.h"
#include "game/economy/legs/player_legs_selector.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/runner/character.h"
#include "game/running/runner/player_speed_controller.h"

namespace game {
namespace {

// Length of the pointer ray; a surface farther away counts as no hit.
constexpr float DragReach = 100;

}  // namespace

void MergeableLegs::Describe(Type<MergeableLegs>& type) {
    type.Base<MergeableSlot>();
    type.Field("layerMask", &MergeableLegs::layerMask).Required();
    type.Field("dropZoneTag", &MergeableLegs::dropZoneTag).Required();
    type.Field("scaleUpDurationUp", &MergeableLegs::scaleUpDurationUp);
    type.Field("visibleModelTransform", &MergeableLegs::visibleModelTransform).Required();
    type.Field("easeType", &MergeableLegs::easeType);
    type.Field("scaleDownDuration", &MergeableLegs::scaleDownDuration);
    type.Field("easeTypeDown", &MergeableLegs::easeTypeDown);
    type.Field("scaleIncrement", &MergeableLegs::scaleIncrement);
    type.Field("legsSelector", &MergeableLegs::legsSelector).Required();
    type.Field("useColorOverrides", &MergeableLegs::useColorOverrides);
    type.Field("correctMergeColor", &MergeableLegs::correctMergeColor);
    type.Field("incorrectMergeColor", &MergeableLegs::incorrectMergeColor);
    type.Method("ChangeHighlightWhenDropZoneFalse", &MergeableLegs::ChangeHighlightWhenDropZoneFalse);
    type.Method("DeactivateVisualElementsForRewards", &MergeableLegs::DeactivateVisualElementsForRewards);
}

void MergeableLegs::OnCreate() {
    MergeableSlot::OnCreate();
    // Taken before any tween has run, since every later size is a multiple of it.
    _initialLocalScale = visibleModelTransform->LocalScale();
    OnMergeFinish.Add({this, &MergeableLegs::AnnounceResult});
    ShowOutcome(true);
}

void MergeableLegs::OnEnable() {
    MergeableSlot::OnEnable();
    // A leg sent to the runner is deactivated while still over the zone. Without this reset, its
    // next drop would go to the runner wherever it happened.
    _isDropZone = false;
    _isScaled = false;
    // Killed first, or a running tween would overwrite the restored scale.
    tween::Kill(*visibleModelTransform);
    visibleModelTransform->SetLocalScale(_initialLocalScale);
}

void MergeableLegs::OnDataSet() {
    // The board shows one model, the footwear if there is any, whereas the runner's figure shows
    // both.
    const std::string& model = Data()->FeetWearName.empty() ? Data()->Name : Data()->FeetWearName;
    legsSelector->EnableLeg(model, Data()->Level, IsMaxLevel());
    Effect().SetTargetName(model);
}

void MergeableLegs::DeactivateVisualElementsForRewards() {
    legsSelector->DisableLevelUI();
}

void MergeableLegs::SetHighlightColor(Color color) {
    Effect().glowColor = color;
    Effect().outlineColor = color;
}

void MergeableLegs::ShowOutcome(bool possible) {
    // Both colours may be unset while overrides are off, so they are read only when these are on.
    if (useColorOverrides) SetHighlightColor(possible ? *correctMergeColor : *incorrectMergeColor);
}

void MergeableLegs::ScaleModel(float factor, float seconds, Ease ease) {
    _tween.Kill();
    // Scales from the initial size and not the current one, so repeated calls do not add up: 1.2
    // always means 1.2 times the original, and 1 restores it.
    _tween = tween::Scale(*visibleModelTransform, _initialLocalScale * factor, seconds).SetEase(ease);
}

void MergeableLegs::ChangeHighlightWhenDropZoneFalse() {
    SetHighlighted(false);
    // Clearing the flag in the same step means a leg that never grew, or has already shrunk,
    // starts no tween.
    if (std::exchange(_isScaled, false)) ScaleModel(1, scaleDownDuration.Value(), easeTypeDown.Value());
}

Vec3 MergeableLegs::GetWorldPosition(Vec3 screenPoint) {
    const Ray ray = ViewingCamera().ScreenPointToRay(screenPoint);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, DragReach, {layerMask});
    // A ray that meets nothing on `layerMask` yields the world origin.
    return hit ? hit->point : Vec3(0);
}

void MergeableLegs::OnContactBegin(Collider& other) {
    MergeableSlot::OnContactBegin(other);
    if (other.GetObject().HasTag(dropZoneTag)) {
        _isDropZone = true;
        // Doubles as the verdict: only a leg faster than the worn one turns the good colour and
        // grows, but the highlight comes on either way.
        _isScaled = IsFasterThanWorn();
        ShowOutcome(_isScaled);
        SetHighlighted(true);
        if (_isScaled) ScaleModel(scaleIncrement.Value(), scaleUpDurationUp.Value(), easeType.Value());
    } else if (const auto item = other.GetComponentInParent<MergeableSlot>()) {
        // At the cap an equal leg is no match either, and the colour should not promise one.
        ShowOutcome(CanMerge(*this, *item) && !IsMaxLevel());
        // The other slot lights up even when no merge is possible; the verdict is in this leg's
        // own colour.
        item->SetHighlighted(true);
    }
}

void MergeableLegs::OnContactEnd(Collider& other) {
    MergeableSlot::OnContactEnd(other);
    if (other.GetObject().HasTag(dropZoneTag)) {
        _isDropZone = false;
        ChangeHighlightWhenDropZoneFalse();
    } else if (const auto item = other.GetComponentInParent<MergeableSlot>()) {
        item->SetHighlighted(false);
    }
}

void MergeableLegs::ActivateEffect(Collider& target) {
    target.GetComponentInParent<MergeableSlot>()->SetHighlighted(true);
}

void MergeableLegs::DeactivateEffect(Collider& target) {
    target.GetComponentInParent<MergeableSlot>()->SetHighlighted(false);
}

void MergeableLegs::Drop() {
    // The zone takes precedence over any slot touched at the same time, and the base drop is not
    // run.
    if (_isDropZone) return TrySendToCharacter();
    MergeableSlot::Drop();
}

bool MergeableLegs::CheckForInvalidMergeResult(MergeableSlot& other) {
    // Stops two equal legs at the cap, which the base check alone may let through.
    return MergeableSlot::CheckForInvalidMergeResult(other) || IsMaxLevel();
}

void MergeableLegs::Merged() {
    // Needs a leg that has a merge result. `Data()` is still the merged leg here, so two legs of
    // level 3 report level 4 if that is their result.
    const MergeData& result = *Data()->MergeResult();
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RaiseEvent<bool>(events::CanSpawnMergeLegsOnTheBoard, true);
    // The text is built from the model's name, not from the record's ID.
    bus->RaiseEvent<LegMergeInfo>(events::OnNewLegMerged, {result.Level, "legID_" + result.Name});
}

void MergeableLegs::AnnounceResult(Ref<MergeableSlot> result) {
    const Ref<EventManager> bus = EventManager::Instance();
    // `DragLegTutorialListener` counts this event by default.
    bus->RaiseEvent<Ref<MergeableSlot>>(events::OnMergeFinished, result);
    bus->RaiseEvent<Vec3>(events::EmitStamina, result->GetTransform().Position());
}

bool MergeableLegs::IsFasterThanWorn() const {
    // Without a runner in the scene the answer is no, and the short circuit keeps the speed
    // controller from being asked.
    return Character::Instance() && Character::Get<PlayerSpeedController>()->NewSpeedIsLarger(Data()->Speed);
}

void MergeableLegs::TrySendToCharacter() {
    // Compared afresh at the drop, because the worn speed may have changed since the contact
    // began.
    if (!IsFasterThanWorn()) return Refuse();

    // Copied so that the values hold through the events below, whatever their listeners do to this
    // leg or the catalogue.
    const MergeData leg = *Data();
    const Ref<EventManager> bus = EventManager::Instance();
    // Set before the level is announced, so listeners to that event find the new speed in place.
    Character::Get<PlayerSpeedController>()->SetSpeed(leg.Speed);
    CurrentSport().LegsData->SetCurrentLegData(leg);
    bus->RaiseEvent<float>(events::SetBoostMultiplier, leg.SpeedBoostMultiplier);
    bus->RaiseEvent<int>(events::SetDistancePayout, leg.DistancePayout);
    bus->RaiseEvent<std::string>(events::OnLegSentOnPlayer, leg.ID);
    Character::Instance()->GetComponentInChildren<PlayerLegsSelector>()->Show(leg);
    // Comes after all uses of the leg but before the last event, whose listeners then find it
    // already inactive.
    GetObject().SetActive(false);
    bus->RaiseEvent<bool>(events::CanSpawnMergeLegsOnTheBoard, true);
}

}  // namespace game
