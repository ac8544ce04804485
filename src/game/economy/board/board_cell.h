#pragma once

#include "game/economy/legs/merge_data.h"

namespace game {

class MergeableSlot;

/// One cell of the merge board. It holds a leg, a power-up gift, or nothing; both come from pools and
/// become its children.
class BoardCell final : public Component {
public:
    static void Describe(Type<BoardCell>& type);

    /// True for a gift too: only a cell without either is free.
    bool HasLeg() const;
    Ref<game::MergeableSlot> MergeableSlot() const { return _leg; }
    /// Null without a leg.
    const game::MergeData* MergeData() const;

    /// Replaces what the cell holds with that leg, or with nothing. `active` is what becomes of the old leg.
    Ref<game::MergeableSlot> SetCell(const game::MergeData* leg, bool active = false);
    /// Replaces what the cell holds with a gift from that pool, or for the empty name with nothing.
    Ref<SceneObject> SetItem(std::string_view poolName, bool active = false);
    void ClearCell(bool active = false);

    /// Turns the leg into cash after `delay` seconds. False when there is no leg.
    bool Payout(float delay);

    DesignerEvent<> onPayout;
    /// A leg has come or gone.
    DesignerEvent<> onLegChanged;

private:
    void OnCreate() override;

    Task PayAfter(float delay);

    Ref<game::MergeableSlot> _leg;
    Ref<SceneObject> _item;
};

/// Empty when every cell is taken.
Ref<BoardCell> FirstFreeCell(std::span<const Ref<BoardCell>> cells);

}  // namespace game
