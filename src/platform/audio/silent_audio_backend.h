#pragma once
// The headless audio back end: plays nothing and records what it was asked to play, so tests
// can read which clip was played, how loud, at what pitch and when.

#include "platform/audio/audio_backend.h"

#include <string>
#include <vector>

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    struct PlayRecord {
        VoiceId voice = 0;
        std::string clipName;
        std::string sourceName;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool oneShot = false;
        double gameTime = 0;  ///< when it was asked for
        double realTime = 0;
    };

    void Play(VoiceId voice, const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId, bool) override {}
    void SetVolume(VoiceId, float) override {}
    void SetPitch(VoiceId, float) override {}
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }

    /// Every voice started, oldest first.
    const std::vector<PlayRecord>& Played() const { return played_; }
    /// The voices stopped (or ended), oldest first.
    const std::vector<VoiceId>& Stopped() const { return stopped_; }
    float MasterVolume() const { return masterVolume_; }
    void Clear();

private:
    std::vector<PlayRecord> played_;
    std::vector<VoiceId> stopped_;
    float masterVolume_ = 1;
};

}  // namespace engine
