#pragma once

#include "game/meta/outfits/prop_selector_base.h"
#include "game/meta/sports/sports_so.h"

namespace game {

/// The legs of the player's figure. It starts with the worn leg of the current sport.
class PlayerLegsSelector final : public PropSelectorBase {
public:
    void Show(const MergeData& leg) { Enable(std::vector{leg.Name, leg.FeetWearName}); }

private:
    void OnStart() override {
        const LegsSO& legs = *CurrentSport().LegsData;
        if (const MergeData* worn = legs.Get(legs.LegID())) Show(*worn);
    }
};

}  // namespace game
