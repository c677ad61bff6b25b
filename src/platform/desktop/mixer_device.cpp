#include "platform/desktop/mixer_device.h"

#include "platform/app/log.h"
#include "platform/desktop/mixer_library.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

// Whether the machine has anything to play on: a chosen SDL driver, a sound server's socket or
// a sound card. Asking ALSA where there is none fills the terminal with its own complaints.
bool AnySoundOutput() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    std::error_code error;
    if (std::filesystem::exists("/dev/snd", error)) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse" / "native", error) ||
            std::filesystem::exists(dir / "pipewire-0", error))
            return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<MixerDevice> MixerDevice::Open() {
    if (!AnySoundOutput()) {
        Debug::LogWarning(
            "audio: no sound device (no sound card or sound server); the game goes on silently");
        return nullptr;
    }
    if (!MixerLibrary::Load()) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarningf("audio: no sound device ({}); the game goes on silently", SDL_GetError());
        return nullptr;
    }
    // Asking for no changes makes SDL convert to whatever the device really takes.
    if (Mix().OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Debug::LogWarningf("audio: no sound device ({}); the game goes on silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<MixerDevice> device(new MixerDevice());
    Uint16 format = 0;
    Mix().QuerySpec(&device->frequency_, &format, &device->channels_);
    Mix().AllocateChannels(32);
    return device;
}

MixerDevice::~MixerDevice() {
    Mix().HaltChannel(-1);
    Mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
