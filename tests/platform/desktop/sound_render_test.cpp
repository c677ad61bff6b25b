// Sound through SDL_mixer (on SDL's dummy audio driver, which plays into nothing at the pace
// of a real device): the audio model's voices sound, hold and stop on the mixer's channels,
// and clips become the device's samples at their pitch.

#include "render_fixture.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/game_sounds.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/desktop/sdl_mixer_audio_backend.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace engine;

class SoundRenderTest : public testsupport::RenderTest {
protected:
    // The device choice has to be in the options before the test body runs, because the body asks
    // for the mixer straight away.
    void ConfigureApp(DesktopOptions& options) override { options.sound = true; }
};

TEST_F(SoundRenderTest, VoicesSoundHoldWithTheListenerAndStop) {
    SdlMixerAudioBackend* mixer = app->Audio();
    // An assertion rather than an expectation, since every later check dereferences this pointer.
    ASSERT_NE(mixer, nullptr) << "SDL's dummy audio driver opens a device";
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(GameSounds::Get("bgMusic"));
    // Looping keeps the music from ending by itself, so a change in the counts below comes from
    // the calls made here.
    music->SetLoop(true);
    music->Play();
    auto* effects = GameObject::Create("Effects")->AddComponent<AudioSource>();
    // A long one-shot, so it is still sounding whatever the machine's load when it is looked at.
    std::vector<float> hum(44100 * 5);
    // At 44100 samples a second, 0.05 radians per sample is a tone of about 351 Hz, and the 220500
    // samples last 5 seconds.
    for (std::size_t i = 0; i < hum.size(); ++i) hum[i] = 0.2f * std::sin(float(i) * 0.05f);
    const std::shared_ptr<const AudioClip> humClip = AudioClip::Create("hum", 44100, 1, hum);
    ASSERT_NE(humClip, nullptr);
    effects->PlayOneShot(humClip);
    EXPECT_EQ(mixer->SoundingCount(), 2u);

    // The pause separates the two counts: a held voice leaves SoundingCount but stays in
    // VoiceCount, so both fall or stay independently.
    AudioListener::SetPause(true);
    EXPECT_EQ(mixer->SoundingCount(), 0u);
    EXPECT_EQ(mixer->VoiceCount(), 2u) << "held, not stopped";
    AudioListener::SetPause(false);
    EXPECT_EQ(mixer->SoundingCount(), 2u);

    // A new pitch carries on at the new speed.
    music->SetPitch(1.5f);
    // Still two: the pitch change neither drops the music's voice nor leaves a second one sounding
    // beside it.
    EXPECT_EQ(mixer->SoundingCount(), 2u);
    // Stopping takes effect without a step in between, which leaves only the hum.
    music->Stop();
    EXPECT_EQ(mixer->VoiceCount(), 1u);
    // The one-shot ends by itself; the model lets the mixer go of it.
    StepSeconds(humClip->Length() + 0.2);
    EXPECT_EQ(mixer->VoiceCount(), 0u);
}

class LateSoundRenderTest : public testsupport::RenderTest {
protected:
    void ConfigureApp(DesktopOptions& options) override {
        options.sound = true;
        options.soundAfterFirstFrame = true;
    }
};

TEST_F(LateSoundRenderTest, TheSoundDeviceOpensOnceTheFirstFrameIsShown) {
    EXPECT_EQ(app->Audio(), nullptr) << "nothing opened before the first frame";
    // The mixer is fetched again after this step, because the pointer read before it was null.
    ASSERT_TRUE(app->Step(1.0 / 60.0));
    SdlMixerAudioBackend* mixer = app->Audio();
    ASSERT_NE(mixer, nullptr);
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(GameSounds::Get("bgMusic"));
    music->SetLoop(true);
    music->Play();
    EXPECT_EQ(mixer->SoundingCount(), 1u);
    ASSERT_TRUE(app->Step(1.0 / 60.0));
    // The same pointer after a second step shows that later frames keep the backend and its
    // playing voice.
    EXPECT_EQ(app->Audio(), mixer) << "opened once";
}

class SilentRenderTest : public testsupport::RenderTest {
protected:
    void ConfigureApp(DesktopOptions& options) override {
        options.sound = true;
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string before setenv, which may invalidate the pointer getenv returned;
        // the null check is needed because a std::string can't be built from null.
        previousDriver_ = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    }
    void TearDown() override {
        // The base teardown goes first, so the driver name changes back only after the fixture has
        // finished. The environment is shared by the whole process, and later tests would
        // otherwise inherit the bogus name.
        testsupport::RenderTest::TearDown();
        setenv("SDL_AUDIODRIVER", previousDriver_.c_str(), 1);
    }
    std::string previousDriver_;
};

TEST_F(SilentRenderTest, WithoutASoundDeviceTheGameGoesOnSilently) {
    EXPECT_EQ(app->Audio(), nullptr);
    EXPECT_NE(AudioSystem::Current().Silent(), nullptr);
    int lines = 0;
    // Each comparison adds 0 or 1, so this counts matching lines and would catch a message logged
    // repeatedly.
    for (const std::string& line : LogLines()) lines += line.find("no sound device") != std::string::npos;
    EXPECT_EQ(lines, 1);
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(GameSounds::Get("bgMusic"));
    music->Play();
    StepFrames(3);
    // The source's playing state comes from the audio model, so it holds with no device behind it.
    EXPECT_TRUE(music->IsPlaying());
}

// Convert is static, so this needs neither the app fixture nor an audio device.
TEST(SoundConversionTest, ClipsBecomeDeviceSamplesAtTheirPitch) {
    std::vector<float> ramp;
    // Sample i has the value i / 100, so an output value tells which clip sample it came from.
    for (int i = 0; i < 100; ++i) ramp.push_back(float(i) / 100.0f);
    std::vector<float> stereo;
    for (int i = 0; i < 100; ++i) stereo.insert(stereo.end(), {0.5f, -0.5f});
    const auto mono44 = AudioClip::Create("mono", 44100, 1, ramp);
    const auto mono22 = AudioClip::Create("slow", 22050, 1, ramp);
    const auto pair = AudioClip::Create("pair", 44100, 2, stereo);
    struct Case {
        const char* name;
        const AudioClip& clip;
        float pitch;
        // Start offset in seconds of the clip: 50 / 44100 skips 50 of the 100 frames and leaves
        // 50.
        double from;
        std::size_t frames;  // device frames (two samples each)
    };
    // Expected frames are the remaining clip frames * 44100 / (clip rate * pitch): 100 * 44100 /
    // 22050 gives 200 for the slow clip, and pitch 2 gives 50.
    const Case cases[] = {
        {"same rate", *mono44, 1, 0, 100},
        {"an octave up plays in half the time", *mono44, 2, 0, 50},
        {"half the rate lasts twice as long", *mono22, 1, 0, 200},
        {"from half way", *mono44, 1, 50.0 / 44100.0, 50},
        {"stereo stays stereo", *pair, 1, 0, 100},
    };
    for (const Case& c : cases) {
        const std::vector<std::int16_t> out =
            SdlMixerAudioBackend::Convert(c.clip, c.pitch, 44100, 2, c.from);
        // The output is interleaved, so 50 frames make 100 samples.
        EXPECT_EQ(out.size(), c.frames * 2) << c.name;
    }
    // Mono goes to both channels; samples keep their values; stereo keeps its sides.
    const std::vector<std::int16_t> fast = SdlMixerAudioBackend::Convert(*mono44, 2, 44100, 2);
    ASSERT_GE(fast.size(), 4u);
    // Indices 2 and 3 are the left and right samples of the second output frame.
    EXPECT_EQ(fast[2], fast[3]);
    // Clip sample 2 is 0.02, about 655 in 16 bits; the tolerance of 2 absorbs rounding.
    EXPECT_NEAR(fast[2], 0.02 * 32767, 2) << "the second frame at pitch 2 is the clip's third";
    const std::vector<std::int16_t> sides = SdlMixerAudioBackend::Convert(*pair, 1, 44100, 2);
    // Half of full scale is 16383.5 or 16384, depending on the scale factor, and the tolerance
    // accepts both.
    EXPECT_NEAR(sides[0], 16384, 2);
    EXPECT_NEAR(sides[1], -16384, 2);
}

}  // namespace
