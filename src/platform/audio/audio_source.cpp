/*
 * Turns a source's settings and calls into voices of the AudioSystem. Play keeps the id of its one
 * main voice in voice_, where 0 means none, and replaces that voice when called again. One-shots
 * are started without keeping their id, so pausing, seeking and the playing query concern the main
 * voice alone. Setters store the value first and then have the audio system update running voices.
 */
#include "platform/audio/audio_source.h"

#include "platform/app/log.h"
#include "platform/audio/audio_system.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Needed before clamping, since std::clamp would let NaN through.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

AudioSource::AudioSource() {
    // Make the audio model (and its frame step) now, while the scene is built, not later inside
    // a frame step.
    AudioSystem::Current();
}

// Setting the same clip again leaves its playback undisturbed; a different one stops the main
// voice, and Play must be called to hear it.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    if (voice_) AudioSystem::Current().StopVoice(voice_);
    voice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(Finite(volume, 1), 0.0f, 1.0f);
    AudioSystem::Current().RefreshVoicesOf(*this);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(Finite(pitch, 1), -3.0f, 3.0f);
    AudioSystem::Current().RefreshVoicesOf(*this);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) AudioSystem::Current().SetVoiceLoop(voice_, loop);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    AudioSystem::Current().RefreshVoicesOf(*this);
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    ignoreListenerPause_ = ignore;
    // Re-applies the listener's pause to this source's voices.
    AudioSystem& audio = AudioSystem::Current();
    audio.SetListenerPaused(audio.ListenerPaused());
}

// Warns once per disabled spell, because OnEnable clears the flag.
bool AudioSource::CanPlay() {
    if (IsActiveAndEnabled()) return true;
    // Sounds switched off in the settings disable their source; one line is enough.
    if (!warnedDisabled_) {
        warnedDisabled_ = true;
        Debug::LogWarningf("audio source on '{}' is disabled; it plays nothing", GetGameObject().Name());
    }
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay()) return;
    AudioSystem& audio = AudioSystem::Current();
    if (voice_) audio.StopVoice(voice_);
    voice_ = audio.StartVoice(*this, clip_, 1, loop_, false);
}

void AudioSource::Stop() {
    // Passes the source rather than voice_, as one-shots have no stored id. A null audio system is
    // accepted, so stopping does not depend on one existing.
    if (AudioSystem* audio = Ctx().FindModule<AudioSystem>()) audio->StopVoicesOf(*this);
    voice_ = 0;
}

void AudioSource::Pause() {
    if (voice_) AudioSystem::Current().SetVoicePaused(voice_, true);
}

void AudioSource::UnPause() {
    if (voice_) AudioSystem::Current().SetVoicePaused(voice_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarningf("audio source on '{}': PlayOneShot without a clip", GetGameObject().Name());
        return;
    }
    if (!CanPlay()) return;
    // The scale has a floor but no ceiling here: -1 becomes 0, NaN becomes 1 and 2.5 stays 2.5.
    AudioSystem::Current().StartVoice(*this, std::move(clip), std::max(0.0f, Finite(volumeScale, 1)), false,
                                      true);
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* audio = Ctx().FindModule<AudioSystem>();
    return voice_ && audio && audio->IsVoicePlaying(voice_);
}

float AudioSource::PlaybackTime() const {
    const AudioSystem* audio = Ctx().FindModule<AudioSystem>();
    return voice_ && audio ? audio->VoiceTime(voice_) : 0.0f;
}

void AudioSource::SetPlaybackTime(float seconds) {
    if (voice_) AudioSystem::Current().SetVoiceTime(voice_, seconds);
}

void AudioSource::OnEnable() {
    warnedDisabled_ = false;
    // Runs on every enable, not just the first, so a source switched off and on starts its clip
    // again.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
