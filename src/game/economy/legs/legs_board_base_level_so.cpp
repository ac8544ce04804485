/*
 * Finds which leg belongs to a worn level by scanning the table from its highest row down. The
 * rows hold only IDs; the leg's own record is looked up in the current sport's catalogue on each
 * request.
 */
#include "game/economy/legs/legs_board_base_level_so.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/text/format.h"
#include "game/core/diagnostics/debug_log.h"
#include "game/meta/sports/sports_so.h"

namespace game {

void LegBoardData::Describe(Type<LegBoardData>& type) {
    type.Field("LegID", &LegBoardData::LegID).Required();
    type.Field("PlayerLegsLevel", &LegBoardData::PlayerLegsLevel).Required();
}

const MergeData* LegBoardData::LegData() const {
    return CurrentSport().LegsData->Get(LegID);
}

std::string LegBoardData::ToString() const {
    return Format("{0} - {1}", LegID, PlayerLegsLevel);
}

void LegsBoardBaseLevelSO::Describe(Type<LegsBoardBaseLevelSO>& type) {
    type.Field("legs", &LegsBoardBaseLevelSO::legs).Required();
}

const LegBoardData* LegsBoardBaseLevelSO::FindLast(int level) const {
    // Relies on rows sorted by rising level. With rows at 1, 5 and 9, level 7 skips 9 and stops at
    // 5.
    for (const LegBoardData& row : legs | std::views::reverse) {
        if (row.PlayerLegsLevel <= level) return &row;
    }
    return nullptr;
}

const std::string& LegsBoardBaseLevelSO::Get(int level) const {
    const LegBoardData* row = FindLast(level);
    // A null row becomes an exception here because the method returns a reference and has no empty
    // answer.
    if (!row) throw std::out_of_range(fmt::format("{} has no base leg for level {}", AssetName(), level));
    return row->LegID;
}

void LegsBoardBaseLevelSO::SetCollection(std::vector<LegBoardData> rows) {
    // Frees the old rows, so a pointer from an earlier `FindLast` must not be kept across this
    // call.
    legs = std::move(rows);
    for (const LegBoardData& row : legs) DebugLog::Info(row.ToString());
    DebugLog::Info("Board base legs level data loaded!");
}

}  // namespace game
