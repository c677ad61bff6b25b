#include "platform/desktop/mixer_device.h"

#include "platform/app/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

std::shared_ptr<MixerDevice> MixerDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarningf("audio: no sound device ({}); the game goes on silently", SDL_GetError());
        return nullptr;
    }
    // Asking for no changes makes SDL convert to whatever the device really takes.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Debug::LogWarningf("audio: no sound device ({}); the game goes on silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<MixerDevice> device(new MixerDevice());
    Uint16 format = 0;
    Mix_QuerySpec(&device->frequency_, &format, &device->channels_);
    Mix_AllocateChannels(32);
    return device;
}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
