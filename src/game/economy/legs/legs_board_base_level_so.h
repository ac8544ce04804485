#pragma once

#include "game/economy/legs/merge_data.h"

namespace game {

/// From this worn level up, the buy button puts this leg on the board.
struct LegBoardData {
    static void Describe(Type<LegBoardData>& type);

    /// From the current sport's catalogue; null when it has no such leg.
    const MergeData* LegData() const;
    std::string ToString() const;

    std::string LegID;
    int PlayerLegsLevel = 0;
};

/// A sport's table of which leg is bought at which worn level, lowest level first.
class LegsBoardBaseLevelSO : public DataAsset {
public:
    static void Describe(Type<LegsBoardBaseLevelSO>& type);

    /// The row that applies; null for a level below every row.
    const LegBoardData* FindLast(int level) const;
    /// That row's leg ID; throws when there is none.
    const std::string& Get(int level) const;
    virtual void SetCollection(std::vector<LegBoardData> rows);

private:
    std::vector<LegBoardData> legs;
};

class LegsBoardBaseLevelSkateSO final : public LegsBoardBaseLevelSO {};

}  // namespace game
