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

/// A racer that is thrown back more often than this by one obstacle, without another in between, is caught.
constexpr int MostThrowsInARow = 3;

/// Steers with the arrow keys, looking only at the next row of things on the track. Into the obstacles, it
/// runs into each one once and then keeps clear of it.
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

    /// The obstacle nearest to where the player was hit is one that it has run into.
    void Hit(Vec3 position) {
        const auto distance = [&](const Thing& thing) {
            return thing.hinders ? glm::distance(thing.at, position) : INFINITY;
        };
        std::ranges::min_element(_things, {}, distance)->hit = true;
    }

    void Steer(Vec3 position) {
        if (_line == Line::HandsOff) return;
        const float off = BestLane(position) - position.x;
        Hold(std::abs(off) < 0.2f ? std::nullopt : std::optional(off > 0 ? Key::Right : Key::Left));
    }

private:
    struct Thing {
        Vec3 at;
        bool hinders;
        bool hit = false;
    };

    float BestLane(Vec3 position) const {
        const auto next =
            std::ranges::find_if(_things, [&](const Thing& thing) { return thing.at.z > position.z - 0.8f; });
        const auto worth = [&](float lane) {
            float sum = -0.01f * std::abs(lane - position.x);
            for (auto thing = next; thing != _things.end() && thing->at.z < next->at.z + 21; ++thing) {
                const bool wanted =
                    _line == Line::IntoObstacles ? thing->hinders && !thing->hit : !thing->hinders;
                const float value = wanted ? 1 : -1;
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

/// How often each racer is thrown back, and by one obstacle in a row at most.
class Throws {
public:
    explicit Throws(std::span<const Competitor> racers) : _obstacles(FindObjectsOfType<Obstacle>()) {
        for (const Competitor& racer : racers)
            _racers.push_back({.instance = racer.Instance, .at = racer.Instance->GetTransform().Position()});
    }

    /// Looks at everybody once a frame.
    void Look() {
        for (Racer& racer : _racers) {
            const Vec3 at = racer.instance->GetTransform().Position();
            const Vec3 before = std::exchange(racer.at, at);
            if (at.z > before.z - 10) continue;
            const Ref<Obstacle> by = *std::ranges::min_element(_obstacles, {}, [&](Ref<Obstacle> obstacle) {
                return glm::distance(obstacle->GetTransform().Position(), before);
            });
            racer.inARow = by == std::exchange(racer.lastBy, by) ? racer.inARow + 1 : 1;
            racer.mostInARow = std::max(racer.mostInARow, racer.inARow);
            ++racer.count;
        }
    }

    int Count(const SceneObject& instance) const { return Of(instance).count; }
    int MostInARow(const SceneObject& instance) const { return Of(instance).mostInARow; }

private:
    struct Racer {
        Ref<SceneObject> instance;
        Vec3 at;
        Ref<Obstacle> lastBy;
        int inARow = 0;
        int mostInARow = 0;
        int count = 0;
    };

    const Racer& Of(const SceneObject& instance) const {
        return *std::ranges::find_if(_racers,
                                     [&](const Racer& racer) { return racer.instance.Get() == &instance; });
    }

    std::vector<Ref<Obstacle>> _obstacles;
    std::vector<Racer> _racers;
};

class TrackTest : public RaceTest, public testing::WithParamInterface<int> {
protected:
    struct Outcome {
        int place = 0;
        double seconds = 0;  ///< The player's, from the start to the line.
        int hits = 0;        ///< Of the player.
    };

    static bool IsBoss() { return RaceDataSO::Instance()->Item(GetParam()).IsBossRace(); }
    static int LastWinningPlace() { return IsBoss() ? 1 : TrackData::LastPodiumPlace; }

    /// Races until everybody is over the line. Nobody may leave the track, and a player who steers is not
    /// caught by an obstacle. Hands off, it takes the good line once every rival is in; `whileHeld` runs each
    /// frame until then.
    Outcome Race(Line line, std::uint64_t seed, const std::function<void()>& whileHeld = {}) {
        StartRace(GetParam(), seed);
        // The results stay up until the last rival is in.
        const Ref<RaceRewardWindow> window = FindObjectOfType<RaceRewardWindow>(Inactive::Include);
        SetMemberAtPath(Instance::Of(*window), "autoClose", false);
        const int& losses = CountRaises(events::OnPlayerLose);
        const auto hits = Record<Ref<Transform>>(events::OnObstacleHit);
        const double start = Time::Now();
        const std::span<const Competitor> standings = Standings();
        Pilot pilot(input, line);
        Throws throws(standings);
        double playerTime = 0;
        std::size_t heard = 0;
        const auto over = [&] {
            if (results->empty()) playerTime = Time::Now() - start;
            throws.Look();
            for (; heard < hits->size(); ++heard) pilot.Hit(hits->at(heard)->Position());
            const auto rivalDone = [](const Competitor& racer) {
                return racer.IsPlayer || racer.FinishedRace;
            };
            if (std::ranges::all_of(standings, rivalDone)) {
                pilot.TakeTheGoodLine();
            } else if (whileHeld) {
                whileHeld();
            }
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
        const SceneObject& player = Character::Instance()->GetObject();
        EXPECT_EQ(throws.Count(player), static_cast<int>(hits->size()));
        if (line != Line::HandsOff) {
            EXPECT_LE(throws.MostInARow(player), MostThrowsInARow) << "caught by an obstacle";
        }
        EXPECT_EQ(results->size(), 1u);
        const int place = results->at(0).Position;
        EXPECT_EQ(losses, GetParam() >= 2 && place > LastWinningPlace() ? 1 : 0);
        return {place, playerTime, static_cast<int>(hits->size())};
    }
};

TEST_P(TrackTest, EverybodyFinishesTheGoodLineWinsAndEachObstacleRunIntoCostsTime) {
    const bool boss = IsBoss();
    const std::uint64_t seed = 10 * GetParam();

    const Outcome bad = Race(Line::IntoObstacles, seed + 1);
    EXPECT_EQ(Standings().size(), boss ? 2u : 5u);
    // A boss is beaten only by a clean run.
    EXPECT_EQ(FindObject("YouLost") != nullptr, boss);

    const Outcome good = Race(Line::Good, seed + 3);
    EXPECT_THAT(good.seconds, testing::AllOf(testing::Gt(25), testing::Lt(45)));
    EXPECT_EQ(good.hits, 0);
    EXPECT_LE(good.place, LastWinningPlace());
    EXPECT_EQ(FindObject("BossDefeated") != nullptr, boss);
    EXPECT_EQ(RaceDataSO::Instance()->CurrentTrackIndex(), std::min(GetParam() + 1, TrackCount - 1));

    // Over the line in its own time, with rivals still racing or not: each obstacle costs it a second and a
    // half or more, the stumble and the way back.
    EXPECT_GT(bad.hits, 2);
    EXPECT_GT(bad.seconds - good.seconds, bad.hits * 1.5);
    // Rivals only stumble at a hurdle, so what the obstacles cost the player keeps it off the podium.
    EXPECT_GT(bad.place, LastWinningPlace()) << "among the winners, though it ran into every obstacle";
}

TEST_P(TrackTest, HandsOffThePlayerRunsStraightAndIsThrownBackByTheFirstObstacleInItsLaneUntilItSteers) {
    std::optional<Vec3> start;
    float first = INFINITY;
    float furthest = 0;
    float widest = 0;
    const Outcome outcome = Race(Line::HandsOff, 10 * GetParam() + 2, [&] {
        const Vec3 at = Player().Position();
        if (!start) {
            start = at;
            for (const auto obstacle : FindObjectsOfType<Obstacle>()) {
                const Vec3 position = obstacle->GetTransform().Position();
                if (std::abs(position.x - at.x) < 1.5f && position.z > at.z)
                    first = std::min(first, position.z);
            }
        }
        furthest = std::max(furthest, at.z);
        widest = std::max(widest, std::abs(at.x - start->x));
    });
    EXPECT_LT(widest, 1.4f) << "metres off its lane";
    // Hardly beyond the obstacle, as it crawls on for a moment after each hit.
    EXPECT_LT(furthest, first + 2) << "past the first obstacle in its lane";
    EXPECT_GE(outcome.hits, 3);
    EXPECT_EQ(outcome.place, static_cast<int>(Standings().size()));
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackTest, testing::Range(0, TrackCount));

using TrackList = GameTest;

TEST_F(TrackList, TheTracksRacedHereAreAllThereAre) {
    EXPECT_EQ(RaceDataSO::Instance()->Count(), TrackCount) << "set TrackCount in tracks_test.cpp";
}

}  // namespace
}  // namespace game
