#pragma once
// What plays the sound: the engine's audio model tells a back end to start, stop and pause
// voices (one clip playing once or looping) and keeps it told of volume and pitch. Headless the
// silent back end only records; the desktop front end plugs in one on SDL_mixer.

#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

using VoiceId = std::uint64_t;

/// A voice to start: the clip, its effective volume (0..1, already muted or scaled), its pitch
/// (playback speed), whether it loops, and whether it is a one-shot.
struct VoiceRequest {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    std::string sourceName;  ///< the playing object's name, for logs and tests
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(VoiceId voice, const VoiceRequest& request) = 0;
    /// Also called when a voice has reached its end, so the back end can free it.
    virtual void Stop(VoiceId voice) = 0;
    /// Paused by its source or by the listener's pause (the model combines the two).
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
