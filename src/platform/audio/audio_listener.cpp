/*
 * Forwards the global pause and master volume to the current AudioSystem; the listener stores
 * neither, so both apply whichever listener exists.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace engine {

void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().SetListenerPaused(paused);
}
bool AudioListener::IsPaused() {
    return AudioSystem::Current().ListenerPaused();
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().SetListenerVolume(volume);
}
float AudioListener::Volume() {
    return AudioSystem::Current().ListenerVolume();
}

}  // namespace engine
