#pragma once
// The audio model of one engine context: the voices that play (each a clip started by a
// source, once or looping), the listener's pause and volume, and the back end they are passed
// to. Voices advance by the frame's real step at their pitch in the render step of every
// frame, whatever the game's time scale; the listener's pause holds them.

#include "platform/audio/audio_backend.h"
#include "platform/core/ref.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class SilentAudioBackend;

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The audio system of the current context (made on first use, with the silent back end).
    static AudioSystem& Current();

    /// Replaces the back end (null: the silent one again). Playing voices stop.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }
    /// The silent back end, or null when a front end's is in use.
    SilentAudioBackend* Silent();

    // [SECTION] Listener
    void SetListenerPaused(bool paused);
    bool ListenerPaused() const { return listenerPaused_; }
    void SetListenerVolume(float volume);
    float ListenerVolume() const { return listenerVolume_; }

    // [SECTION] Voices (used by AudioSource)
    VoiceId StartVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                       bool loop, bool oneShot);
    void StopVoice(VoiceId voice);
    /// Stops every voice of the source (its clip and its one-shots).
    void StopVoicesOf(const AudioSource& source);
    void SetVoicePaused(VoiceId voice, bool paused);
    /// True while the voice exists and is not paused by its source.
    bool IsVoicePlaying(VoiceId voice) const;
    bool HasVoice(VoiceId voice) const;
    /// Seconds of the clip played so far (0 for no voice).
    float VoiceTime(VoiceId voice) const;
    void SetVoiceTime(VoiceId voice, float seconds);
    void SetVoiceLoop(VoiceId voice, bool loop);
    /// Passes the source's volume, mute and pitch on to its voices.
    void RefreshVoicesOf(const AudioSource& source);
    std::size_t VoiceCount() const { return voices_.size(); }

    /// Advances every voice by `realSeconds` (called in each frame's render step).
    void Advance(float realSeconds);

private:
    struct Voice {
        VoiceId id = 0;
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        double time = 0;
        float volumeScale = 1;
        bool loop = false;
        bool oneShot = false;
        bool paused = false;      ///< by its source
        bool sentPaused = false;  ///< what the back end was last told
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    bool HeldByListener(const Voice& voice) const;
    void SendPaused(Voice& voice);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1;
};

}  // namespace engine
