/*
 * Carries a board item through being held and let go: a press starts the hold, each late update
 * moves the item and compares what it touches with its known contacts, and the release ends in a
 * merge, a move to another cell or a return to its own. Touched equals queue up in
 * `_collidingColliders`, and the last of them is the merge target. Held and automatic merges meet
 * in `InternalMerge`, which changes nothing when it fails, so the item can still be sent home.
 * `_state` keeps the two kinds apart: an item in an automatic merge can't be pressed or chosen as
 * a partner.
 */
#include "game/economy/merging/mergeable_slot.h"

#include "engine/audio/haptics.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/surfaces/highlight.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "game/core/diagnostics/debug_log.h"
#include "game/core/events/event_manager.h"
#include "game/economy/board/legs_merge_spawner.h"
#include "game/meta/sports/sports_so.h"

namespace game {
namespace {

constexpr float PointerDepth = 8.25f;
constexpr float SlideSpeed = -0.07f;
constexpr float LiftTime = 0.08f;
constexpr float AutoMergeTime = 0.2f;
constexpr std::size_t MostContacts = 8;

// The returned string is one shared buffer that each call rewrites, so use it at once and don't
// keep the reference.
const std::string& LastLevelKey() {
    static RunLocal<std::string> key;
    return key->assign("LastLevelOnBoard").append(CurrentSport().RaceLocations->ID());
}

bool Contains(std::span<const Ref<Collider>> colliders, Ref<Collider> collider) {
    return std::ranges::find(colliders, collider) != colliders.end();
}

}  // namespace

void MergeableSlot::Describe(Type<MergeableSlot>& type) {
    type.Field("TriggerCollider", &MergeableSlot::TriggerCollider).Required();
    type.Field("heldScale", &MergeableSlot::heldScale);
    type.Field("onPickedUp", &MergeableSlot::onPickedUp);
    type.Field("onPutDown", &MergeableSlot::onPutDown);
    type.Field("onRefused", &MergeableSlot::onRefused);
    type.Field("onMergedInto", &MergeableSlot::onMergedInto);
    type.Field("onNewLegSpawned", &MergeableSlot::onNewLegSpawned);
    type.Method("DisableDragging", &MergeableSlot::DisableDragging);
    type.Method("EnableDragging", &MergeableSlot::EnableDragging);
}

void MergeableSlot::OnCreate() {
    _colliders = GetObject().GetComponentsInChildren<Collider>(Inactive::Include);
    // With the trigger out of the list, switching dragging on or off leaves it alone; only a hold
    // enables it.
    std::erase(_colliders, TriggerCollider);
    TriggerCollider->SetEnabled(false);
}

void MergeableSlot::OnEnable() {
    EnableDragging();
}

void MergeableSlot::OnDisable() {
    if (IsEnding()) return;
    tween::Kill(GetTransform());
    AbandonAutoMerge();
    EndHold();
    SetHighlighted(false);
    ClearBoardCell();
}

int MergeableSlot::LastLevelOnBoard() {
    return Stored().GetInt(LastLevelKey(), 1);
}

void MergeableSlot::SetData(const MergeData* data) {
    // Null takes the record away without calling `OnDataSet`, and an item without a record pairs
    // with nothing.
    if (!data) return _data.reset();
    _data = *data;
    OnDataSet();
}

void MergeableSlot::SetMergeData(const MergeData* data) {
    SetEnabled(true);
    SetData(data);
}

bool MergeableSlot::IsMaxLevel() const {
    return _data.value().Level >= CurrentSport().RaceLocations->MaxLegLevel();
}

bool MergeableSlot::CanMerge(const MergeableSlot& a, const MergeableSlot& b) {
    return &a != &b && a._data && b._data && a._data->ID == b._data->ID && a._state != State::AutoMerging &&
           b._state != State::AutoMerging;
}

Ref<BoardCell> MergeableSlot::Cell() const {
    const Ref<SceneObject> parent = GetObject().Parent();
    return parent ? parent->GetComponent<BoardCell>() : nullptr;
}

Camera& MergeableSlot::ViewingCamera() const {
    // Cameras that draw into a texture are passed over. If no other camera sees the item, the main
    // one serves.
    for (const Ref<Camera> camera : Camera::All()) {
        if (camera->RenderTexture() == 0 && camera->Sees(*this)) return *camera;
    }
    return *Camera::Main();
}

Highlight& MergeableSlot::Effect() const {
    return *GetComponent<Highlight>();
}

void MergeableSlot::SetHighlighted(bool on) {
    Effect().SetHighlighted(on);
}

void MergeableSlot::SetColliders(bool enabled) {
    for (const auto collider : _colliders) collider->SetEnabled(enabled);
}

void MergeableSlot::DisableDragging() {
    if (_state == State::Dragging) ReturnToOrigin();
    SetColliders(false);
}

void MergeableSlot::OnPress() {
    if (_state != State::Available || !IsActiveAndEnabled()) return;
    _state = State::Dragging;
    TriggerCollider->SetEnabled(true);
    tween::Kill(GetTransform());
    tween::Scale(GetTransform(), Vec3(heldScale), LiftTime);
    onPickedUp.Invoke();
}

void MergeableSlot::OnLateUpdate() {
    if (_state == State::Dragging) FollowPointer();
}

void MergeableSlot::OnRelease() {
    if (_state != State::Dragging) return;
    FollowPointer();
    Drop();
}

void MergeableSlot::FollowPointer() {
    SetNewPosition(GetWorldPosition({Input::PointerPosition(), PointerDepth}));
    std::array<Ref<Collider>, MostContacts> buffer;
    SetContacts(Physics::Overlap(TriggerCollider->GetShape(), buffer,
                                 {.layers = TriggerCollider->Touches(), .ignore = GetObject()}));
}

Vec3 MergeableSlot::GetWorldPosition(Vec3 screenPoint) {
    return ViewingCamera().ScreenToWorldPoint(screenPoint);
}

void MergeableSlot::SetNewPosition(Vec3 /*worldPoint*/) {
    if (Input::Touches().size() != 1) return;
    // A finger delta of 100 in a frame of 0.02 s gives 100 * 0.02 * -0.07 = -0.14 along the item's
    // right axis.
    GetTransform().Translate(GetTransform().Right() *
                             (Input::Touches().front().delta.x * Time::Delta() * SlideSpeed));
}

void MergeableSlot::SetContacts(std::span<const Ref<Collider>> touched) {
    // Drops references to colliders that are gone, since `back()` is dereferenced without a check
    // later on.
    std::erase_if(_collidingColliders, std::logical_not());
    // Runs backwards so that erasing leaves the indices still to come valid. Ends are told before
    // beginnings: going from {A, B} to {B, C}, A is erased and told first, then C is added and
    // told.
    for (auto i = std::ssize(_contacts) - 1; i >= 0; --i) {
        const Ref<Collider> contact = _contacts[i];
        if (Contains(touched, contact)) continue;
        _contacts.erase(_contacts.begin() + i);
        if (contact) TellContact(*contact, &MergeableSlot::OnContactEnd);
    }
    for (const auto contact : touched) {
        if (Contains(_contacts, contact)) continue;
        _contacts.push_back(contact);
        TellContact(*contact, &MergeableSlot::OnContactBegin);
    }
}

void MergeableSlot::TellContact(Collider& other, void (MergeableSlot::*step)(Collider&)) {
    (this->*step)(other);
    // The other item hears of it too, with this one's trigger as the collider. In the base
    // handlers, an item that isn't being dragged ignores it.
    if (const auto item = other.GetComponentInParent<MergeableSlot>()) (*item.*step)(*TriggerCollider);
}

void MergeableSlot::OnContactBegin(Collider& other) {
    const auto item = other.GetComponentInParent<MergeableSlot>();
    if (!item || _state != State::Dragging || !CanMerge(*this, *item)) return;
    // Only the newest match shows the effect: touching A and then B moves it from A to B.
    if (IsMixing()) DeactivateEffect(*_collidingColliders.back());
    _collidingColliders.emplace_back(other);
    ActivateEffect(other);
}

void MergeableSlot::OnContactEnd(Collider& other) {
    if (std::erase(_collidingColliders, Ref(other)) == 0) return;
    DeactivateEffect(other);
    // When B leaves, A gets the effect back. When A leaves first, B is activated a second time, so
    // overrides must bear repeated calls.
    if (IsMixing()) ActivateEffect(*_collidingColliders.back());
}

void MergeableSlot::EndHold() {
    // Ends each contact in turn, which also takes the effect off the merge target. With A and B
    // held, it passes from B back to A and then goes out.
    SetContacts({});
    TriggerCollider->SetEnabled(false);
    _state = State::Available;
}

void MergeableSlot::Drop() {
    if (!IsMixing()) {
        onPutDown.Invoke();
        MoveToNearestCell();
    } else if (!Merge()) {
        Refuse();
    }
}

void MergeableSlot::Refuse() {
    ReturnToOrigin();
    onRefused.Invoke();
}

void MergeableSlot::ReturnToOrigin() {
    tween::Kill(GetTransform());
    AbandonAutoMerge();
    EndHold();
    GetTransform().SetLocalScale(Vec3(1));
    GetTransform().SetLocalPosition(Vec3(0));
}

void MergeableSlot::MoveToNearestCell() {
    const Ref<LegsMergeSpawner> board = LegsMergeSpawner::Instance();
    const Ref<BoardCell> own = Cell();
    const Ref<BoardCell> nearest = board->GetNearestCell(GetTransform());
    const auto distanceTo = [this](Ref<BoardCell> cell) {
        return glm::distance(GetTransform().Position(), cell->GetTransform().Position());
    };
    // A tie goes to the item's own cell, as does a board that offers no nearest cell.
    if (!own || !nearest || distanceTo(own) <= distanceTo(nearest)) return ReturnToOrigin();

    // Copied before the cell is cleared, so that the new leg doesn't depend on what clearing does
    // to this one.
    const MergeData data = _data.value();
    own->ClearCell();
    board->SpawnLeg(data, *nearest);
}

void MergeableSlot::ClearBoardCell() {
    const Ref<BoardCell> cell = Cell();
    // A cell that already holds another item, such as the result of a merge, must not be emptied
    // by the old one.
    if (cell && cell->MergeableSlot() == this) cell->ClearCell();
}

bool MergeableSlot::TryMerge(MergeableSlot& other, bool /*tween*/) {
    if (!CanMerge(*this, other)) return false;
    for (MergeableSlot* item : {this, &other}) {
        // Comes before the state is set: it sends home only an item that is still `Dragging`, and
        // the `EndHold` in there would turn `AutoMerging` back into `Available`.
        item->DisableDragging();
        item->_state = State::AutoMerging;
        item->_partner = item == this ? &other : this;
    }
    tween::Move(GetTransform(), other.GetTransform().Position(), AutoMergeTime)
        .OnComplete({this, &MergeableSlot::FinishAutoMerge});
    return true;
}

void MergeableSlot::FinishAutoMerge() {
    // Kept here because the next call clears `_partner`. The pair is dissolved before merging, so
    // that disabling this item in `InternalMerge` doesn't send the partner home.
    const Ref<MergeableSlot> other = _partner;
    AbandonAutoMerge();
    if (!other || !InternalMerge(*other)) ReturnToOrigin();
}

void MergeableSlot::AbandonAutoMerge() {
    if (_state != State::AutoMerging) return;
    _state = State::Available;
    EnableDragging();
    // The partner's link is cut first. Its `ReturnToOrigin` comes back into this method, finds no
    // partner there and stops, instead of bouncing between the two.
    if (const auto partner = std::exchange(_partner, {}); partner && partner->_state == State::AutoMerging) {
        partner->_partner = {};
        partner->ReturnToOrigin();
    }
}

bool MergeableSlot::Merge() {
    const auto other = _collidingColliders.back()->GetComponentInParent<MergeableSlot>();
    // Checked again, because a record or state may have changed since the contact began. The
    // caller must make sure that there is a contact.
    return CanMerge(*this, *other) && InternalMerge(*other);
}

bool MergeableSlot::CheckForInvalidMergeResult(MergeableSlot& /*other*/) {
    return !_data.value().MergeResult();
}

bool MergeableSlot::InternalMerge(MergeableSlot& other) {
    const Ref<BoardCell> target = other.Cell();
    // Both checks come before the first change, so false leaves the hold and the two cells as they
    // were.
    if (CheckForInvalidMergeResult(other) || !target) return false;

    // The contacts must end while the other item is still in its cell, before the result takes its
    // place.
    EndHold();
    const Ref<MergeableSlot> result = target->SetCell(_data.value().MergeResult());
    tween::PopIn(result->GetTransform());
    GetObject().SetActive(false);

    result->onMergedInto.Invoke();
    result->CheckForNewHighestLevel();
    Merged();
    OnMergeFinish.Invoke(result);
    Haptics::Play(HapticPattern::Light);
    return true;
}

void MergeableSlot::CheckForNewHighestLevel() {
    const int level = _data.value().Level;
    if (level <= Stored().GetInt(LastLevelKey())) return;
    // Stored before anyone is told, so listeners that ask `LastLevelOnBoard` get the new value.
    // With 4 stored, another 4 returns above and a 5 gets here.
    Stored().SetInt(LastLevelKey(), level);
    EventManager::Instance()->RaiseEvent<int>(events::LastLevelOnBoardChanged, level);
    DebugLog::Info("The Last Level On board has changed");
    onNewLegSpawned.Invoke();
}

}  // namespace game
