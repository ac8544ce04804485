// What the races' cameras show of the player, thrown back and over the line.
#include "engine/graphics/cameras/camera.h"
#include "game/race/racers/race_character.h"
#include "game/race/track/finish_line.h"
#include "game/race/track/speed_change_object.h"
#include "support/race_test.h"

namespace game {
namespace {

class RaceCamerasTest : public RaceTest {
protected:
    /// The player's figure, from its feet to its head, is well inside the main camera's picture.
    static bool PlayerInPicture() {
        const Ref<Camera> camera = Camera::Main();
        // Tests the feet and a point 2 units above them. Viewport coordinates run from 0 to 1
        // across the picture, so this keeps a margin of a twentieth at each edge, and the depth
        // check rules out a player behind the camera or too close to it.
        return std::ranges::all_of(std::array{0.0f, 2.0f}, [&](float height) {
            const Vec3 seen = camera->WorldToViewportPoint(Player().Position() + axis::Up * height);
            return seen.z > 2 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f;
        });
    }

    /// Alone on the track, with the first obstacle put in its way.
    static Ref<Obstacle> ObstacleAhead() {
        for (const Competitor& racer : Standings()) {
            // Rivals are removed so that none can reach the obstacle first or get in the player's
            // way.
            if (!racer.IsPlayer) racer.Instance->Destroy();
        }
        const Ref<Obstacle> obstacle = FindObjectsOfType<Obstacle>().front();
        const Vec3 at = Player().Position();
        // Placed 20 units ahead in the player's own line, at the height it already had.
        obstacle->GetTransform().SetPosition({at.x, obstacle->GetTransform().Position().y, at.z + 20});
        return obstacle;
    }
};

TEST_F(RaceCamerasTest, AThrownPlayerStaysInThePictureAtAnyFrameRate) {
    struct Race {
        const char* scene;
        int track;
    };
    for (const Race race : {Race{"Race-New", 0}, Race{"Race-New", 3}, Race{"Race", 0}}) {
        // Short and long frames are both tried, since a camera that follows by a share of the
        // distance per frame behaves differently at each length.
        for (const float frame : {1.0f / 60, 1.0f / 30, 0.1f, 0.25f}) {
            SCOPED_TRACE(fmt::format("{} on track {} in frames of {:.3f} s", race.scene, race.track, frame));
            StartRace(race.track, 1, race.scene);
            Play(1);
            ASSERT_TRUE(PlayerInPicture()) << "before the throw";
            const Ref<Obstacle> obstacle = ObstacleAhead();
            // The reference keeps counting as hits occur, so the loop below can watch it.
            const int& hits = CountRaises(events::OnObstacleHit);
            float thrown = 0;
            Vec3 last = Player().Position();
            // A frame longer than the longest counts as the longest, so this is game time.
            for (const double start = Time::Now(); Time::Now() < start + 4;) {
                runtime->Frame(frame, false);
                const Vec3 at = Player().Position();
                // Keeps the largest drop in z from one frame to the next: going from 30 to 12
                // gives 18. Running forwards gives a negative number, which leaves the maximum
                // alone. The check for more than 14 thus asks for a jump back within one frame,
                // even at a sixtieth of a second.
                thrown = std::max(thrown, std::exchange(last, at).z - at.z);
                // Run into once.
                if (hits > 0 && obstacle) obstacle->GetObject().Destroy();
                EXPECT_TRUE(PlayerInPicture()) << fmt::format("{:.2f} s in, at z = {:.1f}, after {} hits",
                                                              Time::Now() - start, at.z, hits);
            }
            EXPECT_EQ(hits, 1);
            EXPECT_GT(thrown, 14) << "it was not thrown";
        }
    }
}

TEST_F(RaceCamerasTest, EveryFinisherStopsInItsLaneFacingDownTheTrackAndTheFinishShotShowsThePlayer) {
    StartRace(0);
    const float line = FindObjectOfType<FinishLine>()->GetTransform().Position().z;
    struct Finisher {
        Ref<RaceCharacter> racer;
        std::optional<float> crossedAt;
    };
    std::vector<Finisher> finishers;
    float rivalX = -3.6f;
    for (const Competitor& competitor : Standings()) {
        const Ref<RaceCharacter> racer = competitor.Instance->GetComponent<RaceCharacter>();
        // Rivals get lanes 1.8 apart from the left, -3.6, then -1.8 and so on, as exchange hands
        // out the old value while storing the next. The player starts at 2.6.
        const float x = competitor.IsPlayer ? 2.6f : std::exchange(rivalX, rivalX + 1.8f);
        // Everyone is put 6 units short of the line, so that all can cross within the three
        // seconds played.
        racer->Movement().Teleport({x, 0, line - 6});
        finishers.push_back({racer, std::nullopt});
    }
    // The player still steers for the side wall as it crosses, and rivals wander.
    input.Press(Key::Right);
    for (const double start = Time::Now(); Time::Now() < start + 3;) {
        Step();
        for (const Competitor& competitor : Standings()) {
            // Matched by object and not by position in the list, because the standings may change
            // order as racers finish.
            const auto finisher = std::ranges::find(finishers, competitor.Instance, [](const Finisher& each) {
                return Ref<SceneObject>(each.racer->GetObject());
            });
            // Notes where a racer was in the first frame that reports it finished. Later frames
            // must not overwrite this, or drifting after the line would go unseen.
            if (competitor.FinishedRace && !finisher->crossedAt)
                finisher->crossedAt = finisher->racer->GetTransform().Position().x;
        }
    }
    for (const Finisher& finisher : finishers) {
        SCOPED_TRACE(finisher.racer->GetObject().Name());
        // Stops here for a racer that did not finish, as the crossing point is dereferenced below.
        ASSERT_TRUE(finisher.crossedAt);
        const Transform& body = finisher.racer->GetTransform();
        EXPECT_NEAR(body.Position().x, *finisher.crossedAt, 0.3f);
        // A forward z above 0.99 means within about 8 degrees of straight down the track, even for
        // the player, whose steering key is still held.
        EXPECT_GT(body.Forward().z, 0.99f);
        EXPECT_EQ(finisher.racer->Speed(), 0);
    }
    EXPECT_TRUE(PlayerInPicture());
    EXPECT_NEAR(Camera::Main()->WorldToViewportPoint(Player().Position()).x, 0.5f, 0.15f)
        << "the finish shot is square in front of the player";
}

}  // namespace
}  // namespace game
