/*
 * Appends each play and stop request to a list in call order until Clear.
 */
#include "platform/audio/silent_audio_backend.h"

#include "platform/core/time.h"

namespace engine {

void SilentAudioBackend::Play(VoiceId voice, const VoiceRequest& request) {
    PlayRecord record;
    record.voice = voice;
    // A request without a clip is recorded under an empty name.
    record.clipName = request.clip ? request.clip->Name() : std::string();
    record.sourceName = request.sourceName;
    record.volume = request.volume;
    record.pitch = request.pitch;
    record.loop = request.loop;
    record.oneShot = request.oneShot;
    // Both clocks are read at the request, so the two times can differ.
    record.gameTime = Time::GameTime();
    record.realTime = Time::RealtimeSinceStartup();
    played_.push_back(std::move(record));
}

void SilentAudioBackend::Stop(VoiceId voice) {
    stopped_.push_back(voice);
}

// The master volume is kept.
void SilentAudioBackend::Clear() {
    played_.clear();
    stopped_.clear();
}

}  // namespace engine
