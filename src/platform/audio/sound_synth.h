#pragma once
// A small additive synthesiser for the game's sound effects and music: tones, pitch sweeps,
// filtered noise and bells, each shaped by an envelope and mixed into one mono buffer.
// Everything is deterministic: the same calls give the same samples.

#include <cstdint>
#include <vector>

namespace engine {

/// Loudness over a sound's own time: a linear rise, an exponential fall with time constant
/// `decay` (0: none) and a linear fade over the last `release` seconds.
struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0;
    float release = 0.01f;
};

class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;

    enum class Wave { Sine, Triangle, Square, Saw };

    using Envelope = SynthEnvelope;

    /// A silent buffer of that many seconds.
    explicit SoundSynth(float seconds, int sampleRate = kSampleRate);

    /// A steady note from `start` for `duration` seconds.
    void Tone(float start, float duration, float frequency, float amplitude, Wave wave = Wave::Sine,
              Envelope envelope = {});
    /// A note whose pitch slides from `fromHz` to `toHz` (exponentially, as the ear hears it).
    void Chirp(float start, float duration, float fromHz, float toHz, float amplitude, Wave wave = Wave::Sine,
               Envelope envelope = {});
    /// Noise in a band whose centre moves from `fromHz` to `toHz`.
    void Noise(float start, float duration, float fromHz, float toHz, float amplitude,
               Envelope envelope = {});
    /// A struck bell or coin: a few inharmonic partials, the higher ones dying sooner.
    void Bell(float start, float duration, float frequency, float amplitude);

    /// The mixed samples scaled so the loudest one is `peak`, with a short fade at both ends.
    std::vector<float> Finish(float peak) const;
    int SampleRate() const { return sampleRate_; }

    /// Frequency of a MIDI note number (69 = A4 = 440 Hz).
    static float Note(int midi);

private:
    float Amplitude(const Envelope& envelope, float t, float duration) const;
    float Shape(Wave wave, double phase, double frequency) const;
    std::size_t Index(float seconds) const;

    int sampleRate_;
    std::vector<float> buffer_;
    std::uint32_t noiseState_ = 0x9E3779B9u;
};

}  // namespace engine
