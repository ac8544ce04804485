#pragma once

#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_so.h"
#include "game/race/data/race_data_so.h"
#include "game/race/race_events.h"
#include "game/race/standings/race_leaderboard.h"
#include "game/running/run_events.h"
#include "game/running/runner/character.h"
#include "support/fake_input.h"
#include "support/game_test.h"

namespace game {

/// A `GameTest` in one of the real race scenes, with a finger and keys.
class RaceTest : public GameTest {
protected:
    RaceTest() { setup.devices.input = &input; }

    /// A new game, brought to the start signal on a track with legs of its entry level.
    void StartRace(int track, std::uint64_t seed = 1, std::string_view scene = "Race-New") {
        setup.seed = seed;
        Restart();
        RaceDataSO::Instance()->SetCurrentTrackIndex(track);
        CurrentSport().LegsData->SetLevel(RaceDataSO::Instance()->Item(track).EntryLegLevel);
        results = Record<RaceDataSO::RaceResults>(events::RaceLeaderboardInfo);
        const int& starts = CountRaises(events::StartGamePlay);
        Scenes::LoadNow(scene);
        for (int frame = 0; frame < 150 && starts == 0; ++frame) runtime->Frame(Time::LongestFrame, false);
        ASSERT_EQ(starts, 1);
    }

    static std::span<const Competitor> Standings() {
        return FindObjectOfType<RaceLeaderboard>()->Competitors();
    }
    static bool AllFinished() { return std::ranges::all_of(Standings(), &Competitor::FinishedRace); }
    static Transform& Player() { return Character::Instance()->GetTransform(); }
    static int Balance(std::string_view currency) {
        return CurrencyController::Instance()->GetCurrency(currency)->Current();
    }

    FakeInput input;
    std::shared_ptr<std::vector<RaceDataSO::RaceResults>> results;
};

}  // namespace game
