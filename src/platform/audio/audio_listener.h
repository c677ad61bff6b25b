#pragma once
// The ears of the scene (usually on the camera) and the global switches of all sound: the
// pause that holds every source (except those that ignore it) and the master volume.

#include "platform/core/behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
public:
    /// Holds (true) or releases (false) the playback of every source.
    static void SetPause(bool paused);
    static bool IsPaused();
    /// Master volume 0..1 (clamped).
    static void SetVolume(float volume);
    static float Volume();
};

}  // namespace engine
