/*
 * Runs sounds and haptics against a fake device that records the volume of each playing voice and
 * counts the pulses. The fixture hands itself over as both devices in its constructor; a test then
 * acts on clips, sources, the mixer or haptics, lets time pass and compares the record.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/haptics.h"
#include "engine/device/haptics_device.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

struct FakeSpeaker : AudioDevice, HapticsDevice {
    void Play(VoiceId voice, std::shared_ptr<const SoundRecipe>, float volume, float, bool) override {
        volumes[voice] = volume;
    }
    // at throws for a voice that is not playing, so adjusting one after its Stop shows up.
    void Adjust(VoiceId voice, float volume, float) override { volumes.at(voice) = volume; }
    void Stop(VoiceId voice) override { volumes.erase(voice); }
    void SetPaused(bool value) override { paused = value; }
    void Rumble(float, float) override { ++rumbles; }

    std::map<VoiceId, float> volumes;
    bool paused = false;
    int rumbles = 0;
};

// The speaker is the first base, so it is destroyed after EngineTest, whose setup points to it.
// The using line is needed because both bases have a Play.
class AudioTest : protected FakeSpeaker, public EngineTest {
protected:
    using EngineTest::Play;

    AudioTest() {
        setup.devices.audio = this;
        setup.devices.haptics = this;
    }
};

TEST_F(AudioTest, SourceGroupAndListenerEachScaleWhatIsPlaying) {
    const auto music = Build(R"(
- {name: Radio, components: [AudioSource: {clip: Music, group: Music, volume: 0.5, loop: true, playOnEnable: true}]}
)");
    const auto win = Resources::Load<AudioClip>("Win");
    win->Play();
    win->Play();
    // The second Win of the same frame adds no voice.
    EXPECT_THAT(volumes, ElementsAre(Pair(1, 0.5f), Pair(2, 1)));

    const auto mixer = Resources::Load<AudioMixer>("Mixer");
    mixer->SetFloat("SFX_Volume", -80);
    mixer->SetFloat("Ambience_Volume", -6);
    AudioListener::SetVolume(0.4f);
    Step();
    // 0.5 * 0.4 * 0.501 for -6 dB is 0.1, so Ambience_Volume reaches the Music group. The -80 dB
    // count as full silence, not as a factor of 0.0001.
    EXPECT_THAT(volumes, ElementsAre(Pair(1, FloatNear(0.1f, 0.001f)), Pair(2, 0)));

    runtime->SetPaused(true);
    EXPECT_TRUE(paused);
    music->SetActive(false);
    EXPECT_THAT(volumes, ElementsAre(Pair(2, 0)));
    Kill();
    EXPECT_TRUE(volumes.empty());
}

TEST_F(AudioTest, AClipLastsItsLengthInRealTimeWithoutADeviceToo) {
    setup.devices.audio = nullptr;
    Restart();
    const auto source = Make<AudioSource>();
    source->SetClip(Resources::Load<AudioClip>("Win"));
    Time::SetScale(0);
    source->Play();
    Play(source->Clip()->Length() - 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    Play(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, HapticsPulseUntilSwitchedOff) {
    Haptics::Play(HapticPattern::Failure);
    Play(1);
    EXPECT_EQ(rumbles, 3);

    Haptics::Play(HapticPattern::Failure);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPattern::Light);
    Play(1);
    // The first pulse comes at once. Switching off drops the other two, and Light is ignored: 3 +
    // 1.
    EXPECT_EQ(rumbles, 4);
}

TEST_F(AudioTest, TheVoicesOfEachTuneStayInStepAroundItsLoop) {
    for (const char* name : {"Music", "RaceMusic"}) {
        for (const SynthVoice& voice : Resources::Load<AudioClip>(name)->Recipe()->voices) {
            // A voice of 64 steps fits into 256 four times; one of 48 would leave 16 over.
            EXPECT_EQ(16 * 16 % voice.notes.steps, 0) << name << " has a voice of " << voice.notes.steps;
        }
    }
}

}  // namespace
}  // namespace engine
