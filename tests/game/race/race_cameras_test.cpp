// What the races' cameras show of the player.
#include "engine/graphics/cameras/camera.h"
#include "game/race/track/speed_change_object.h"
#include "support/race_test.h"

namespace game {
namespace {

class RaceCamerasTest : public RaceTest {
protected:
    /// The player's figure, from its feet to its head, is well inside the main camera's picture.
    static bool PlayerInPicture() {
        const Ref<Camera> camera = Camera::Main();
        return std::ranges::all_of(std::array{0.0f, 2.0f}, [&](float height) {
            const Vec3 seen = camera->WorldToViewportPoint(Player().Position() + axis::Up * height);
            return seen.z > 2 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f;
        });
    }

    /// Alone on the track, with the first obstacle put in its way.
    static Ref<Obstacle> ObstacleAhead() {
        for (const Competitor& racer : Standings()) {
            if (!racer.IsPlayer) racer.Instance->Destroy();
        }
        const Ref<Obstacle> obstacle = FindObjectsOfType<Obstacle>().front();
        const Vec3 at = Player().Position();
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
        for (const float frame : {1.0f / 60, 1.0f / 30, 0.1f, 0.25f}) {
            SCOPED_TRACE(fmt::format("{} on track {} in frames of {:.3f} s", race.scene, race.track, frame));
            StartRace(race.track, 1, race.scene);
            Play(1);
            ASSERT_TRUE(PlayerInPicture()) << "before the throw";
            const Ref<Obstacle> obstacle = ObstacleAhead();
            const int& hits = CountRaises(events::OnObstacleHit);
            float thrown = 0;
            Vec3 last = Player().Position();
            // A frame longer than the longest counts as the longest, so this is game time.
            for (const double start = Time::Now(); Time::Now() < start + 4;) {
                runtime->Frame(frame, false);
                const Vec3 at = Player().Position();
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

}  // namespace
}  // namespace game
