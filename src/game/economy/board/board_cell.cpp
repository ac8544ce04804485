/*
 * Fills a cell with a pooled leg or gift, empties it, and turns a leg into coins. Both setters
 * clear the cell first, so it never holds the two together, and clearing lets go of the old
 * object. Replacing a leg therefore invokes onLegChanged twice, once for the old and once for the
 * new. A payout is a task that waits, announces itself, punches the leg, throws the coins and
 * clears the cell.
 */
#include "game/economy/board/board_cell.h"

#include "engine/tween/tweens.h"
#include "game/core/pools/object_pooler.h"
#include "game/economy/merging/mergeable_slot.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/economy/wallet_views/currency_ui_particles_manager.h"
#include "game/meta/sports/sports_so.h"

namespace game {
namespace {

constexpr int PooledLegs = 10;
constexpr float PunchTime = 0.2f;
constexpr int CoinsPerLeg = 5;

}  // namespace

void BoardCell::Describe(Type<BoardCell>& type) {
    type.Field("onPayout", &BoardCell::onPayout);
    type.Field("onLegChanged", &BoardCell::onLegChanged);
}

void BoardCell::OnCreate() {
    ObjectPooler::Instance()->AddPoolItem(game::MergeData::GetTemplate(), PooledLegs);
}

bool BoardCell::HasLeg() const {
    return _leg || _item;
}

const MergeData* BoardCell::MergeData() const {
    return _leg ? _leg->Data() : nullptr;
}

Ref<MergeableSlot> BoardCell::SetCell(const game::MergeData* leg, bool active) {
    ClearCell(active);
    if (!leg) return {};

    const Ref<SceneObject> object =
        ObjectPooler::Instance()->GetPooledObject(leg->TemplateName(), GetTransform(), false);
    _leg = object->GetComponent<game::MergeableSlot>();
    // Data and scale are set before the leg is switched on, so nothing that runs on enabling sees
    // what the pooled copy was last used for.
    leg->Init(*object);
    // A tween may have left the copy at another size, so it gets its template's scale back.
    object->GetTransform().SetLocalScale(leg->GetTemplate()->GetTransform().LocalScale());
    object->SetActive(true);
    onLegChanged.Invoke();
    return _leg;
}

Ref<SceneObject> BoardCell::SetItem(std::string_view poolName, bool active) {
    ClearCell(active);
    if (poolName.empty()) return {};

    _item = ObjectPooler::Instance()->GetPooledObject(poolName, GetTransform(), true);
    _item->GetTransform().SetLocalScale(Vec3(1));
    tween::PopIn(_item->GetTransform());
    return _item;
}

void BoardCell::ClearCell(bool active) {
    // The field is emptied before anything is called, because disabling the leg can lead back
    // here, and that second call must find nothing to do.
    if (const auto leg = std::exchange(_leg, {})) {
        // A leg that is being disabled has come here by itself.
        if (leg->IsActiveAndEnabled()) leg->GetObject().SetActive(active);
        onLegChanged.Invoke();
    }
    if (const auto item = std::exchange(_item, {})) item->SetActive(false);
}

bool BoardCell::Payout(float delay) {
    if (!_leg) return false;
    // Keeps the player from dragging the leg away during the wait.
    _leg->DisableDragging();
    PayAfter(delay).Start();
    return true;
}

Task BoardCell::PayAfter(float delay) {
    co_await Seconds(delay);
    // The cell may have been emptied during the wait, and then nothing is paid.
    if (!_leg) co_return;
    onPayout.Invoke();
    Transform& leg = _leg->GetTransform();
    const Tween punch = tween::PunchScale(leg, leg.LocalScale(), PunchTime, 0, 0);
    co_await punch;

    // The sum is the sport's present leg price, whatever the level of the leg in this cell.
    CurrencyUIParticlesManager::Instance()->MoneyExplode(*CurrencyController::Instance()->GetCurrency<Cash>(),
                                                         CurrentSport().LegsData->Price(), CoinsPerLeg,
                                                         GetTransform().Position(), CashAnchorName);
    ClearCell();
}

Ref<BoardCell> FirstFreeCell(std::span<const Ref<BoardCell>> cells) {
    // The order of the list decides, so a board fills from its front; a cell with a gift counts as
    // taken.
    const auto free = std::ranges::find_if(cells, [](Ref<BoardCell> cell) { return !cell->HasLeg(); });
    return free == cells.end() ? nullptr : *free;
}

}  // namespace game
