#pragma once
// SDL_mixer, opened with the sound device instead of at program start: the library and the
// codec libraries it brings (MIDI synthesis, trackers, decoders) take as long to load as a
// tenth of the whole start-up to the first frame. Calls go through this table of its
// functions, filled by Load.

#include <SDL_mixer.h>

namespace engine {

#define BREVANT_MIXER_FUNCTIONS(X)                                                             \
    X(OpenAudioDevice)                                                                         \
    X(CloseAudio)                                                                              \
    X(QuerySpec)                                                                               \
    X(AllocateChannels) X(HaltChannel) X(Volume) X(MasterVolume) X(QuickLoad_RAW) X(FreeChunk) \
        X(PlayChannelTimed) X(Pause) X(Resume) X(Playing) X(Paused)

struct MixerLibrary {
#define BREVANT_MIXER_POINTER(name) decltype(&Mix_##name) name = nullptr;
    BREVANT_MIXER_FUNCTIONS(BREVANT_MIXER_POINTER)
#undef BREVANT_MIXER_POINTER

    /// Opens the library once; false (logged each time) when it or one of its functions is
    /// missing.
    static bool Load();
};

/// The loaded functions (Load must have succeeded).
const MixerLibrary& Mix();

}  // namespace engine
