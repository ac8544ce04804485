// Whole races on the shipped tracks.
#include "engine/types/member_path.h"
#include "game/race/track/finish_line.h"
#include "game/race/windows/race_reward_window.h"
#include "support/race_test.h"

namespace game {
namespace {

enum class Line { Good, IntoObstacles, HandsOff };

/// The shipped tracks, each raced in a test of its own; `TheTracksRacedHereAreAllThereAre` keeps it true.
constexpr int TrackCount = 12;

/// Steers with the arrow keys, looking only at the next row of things on the track.
class Pilot {
public:
    Pilot(FakeInput& input, Line line) : _input(input), _line(line) {
        for (const auto object : FindObjectsOfType<SpeedChangeObject>()) {
            const bool hinders = static_cast<bool>(object.As<Obstacle>());
            if (hinders || object->SpeedMultiplier > 1)
                _things.push_back({object->GetTransform().Position(), hinders});
        }
        std::ranges::stable_sort(_things, {}, [](const Thing& thing) { return thing.at.z; });
    }
    ~Pilot() { Hold(std::nullopt); }

    void TakeTheGoodLine() { _line = Line::Good; }

    void Steer(Vec3 position) {
        if (_line == Line::HandsOff) return;
        const float off = BestLane(position) - position.x;
        Hold(std::abs(off) < 0.2f ? std::nullopt : std::optional(off > 0 ? Key::Right : Key::Left));
    }

private:
    struct Thing {
        Vec3 at;
        bool hinders;
    };

    float BestLane(Vec3 position) const {
        const auto next =
            std::ranges::find_if(_things, [&](const Thing& thing) { return thing.at.z > position.z - 0.8f; });
        const auto worth = [&](float lane) {
            float sum = -0.01f * std::abs(lane - position.x);
            for (auto thing = next; thing != _things.end() && thing->at.z < next->at.z + 21; ++thing) {
                const float value = thing->hinders == (_line == Line::IntoObstacles) ? 1 : -1;
                if (std::abs(thing->at.x - lane) < 1) sum += thing->at.z == next->at.z ? 3 * value : value;
            }
            return sum;
        };
        return std::ranges::max({-2.8f, 0.0f, 2.8f}, {}, worth);
    }

    void Hold(std::optional<Key> key) {
        if (key == _held) return;
        if (_held) _input.Release(*_held);
        if (key) _input.Press(*key);
        _held = key;
    }

    FakeInput& _input;
    Line _line;
    std::vector<Thing> _things;
    std::optional<Key> _held;
};

class TrackTest : public RaceTest, public testing::WithParamInterface<int> {
protected:
    static bool IsBoss() { return RaceDataSO::Instance()->Item(GetParam()).IsBossRace(); }
    static int LastWinningPlace() { return IsBoss() ? 1 : TrackData::LastPodiumPlace; }

    /// Races until everybody is over the line, and gives the player's place. Driving into obstacles, or not
    /// steering at all, the player is thrown back at each one that it hits, so it takes the good line once
    /// every rival is over the line.
    int Race(Line line, std::uint64_t seed) {
        StartRace(GetParam(), seed);
        // The results stay up until the last rival is in.
        const Ref<RaceRewardWindow> window = FindObjectOfType<RaceRewardWindow>(Inactive::Include);
        SetMemberAtPath(Instance::Of(*window), "autoClose", false);
        const int& losses = CountRaises(events::OnPlayerLose);
        const int& hits = CountRaises(events::OnObstacleHit);
        const double start = Time::Now();
        const std::span<const Competitor> standings = Standings();
        Pilot pilot(input, line);
        double playerTime = 0;
        int throwbacks = 0;
        float playerZ = Player().Position().z;
        const auto over = [&] {
            if (results->empty()) playerTime = Time::Now() - start;
            const float z = Player().Position().z;
            if (z < std::exchange(playerZ, z) - 10) ++throwbacks;
            const auto rivalDone = [](const Competitor& racer) {
                return racer.IsPlayer || racer.FinishedRace;
            };
            if (std::ranges::all_of(standings, rivalDone)) pilot.TakeTheGoodLine();
            pilot.Steer(Player().Position());
            for (const Competitor& racer : standings) {
                const Vec3 at = racer.Instance->GetTransform().Position();
                if (at.y > -0.05f && std::abs(at.x) < 4) continue;
                ADD_FAILURE() << racer.Instance->Name() << " is off the track at z = " << at.z;
                return true;
            }
            return std::ranges::all_of(standings, &Competitor::FinishedRace);
        };
        EXPECT_TRUE(PlayUntil(over, 150)) << "somebody is stuck";
        EXPECT_EQ(throwbacks, hits);
        if (line == Line::Good) {
            EXPECT_THAT(playerTime, testing::AllOf(testing::Gt(25), testing::Lt(45)));
        } else if (line == Line::IntoObstacles) {
            EXPECT_GT(hits, 0);
        }
        EXPECT_EQ(results->size(), 1u);
        const int place = results->at(0).Position;
        EXPECT_EQ(losses, GetParam() >= 2 && place > LastWinningPlace() ? 1 : 0);
        return place;
    }
};

TEST_P(TrackTest, EverybodyFinishesAndTheLineDecidesThePlace) {
    const bool boss = IsBoss();
    const std::uint64_t seed = 10 * GetParam();

    EXPECT_GT(Race(Line::IntoObstacles, seed + 1), LastWinningPlace());
    EXPECT_EQ(Standings().size(), boss ? 2u : 5u);
    EXPECT_EQ(FindObject("YouLost") != nullptr, boss);

    Race(Line::HandsOff, seed + 2);

    EXPECT_LE(Race(Line::Good, seed + 3), LastWinningPlace());
    EXPECT_EQ(FindObject("BossDefeated") != nullptr, boss);
    EXPECT_EQ(RaceDataSO::Instance()->CurrentTrackIndex(), std::min(GetParam() + 1, TrackCount - 1));
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackTest, testing::Range(0, TrackCount));

using TrackList = GameTest;

TEST_F(TrackList, TheTracksRacedHereAreAllThereAre) {
    EXPECT_EQ(RaceDataSO::Instance()->Count(), TrackCount) << "set TrackCount in tracks_test.cpp";
}

}  // namespace
}  // namespace game
