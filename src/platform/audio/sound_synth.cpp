/*
 * Mixes sounds by adding samples into one buffer of fixed length, so calls may overlap and
 * whatever runs past the end is cut off. Tone and Bell both end up in Chirp, which takes its
 * waveform from Shape and its loudness from Amplitude; Noise filters random samples instead. Sums
 * may exceed 1 while mixing, because Finish scales a copy at the end.
 */
#include "platform/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

}  // namespace

SoundSynth::SoundSynth(float seconds, int sampleRate)
    : sampleRate_(sampleRate),
      buffer_(static_cast<std::size_t>(std::max(0.0f, seconds) * float(sampleRate)), 0.0f) {}

// Twelve notes double the frequency: 81 gives 880 Hz.
float SoundSynth::Note(int midi) {
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

// Negative times count as 0, and fractions of a sample are dropped.
std::size_t SoundSynth::Index(float seconds) const {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * float(sampleRate_));
}

// The stages multiply. With attack 0.01, decay 0.1, release 0.02 and duration 0.3, t = 0.005 gives
// 0.5, and t = 0.29 gives exp(-2.8) x 0.5, about 0.03.
float SoundSynth::Amplitude(const Envelope& envelope, float t, float duration) const {
    float a = envelope.attack > 0 && t < envelope.attack ? t / envelope.attack : 1.0f;
    if (envelope.decay > 0) a *= std::exp(-std::max(0.0f, t - envelope.attack) / envelope.decay);
    if (envelope.release > 0 && t > duration - envelope.release)
        a *= std::max(0.0f, (duration - t) / envelope.release);
    return a;
}

float SoundSynth::Shape(Wave wave, double phase, double frequency) const {
    // Square, saw and triangle are sums of their first harmonics below half the sample rate:
    // softer than the ideal shapes and free of aliasing.
    const double nyquist = sampleRate_ * 0.5;
    double sum = 0;
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(phase));
        case Wave::Square:
            // Odd harmonics at 1/k. At 4000 Hz and 44100 samples a second, k = 1, 3 and 5 are
            // summed; 7 would be 28000 Hz, above the limit of 22050.
            for (int k = 1; k <= 9 && k * frequency < nyquist; k += 2) sum += std::sin(k * phase) / k;
            return static_cast<float>(sum * 4.0 / std::numbers::pi * 0.8);
        case Wave::Saw:
            for (int k = 1; k <= 8 && k * frequency < nyquist; ++k) sum += std::sin(k * phase) / k;
            return static_cast<float>(sum * 2.0 / std::numbers::pi);
        case Wave::Triangle:
            // Odd harmonics with alternating signs, falling as 1/k squared.
            for (int k = 1, sign = 1; k <= 7 && k * frequency < nyquist; k += 2, sign = -sign)
                sum += sign * std::sin(k * phase) / (k * k);
            return static_cast<float>(sum * 8.0 / (std::numbers::pi * std::numbers::pi));
    }
    return 0;
}

void SoundSynth::Tone(float start, float duration, float frequency, float amplitude, Wave wave,
                      Envelope envelope) {
    Chirp(start, duration, frequency, frequency, amplitude, wave, envelope);
}

void SoundSynth::Chirp(float start, float duration, float fromHz, float toHz, float amplitude, Wave wave,
                       Envelope envelope) {
    const std::size_t first = Index(start);
    const std::size_t last = std::min(buffer_.size(), Index(start + duration));
    // Equal times give equal ratios: 100 to 400 Hz passes 200 Hz halfway. Both ends must be above
    // 0.
    const double ratio = double(toHz) / double(fromHz);
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const float t = float(i - first) / float(sampleRate_);
        const double frequency = fromHz * std::pow(ratio, t / duration);
        buffer_[i] += amplitude * Amplitude(envelope, t, duration) * Shape(wave, phase, frequency);
        // Phase is accumulated, not computed from t, so the wave stays continuous while the pitch
        // moves. Wrapping at a full turn changes nothing, since Shape uses whole multiples of it.
        phase = std::fmod(phase + kTwoPi * frequency / sampleRate_, kTwoPi);
    }
}

void SoundSynth::Noise(float start, float duration, float fromHz, float toHz, float amplitude,
                       Envelope envelope) {
    const std::size_t first = Index(start);
    const std::size_t last = std::min(buffer_.size(), Index(start + duration));
    // Band-pass as the difference of two one-pole low-passes around the moving centre.
    float wide = 0, narrow = 0;
    for (std::size_t i = first; i < last; ++i) {
        // A xorshift step; a non-zero state never becomes 0. The state carries over between calls,
        // so successive bursts differ.
        noiseState_ ^= noiseState_ << 13;
        noiseState_ ^= noiseState_ >> 17;
        noiseState_ ^= noiseState_ << 5;
        const float white = float(noiseState_) / 2147483648.0f - 1.0f;
        const float t = float(i - first) / float(sampleRate_);
        const float centre = fromHz * std::pow(toHz / fromHz, t / duration);
        auto coefficient = [&](float hz) {
            // The cap keeps the cutoff below half the sample rate.
            return 1.0f - std::exp(-float(kTwoPi) * std::min(hz, sampleRate_ * 0.45f) / float(sampleRate_));
        };
        wide += coefficient(centre * 1.6f) * (white - wide);
        narrow += coefficient(centre * 0.6f) * (white - narrow);
        // What the wider filter passes and the narrower does not remains: roughly 600 to 1600 Hz
        // around a centre of 1000.
        buffer_[i] += amplitude * 2.0f * Amplitude(envelope, t, duration) * (wide - narrow);
    }
}

void SoundSynth::Bell(float start, float duration, float frequency, float amplitude) {
    struct Partial {
        float ratio, level, life;
    };
    constexpr Partial kPartials[] = {
        {1.0f, 1.0f, 0.35f}, {2.76f, 0.5f, 0.2f}, {5.40f, 0.25f, 0.12f}, {8.93f, 0.12f, 0.07f}};
    for (const Partial& p : kPartials)
        Tone(start, duration, frequency * p.ratio, amplitude * p.level, Wave::Sine,
             {0.001f, duration * p.life, 0.02f});
}

std::vector<float> SoundSynth::Finish(float peak) const {
    std::vector<float> out = buffer_;
    float loudest = 0;
    for (float s : out) loudest = std::max(loudest, std::abs(s));
    // A silent buffer gets gain 0 instead of a division by 0.
    const float gain = loudest > 0 ? peak / loudest : 0.0f;
    // 88 samples at 44100, about 2 ms, or half of a shorter buffer so that the fades do not
    // overlap. The first and last samples become 0, which avoids a click.
    const std::size_t fade = std::min(out.size() / 2, static_cast<std::size_t>(sampleRate_ / 500));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float g = gain;
        if (i < fade) g *= float(i) / float(fade);
        if (out.size() - i <= fade) g *= float(out.size() - i - 1) / float(fade);
        out[i] *= g;
    }
    return out;
}

}  // namespace engine
