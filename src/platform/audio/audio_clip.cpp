/*
 * Builds immutable clips: Create checks the format, trims the samples to whole frames and hands
 * out a pointer to const.
 */
#include "platform/audio/audio_clip.h"

#include "platform/app/log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int sampleRate, int channels,
                                                   std::vector<float> samples) {
    if (sampleRate < 1 || channels < 1) {
        Debug::LogErrorf("audio clip '{}': sample rate {} and {} channels refused", name, sampleRate,
                         channels);
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->sampleRate_ = sampleRate;
    clip->channels_ = channels;
    // A trailing partial frame would make the frame count disagree with the data.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    // By now 7 samples in 2 channels have been cut to 6, which Frames() counts as 3.
    clip->samples_ = std::move(samples);
    return clip;
}

}  // namespace engine
