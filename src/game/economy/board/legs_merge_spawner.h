#pragma once

#include "game/core/saving/data_manager.h"
#include "game/economy/board/board_cell.h"
#include "game/economy/board/board_events.h"
#include "game/economy/power_ups/board_power_ups_spawner.h"

namespace game {

class CanonController;
class EffectPositionsController;
class MergeTutorialListener;
class TimePowerUpController;

/// The merge board. It places bought legs, keeps them level with the player's worn leg, says whether
/// there is room, pays every leg out at the end of a location, and saves the cells for each sport.
class LegsMergeSpawner final : public LazySingleton<LegsMergeSpawner>, public ISave {
public:
    static void Describe(Type<LegsMergeSpawner>& type);

    bool HasFreeCell() const { return static_cast<bool>(FirstFreeCell(gridCells)); }
    /// The nearest free one; empty when there is none.
    Ref<BoardCell> GetNearestCell(const Transform& point) const;

    /// The leg that a purchase brings now. When that is a new one, the board's lower legs rise to it.
    const MergeData& GetLeg();
    /// Puts that leg into the first free cell; empty when there is none.
    Ref<MergeableSlot> Spawn();
    Ref<MergeableSlot> SpawnLeg(const MergeData& leg, BoardCell& cell);
    /// Replaces every lower leg with this one.
    void CheckBoardsLegsLevel(const MergeData& leg);
    void CheckToSendFullEvent() const;

    void MergeAllOnBoard();
    /// Fills the free cells for nothing.
    void FullBoard();
    /// Fills them as far as the cash goes.
    void BuyFullBoard();

    /// The best leg that this sport's board has made.
    static const MergeData& LastLeg();
    /// In place of whatever the cell holds.
    void SpawnLastLeg(BoardCell& cell);
    /// Has the canon throw a leg into each free cell, one after another, until it is stopped.
    void FullBoardForTime(float time, Ref<CanonController> canonController);
    void StopFullBoardForTime() { _stopFullBoard = true; }
    /// Merges one pair after another until it is stopped.
    void MergeAllOnBoardForTime(float time, TimePowerUpController& timePowerUpController);
    void StopMergeAllOnBoardForTime() { _stopMergeAll = true; }
    /// Stops the one that is running, withdraws the one on offer, and offers no more in this scene.
    void EndPowerUps();

    /// Pays one leg every `payoutDelay` seconds, and calls back a second after the last.
    void StartCellsPayout(float payoutDelay, Handler<> callback = {});
    void DebugPayout() { StartCellsPayout(0.2f); }
    /// Also of gifts, and deletes the save.
    void ClearBoard();
    void ClearSavedData() { Stored().DeleteKey(BoardLegsDataKey()); }

    void Save() override;

    /// In the order in which they are filled, paid and saved.
    std::vector<Ref<BoardCell>> gridCells;
    Ref<Transform> powerUpSpawnPosition;
    Ref<EffectPositionsController> autoMergeVisualEffectTemplate;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override { _powerUpsSpawner.value().Update(); }
    void OnDestroy() override;

    Task KeepFull(float time, Ref<CanonController> canon);
    Task KeepMerging();
    /// Starts a merge of the two cells' legs if they are an idle pair, and returns its effect.
    Ref<SceneObject> PullTogether(const BoardCell& from, const BoardCell& to);

    void AddLegToBoard();
    void LoadData();
    const std::string& BoardLegsDataKey();

    Ref<MergeTutorialListener> tutorialListener;
    int lessThanCountTrigger = 5;
    int moreThanCountTrigger = 7;
    std::string onCompleteCheckPointProgress{events::OnFinalCheckPointReach};

    int _legsToBoard = 0;
    std::string _lastLegID;
    /// Kept, because the sport changes before the scene that is to be saved has gone.
    std::string _boardLegsDataKey;
    bool _loaded = false;

    std::optional<BoardPowerUpsSpawner> _powerUpsSpawner;
    TaskHandle _fullBoardRoutine;
    TaskHandle _mergeRoutine;
    /// An effect finishes the throw or the merge under way before it stops.
    bool _stopFullBoard = false;
    bool _stopMergeAll = false;
};

}  // namespace game
