#pragma once
// A sound player on an object: its clip (played, paused, stopped, looping or not) and any number
// of one-shots over it, at the source's volume and pitch. Playback runs in real time at the
// source's pitch, whatever the game's time scale; the listener's pause holds it. Disabling the
// source stops it; enabling it again plays its clip when playOnAwake is set. A disabled source
// plays nothing.

#include "platform/audio/audio_backend.h"
#include "platform/core/behaviour.h"

#include <memory>

namespace engine {

class AudioSource final : public Behaviour {
public:
    AudioSource();

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    /// Sets the clip Play() plays; the current clip stops.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    /// 0..1 (clamped); playing voices follow.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    /// Playback speed, -3..3 (clamped); the speed counts, not its sign.
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return playOnAwake_; }
    /// Plays the clip whenever the source becomes enabled on an active object.
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    bool IgnoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore);

    /// Plays the clip from its start (a paused clip starts again too).
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip once over whatever plays, at volume x volumeScale. Stopped only by Stop().
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    /// True while the clip plays (not paused, not ended). One-shots do not count.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool ignoreListenerPause_ = false;
    bool warnedDisabled_ = false;
    VoiceId voice_ = 0;
};

}  // namespace engine
