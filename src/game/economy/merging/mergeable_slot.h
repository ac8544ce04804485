#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "game/economy/legs/merge_data.h"

namespace engine {
class Camera;
class Highlight;
}  // namespace engine

namespace game {

class BoardCell;

/// Something in a cell of the board that can be picked up, and merges with its equal. It stays its
/// cell's child while it is dragged, and leaves the cell by being disabled, which frees it in its pool.
///
/// A held item looks for its contacts itself, each time it moves and once more as it is let go. Physics
/// steps would lag behind a quick hand, and slow down with the time scale.
class MergeableSlot : public Component, public PressListener {
public:
    enum class State { Available, Dragging, AutoMerging };

    static void Describe(Type<MergeableSlot>& type);

    /// The highest level that a merge has made in the current sport.
    static int LastLevelOnBoard();

    /// Null until it has been given a record.
    const MergeData* Data() const { return _data ? &*_data : nullptr; }
    void SetData(const MergeData* data);
    /// Also enables the component.
    void SetMergeData(const MergeData* data);
    bool IsMaxLevel() const;
    State CurrentState() const { return _state; }
    /// Held over something that it can merge with.
    bool IsMixing() const { return !_collidingColliders.empty(); }
    static bool CanMerge(const MergeableSlot& a, const MergeableSlot& b);

    /// Flies into the other item and merges there; false when they are no pair. If the merge then fails,
    /// both are back in their cells.
    virtual bool TryMerge(MergeableSlot& other, bool tween = true);
    /// Also takes it out of the player's hand.
    void DisableDragging();
    void EnableDragging() { SetColliders(true); }

    /// Goes to the nearest free cell, if that is nearer than its own.
    void MoveToNearestCell();
    void ReturnToOrigin();
    void ClearBoardCell();
    void SetHighlighted(bool on);

    void OnPress() override;
    void OnRelease() override;

    /// With the result, on the item that was merged into the other.
    Listeners<Ref<MergeableSlot>> OnMergeFinish;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnContactBegin(Collider& other);
    virtual void OnContactEnd(Collider& other);
    /// It has been let go, and its contacts are up to date.
    virtual void Drop();
    virtual Vec3 GetWorldPosition(Vec3 screenPoint);
    virtual void SetNewPosition(Vec3 worldPoint);
    /// For the item that it would merge with now.
    virtual void ActivateEffect(Collider& /*target*/) {}
    virtual void DeactivateEffect(Collider& /*target*/) {}
    virtual bool Merge();
    virtual bool CheckForInvalidMergeResult(MergeableSlot& other);
    virtual void Merged() {}
    virtual void OnDataSet() {}

    /// The camera through which the player sees this item.
    Camera& ViewingCamera() const;
    Highlight& Effect() const;
    /// Back to its cell, with `onRefused`.
    void Refuse();

private:
    void OnLateUpdate() override;

    Ref<BoardCell> Cell() const;
    void SetColliders(bool enabled);
    void FollowPointer();
    void SetContacts(std::span<const Ref<Collider>> touched);
    void TellContact(Collider& other, void (MergeableSlot::*step)(Collider&));
    void EndHold();
    void FinishAutoMerge();
    void AbandonAutoMerge();
    bool InternalMerge(MergeableSlot& other);
    void CheckForNewHighestLevel();

    Ref<Collider> TriggerCollider;  ///< What touches others while the item is held.
    float heldScale = 1;
    DesignerEvent<> onPickedUp;
    DesignerEvent<> onPutDown;        ///< In a cell, its own or another.
    DesignerEvent<> onRefused;        ///< It was let go where it is of no use.
    DesignerEvent<> onMergedInto;     ///< On the result of a merge.
    DesignerEvent<> onNewLegSpawned;  ///< And after that, if its level is the highest so far.

    State _state = State::Available;
    std::optional<MergeData> _data;
    std::vector<Ref<Collider>> _colliders;  ///< Those by which it is picked up and touched.
    std::vector<Ref<Collider>> _contacts;
    std::vector<Ref<Collider>>
        _collidingColliders;      ///< The contacts that are its equals; it merges with the last.
    Ref<MergeableSlot> _partner;  ///< In an automatic merge.
};

}  // namespace game
