/*
 * Measures a race by comparing what each look sees with what the last one left behind. `Look`
 * starts afresh for new standings, waits for the player's steering to be enabled, and then updates
 * a record for each racer. The queries read only those records, so they still answer once the
 * standings are gone.
 */
#include "drive/race_watch.h"

#include "engine/physics/collider.h"
#include "game/race/racers/race_character.h"
#include "game/race/standings/race_leaderboard.h"
#include "game/race/steering/character_draggin.h"
#include "game/race/track/speed_change_object.h"
#include "game/running/runner/character.h"

namespace drive {
using namespace engine;
using namespace game;

namespace {

/// How near a racer's middle comes to an obstacle's box when it runs into it.
constexpr float Reach = 0.7f;

bool Started() {
    const Ref<Character> player = Character::Instance();
    if (!player) return false;
    // The null pointer argument only carries the type, so one lambda can test both kinds of
    // steering.
    const auto racing = [&]<class Steering>(Steering*) {
        const Ref<Steering> steering = player->GetComponent<Steering>();
        return steering && steering->Enabled();
    };
    return racing(static_cast<RaceCharacter*>(nullptr)) || racing(static_cast<CharacterDraggin*>(nullptr));
}

// The position serves to tell obstacles apart, the box to tell whether a racer touches one.
struct Reachable {
    Vec3 at;
    AlignedBox box;
};

std::vector<Reachable> Obstacles() {
    std::vector<Reachable> obstacles;
    for (const Ref<Obstacle> obstacle : FindObjectsOfType<Obstacle>()) {
        if (const Ref<Collider> collider = obstacle->GetComponent<Collider>())
            obstacles.push_back({obstacle->GetTransform().Position(), collider->Bounds()});
    }
    return obstacles;
}

// The box grows by `Reach` sideways and along the track: one from x = 1 to 2 is reached between
// 0.3 and 2.7. A racer that is 1 or more above its top passes over it.
bool Reaches(Vec3 racer, const AlignedBox& box) {
    return racer.x > box.min.x - Reach && racer.x < box.max.x + Reach && racer.z > box.min.z - Reach &&
           racer.z < box.max.z + Reach && racer.y < box.max.y + 1;
}

}  // namespace

void RaceWatch::Look() {
    const Ref<RaceLeaderboard> standings = FindObjectOfType<RaceLeaderboard>();
    if (!standings) {
        // Forgets only the standings; the measurements stay until `Begin`.
        _standings = {};
        return;
    }
    if (standings != _standings) Begin(standings);
    if (!_started) {
        if (!Started()) return;
        _started = Time::Now();
    }

    const double now = Time::Now();
    _lastLook = now;
    const std::vector<Reachable> obstacles = Obstacles();
    for (const Competitor& competitor : standings->Competitors()) {
        if (!competitor.Instance) continue;
        auto racer = std::ranges::find(_racers, competitor.Instance, &Racer::object);
        if (racer == _racers.end()) {
            _racers.push_back({competitor.Instance, competitor.IsPlayer});
            racer = std::prev(_racers.end());
            // Without this a racer first seen at z = -20 would seem thrown back from the default
            // 0.
            racer->lastZ = competitor.Instance->GetTransform().Position().z;
        }
        // Only the first look that finds the racer finished sets its time.
        if (competitor.FinishedRace && !racer->finished) racer->finished = now - *_started;
        if (competitor.IsPlayer && !racer->finished) _place = competitor.Position;

        const Vec3 at = competitor.Instance->GetTransform().Position();
        // `lastZ` moves on at every look, thrown or not. From 50 to 35 is a throw, as 35 is less
        // than 50 - 8; from 50 to 45 is not.
        if (at.z < std::exchange(racer->lastZ, at.z) - ThrownBack) {
            // Thrown by what it ran into last; the same one as before makes the run longer.
            racer->repeat = racer->touched && racer->touched == racer->thrownBy ? racer->repeat + 1 : 1;
            // Comes after the comparison above, which needs the obstacle of the throw before.
            // Hitting A, A, B gives repeats of 1, 2, 1.
            racer->thrownBy = racer->touched;
            _longestRepeat = std::max(_longestRepeat, racer->repeat);
        }
        // Has to follow the check for a throw: that must blame what was touched before it, not
        // something at the place where the racer landed.
        for (const Reachable& obstacle : obstacles) {
            if (Reaches(at, obstacle.box)) racer->touched = obstacle.at;
        }
    }
}

void RaceWatch::Begin(Ref<RaceLeaderboard> standings) {
    *this = {};
    // Set after the reset, which clears it too; otherwise each look would begin the race again.
    _standings = standings;
}

double RaceWatch::TimeOf(const Racer& racer) const {
    // A racer still running gets the time up to the last look, and 0 if no race has started.
    return racer.finished.value_or(_lastLook - _started.value_or(_lastLook));
}

bool RaceWatch::PlayerOver() const {
    return std::ranges::any_of(_racers, [](const Racer& racer) { return racer.isPlayer && racer.finished; });
}

double RaceWatch::PlayerTime() const {
    const auto player = std::ranges::find(_racers, true, &Racer::isPlayer);
    return player == _racers.end() ? 0 : TimeOf(*player);
}

double RaceWatch::SlowestRivalTime() const {
    double slowest = 0;
    for (const Racer& racer : _racers) {
        if (!racer.isPlayer) slowest = std::max(slowest, TimeOf(racer));
    }
    return slowest;
}

int RaceWatch::RivalsStillRunning() const {
    return static_cast<int>(std::ranges::count_if(
        _racers, [](const Racer& racer) { return !racer.isPlayer && !racer.finished; }));
}

}  // namespace drive
