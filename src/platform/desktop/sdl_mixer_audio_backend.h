#pragma once
// The desktop audio back end: each voice of the engine's audio model plays on an SDL_mixer
// channel, its clip converted once to the device's 16-bit stereo at the voice's pitch (pitch is
// playback speed, so a clip at pitch 2 plays an octave up in half the time). Looping voices
// (the music) loop on their channel. Volume, pause and master volume go straight to the mixer;
// a pitch change while playing carries on from where the voice is.

#include "platform/audio/audio_backend.h"

#include <SDL_stdinc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace engine {

class MixerDevice;

class SdlMixerAudioBackend final : public AudioBackend {
public:
    explicit SdlMixerAudioBackend(std::shared_ptr<MixerDevice> device);
    ~SdlMixerAudioBackend() override;

    void Play(VoiceId voice, const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetMasterVolume(float volume) override;

    /// Voices the back end holds (started and not stopped).
    std::size_t VoiceCount() const { return voices_.size(); }
    /// Whether the voice's channel is sounding now.
    bool IsSounding(VoiceId voice) const;
    /// How many of the voices are sounding now (not paused, not finished).
    std::size_t SoundingCount() const;

    /// The clip as interleaved 16-bit samples for a device, played at `pitch` from `fromSeconds`
    /// of the clip (linear interpolation; mono goes to every channel).
    static std::vector<std::int16_t> Convert(const AudioClip& clip, float pitch, int deviceRate,
                                             int deviceChannels, double fromSeconds = 0);

private:
    struct Chunk;
    struct Voice {
        int channel = -1;
        std::shared_ptr<const AudioClip> clip;
        float pitch = 1;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        Uint64 startTicks = 0;  ///< when the current chunk began (moved on by pauses)
        Uint64 pausedAtTicks = 0;
        double clipSecondsAtStart = 0;  ///< where in the clip the current chunk began
    };

    std::shared_ptr<Chunk> CachedChunk(const std::shared_ptr<const AudioClip>& clip, float pitch);
    /// Starts `chunk` on a free channel (adding channels when all are busy); false when none.
    bool Start(VoiceId id, Voice& voice, std::shared_ptr<Chunk> chunk, bool loop);
    bool Owns(VoiceId id, const Voice& voice) const;
    /// Seconds of the clip played so far.
    double ClipSeconds(const Voice& voice) const;

    std::shared_ptr<MixerDevice> device_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    /// The chunk each channel last played, kept until the channel plays another.
    std::vector<std::shared_ptr<Chunk>> channelChunk_;
    std::map<std::pair<const AudioClip*, int>,
             std::pair<std::shared_ptr<const AudioClip>, std::shared_ptr<Chunk>>>
        cache_;
};

}  // namespace engine
