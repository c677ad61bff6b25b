#pragma once
// The sound device, opened through SDL_mixer as 16-bit stereo at 44.1 kHz. The front end and
// its audio back end share it; it closes when the last of them lets go. Where there is no
// sound device the game goes on silently.

#include <memory>

namespace engine {

class MixerDevice {
public:
    /// Opens the device; null (with one logged line) when there is none.
    static std::shared_ptr<MixerDevice> Open();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }

private:
    MixerDevice() = default;
    int frequency_ = 44100;
    int channels_ = 2;
};

}  // namespace engine
