/*
 * Exercises small helper components that share one scene: a timer and a lock, camera effects, a
 * ground shadow, a toggle, pooled particles, an event-driven script and looping sounds. The
 * fixture loads the scene and steps once, so each test finds its objects already started. From
 * there the tests call a component or raise an event, let time pass and look at the result.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "game/core/cameras/camera_shake_enforcer.h"
#include "game/core/cameras/solo_virtual_camera_controller.h"
#include "game/core/pools/particles_pooler.h"
#include "game/core/pools/simple_particle.h"
#include "game/core/scene_helpers/number_id_checker_with_gid_key.h"
#include "game/core/scene_helpers/timer_controller.h"
#include "game/core/sound/stovel_sound_manger.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/economy/upgrades/idle_upgrades_data.h"

#include "support/game_test.h"

namespace game {
namespace {

class Helpers : public GameTest {
protected:
    void OnStarted() override {
        // The base prepares the game first, since loading the scene relies on it.
        GameTest::OnStarted();
        Scenes::LoadNow("Helpers");
        Step();
    }
};

TEST_F(Helpers, TheTimerCountsDownAndOpensALockThatStaysOpen) {
    Get<NumberIDCheckerWithGidKey>("Lock")->CheckForSameString(4);
    Get<TimerController>("Clock")->StartTimer();
    Play(2.5f);
    Get<TimerController>("Clock")->StartTimer();
    Play(2.5f);
    EXPECT_EQ(Get<RichText>("Clock")->Text(), "00:01 left");
    // Nothing is stored while the clock still shows a second. After the last 0.6 s the restart
    // shows that the opening was saved, because the lock does not come back with the scene.
    EXPECT_FALSE(Stored().HasKey("SavedKeyThing_door"));
    Play(0.6f);
    Restart();
    EXPECT_FALSE(FindObject("Lock"));
}

TEST_F(Helpers, CamerasShakeGoSoloAndEaseBack) {
    const auto shot = Get<VirtualCamera>("Shot");
    Get<CameraShakeEnforcer>("Shot")->ShakeCamera();
    Get<SoloVirtualCameraController>("Shot")->SetVirtualCameraAsSolo();
    // Pushed aside so that there is a way to ease back; about two seconds later it is at 0 again.
    FindObject("Ball")->GetTransform().Translate({3, 0, 0});
    Play(0.1f);
    EXPECT_EQ(shot->AmplitudeGain(), 2);
    EXPECT_EQ(CameraRig::Solo(), shot);
    Play(2);
    shot->GetObject().SetActive(false);
    EXPECT_EQ(shot->AmplitudeGain(), 0);
    EXPECT_FALSE(CameraRig::Solo());
    EXPECT_NEAR(FindObject("Ball")->GetTransform().Position().x, 0, 0.01f);
}

TEST_F(Helpers, TheShadowLiesOnTheGroundAndTheSwitchShowsItsSide) {
    const Transform& shadow = FindObject("Shadow")->GetTransform();
    EXPECT_NEAR(shadow.LocalScale().x, 2.5f, 0.01f);
    EXPECT_NEAR(shadow.Position().y, 0.01f, 0.005f);
    Get<Toggle>("Switch")->SetIsOn(true);
    // The side that is switched off counts as not found.
    EXPECT_TRUE(FindObject("Sun") && !FindObject("Moon"));
}

TEST_F(Helpers, ARestyledEffectComesBackAsItWas) {
    // The first effect is still playing at the second call, so the pool needs two. The scale
    // multiplies the effect's own size: 0.5 * 3 = 1.5.
    for (int i = 0; i < 2; ++i) ParticlesPooler::Instance()->PlayParticle("Puff", Vec3(1), Color::Black(), 3);
    const auto puffs = FindObjectsOfType<SimpleParticle>();
    ASSERT_EQ(puffs.size(), 2);
    EXPECT_EQ(puffs[0]->mainParticle()->startSize, Spread(1.5f));
    Play(1);
    ParticlesPooler::Instance()->PlayParticle("Puff", Vec3(0));
    // Both have finished by now, so the one found is the one in use again, and its size is back at
    // 0.5 rather than still 1.5.
    EXPECT_EQ(FindObjectOfType<SimpleParticle>(), puffs[0]);
    EXPECT_EQ(puffs[0]->mainParticle()->startSize, Spread(0.5f));
}

TEST_F(Helpers, AScriptOfTheGamesNodesRunsFromOneBusEventToAnother) {
    // A reference to a running count; a copy would stay at 0.
    const int& done = CountRaises("HitDone");
    // Read beforehand so that the last check depends on the increase, not on the level the upgrade
    // starts with.
    const int level = IdleUpgradesData::Instance()->GetUpgrade("PlayerSpeedUpgrade")->UpgradeLevel();
    const auto ball = Get<MeshRenderer>("Ball");
    EventManager::Instance()->RaiseEvent<int>("Hit", 1);
    Step();
    EXPECT_GT(ball->SharedMaterial()->GetColor("_EmissionColor").r, 0.9f);
    Play(0.4f);
    EXPECT_EQ(ball->SharedMaterial()->GetColor("_EmissionColor").r, 0);
    // The glow has faded by 0.4 s, but the script is still under way; its closing event comes
    // within the next 0.2 s.
    EXPECT_EQ(done, 0);
    Play(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ball->GetColor(), Color::Parse("#4CCB5A"));
    EXPECT_NEAR(ball->GetTransform().EulerAngles().y, 90, 0.01f);
    EXPECT_EQ(IdleUpgradesData::Instance()->GetUpgrade("PlayerSpeedUpgrade")->UpgradeLevel(), level + 1);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Helpers, ALoopKeepsItsSourceAndAnUnknownClipIsAnError) {
    const auto speaker = Get<StovelSoundManger>("Speaker");
    const auto sources = [] { return FindObjectsOfType<AudioSource>().size(); };
    const auto before = sources();
    for (int i = 0; i < 2; ++i) speaker->PlayLoopSound("Hum", 0.5f);
    // Asking twice for the same loop adds one source, and stopping it once removes that source
    // again.
    EXPECT_EQ(sources(), before + 1);
    speaker->StopLoopSound("Hum");
    EXPECT_EQ(sources(), before);
    speaker->PlaySound("Whistle");
    // An unknown name is logged as an error, not thrown.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("audio clip does not exist"));
}

}  // namespace
}  // namespace game
