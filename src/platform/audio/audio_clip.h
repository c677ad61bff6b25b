#pragma once
// A sound in memory: a name, a sample rate, a channel count and float samples (-1..1,
// interleaved by channel). Clips are immutable and shared between sources.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// A clip of the given samples; a rate or channel count below 1 is logged and answered
    /// with null.
    static std::shared_ptr<const AudioClip> Create(std::string name, int sampleRate, int channels,
                                                   std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    /// Interleaved samples, Channels() per frame.
    const std::vector<float>& Samples() const { return samples_; }
    /// Sample frames (samples per channel).
    int Frames() const { return static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_)); }
    /// Seconds at pitch 1.
    float Length() const { return float(Frames()) / float(sampleRate_); }

private:
    AudioClip() = default;

    std::string name_;
    int sampleRate_ = 44100;
    int channels_ = 1;
    std::vector<float> samples_;
};

}  // namespace engine
