/*
 * Plays clips through AudioSource and reads the outcome from the silent back end, which records
 * starts and stops instead of making sound. The tests follow volume, pitch, enabling, looping and
 * pausing, and step frames to move playback on.
 */
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/engine.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// An effects source and a one-second clip, with the silent back end's record at hand.
class AudioSourceTest : public testsupport::EngineTest {
protected:
    // The base SetUp runs first, before objects are created. A thousand mono samples at 1000 Hz
    // make a clip of one second, and play-on-awake is off so that the record starts empty.
    void SetUp() override {
        EngineTest::SetUp();
        oneSecond = AudioClip::Create("second", 1000, 1, std::vector<float>(1000, 0.1f));
        source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
    }
    const std::vector<SilentAudioBackend::PlayRecord>& Played() {
        return Ctx().Module<AudioSystem>().Silent()->Played();
    }
    std::shared_ptr<const AudioClip> oneSecond;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotIsRecordedWithTheSourceVolumeAndPitch) {
    source->SetVolume(0.5f);
    source->SetPitch(1.3f);
    StepFrames(2);
    source->PlayOneShot(AudioClips::Get("appearSfx"), 0.8f);
    ASSERT_EQ(Played().size(), 1u);
    const auto& record = Played().front();
    EXPECT_EQ(record.clipName, "appearSfx");
    EXPECT_EQ(record.sourceName, "Sfx");
    // The source's 0.5 times the shot's 0.8.
    EXPECT_FLOAT_EQ(record.volume, 0.4f);
    EXPECT_FLOAT_EQ(record.pitch, 1.3f);
    EXPECT_TRUE(record.oneShot);
    EXPECT_NEAR(record.gameTime, 2 * kStep, 1e-6);
    EXPECT_FALSE(source->IsPlaying()) << "one-shots are not the source's clip";

    source->SetVolume(7);
    EXPECT_EQ(source->Volume(), 1) << "volume is clamped";
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndReenablingPlaysOnAwakeAgain) {
    source->SetClip(oneSecond);
    source->SetPlayOnAwake(true);
    source->SetEnabled(false);
    source->PlayOneShot(oneSecond);
    source->Play();
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(LogLines().size(), 1u) << "one warning, not one per call";

    // Enabling starts the clip because play-on-awake is set; the calls made while disabled were
    // dropped and are not caught up.
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_FALSE(Played().back().oneShot);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying()) << "disabling stops the clip";
}

TEST_F(AudioSourceTest, PlaybackRunsInRealTimeAtThePitch) {
    source->SetClip(oneSecond);
    source->SetPitch(2);
    Time::SetTimeScale(0);
    source->Play();
    // A quarter of a second at pitch 2 covers half the clip. The next 0.3 s would reach 1.1 s,
    // past its end.
    StepSeconds(0.25);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 1e-3f) << "game time is stopped, real time is not";
    StepSeconds(0.3);
    EXPECT_FALSE(source->IsPlaying()) << "a one-second clip at double speed is over after half a second";
    // A clip that runs out by itself is recorded as stopped too.
    EXPECT_EQ(Ctx().Module<AudioSystem>().Silent()->Stopped().size(), 1u);

    source->SetLoop(true);
    source->Play();
    // 0.75 s at pitch 2 is 1.5 s of sound, which leaves 0.5 after one wrap.
    StepSeconds(0.75);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 1e-3f) << "a loop wraps around";
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    auto* ui = GameObject::Create("UiSfx")->AddComponent<AudioSource>();
    for (AudioSource* s : {source, ui}) {
        s->SetClip(oneSecond);
        // Looping keeps the UI source from running out, since it gets through a full second of
        // sound in this test.
        s->SetLoop(true);
        s->Play();
    }
    // Set after Play, so the flag has to work on a source that is already playing.
    ui->SetIgnoreListenerPause(true);
    StepSeconds(0.25);
    const float held = source->PlaybackTime();
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::IsPaused());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(source->PlaybackTime(), held);
    EXPECT_NEAR(ui->PlaybackTime(), 0.75f, 1e-3f);

    AudioListener::SetPause(false);
    StepSeconds(0.25);
    EXPECT_NEAR(source->PlaybackTime(), held + 0.25f, 1e-3f);

    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Time passes while the source itself is paused, and UnPause must go on from the held
    // position.
    StepSeconds(0.1);
    source->UnPause();
    EXPECT_NEAR(source->PlaybackTime(), held + 0.25f, 1e-3f);
    EXPECT_TRUE(source->IsPlaying());

    // The listener's volume is clamped to 1 like a source's.
    AudioListener::SetVolume(2);
    EXPECT_EQ(AudioListener::Volume(), 1);
}

}  // namespace
