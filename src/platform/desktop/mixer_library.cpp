/*
 * Loads SDL_mixer at run time and keeps its functions in one table for the whole process, which
 * Mix hands out. Load fills a local table and publishes it only when every name was found, so
 * callers never see a half-filled one.
 */
#include "platform/desktop/mixer_library.h"

#include "platform/app/log.h"
#include "platform/core/assert.h"

#include <dlfcn.h>

namespace engine {
namespace {

MixerLibrary library;
bool loaded = false;

}  // namespace

bool MixerLibrary::Load() {
    if (loaded) return true;
    // Kept open for the rest of the run: the mixer may be opened and closed again.
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        Debug::LogWarningf("audio: SDL_mixer cannot be opened ({}); the game goes on silently", dlerror());
        return false;
    }
    MixerLibrary found;
    const char* missing = nullptr;
#define BREVANT_MIXER_LOOKUP(name)                                                    \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, "Mix_" #name)); \
    if (!found.name && !missing) missing = "Mix_" #name;
    // Expands once per name in the shared list, so CloseAudio looks up Mix_CloseAudio. Only the
    // first missing name is kept for the log.
    BREVANT_MIXER_FUNCTIONS(BREVANT_MIXER_LOOKUP)
#undef BREVANT_MIXER_LOOKUP
    if (missing) {
        Debug::LogWarningf("audio: SDL_mixer has no {}; the game goes on silently", missing);
        // Nothing has been published yet, so a later Load can start afresh.
        dlclose(handle);
        return false;
    }
    library = found;
    loaded = true;
    return true;
}

const MixerLibrary& Mix() {
    ENGINE_ASSERT(loaded, "SDL_mixer is used before it was loaded");
    return library;
}

}  // namespace engine
