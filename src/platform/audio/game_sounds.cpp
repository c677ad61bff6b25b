#include "platform/audio/game_sounds.h"

#include "platform/audio/sound_synth.h"

#include <array>
#include <functional>
#include <map>
#include <mutex>

namespace engine {
namespace {

using Wave = SoundSynth::Wave;
using Env = SoundSynth::Envelope;

// [SECTION] Effects

// A short dry tick: a burst of bright noise over a quick high ping.
std::vector<float> Click() {
    SoundSynth s(0.06f);
    s.Noise(0, 0.03f, 3000, 6000, 0.5f, {0.0005f, 0.006f, 0.005f});
    s.Tone(0, 0.04f, 2200, 0.4f, Wave::Sine, {0.0005f, 0.01f, 0.01f});
    return s.Finish(0.7f);
}

// A keypad key: two sines together, as a phone's dial tone keys sound.
std::vector<float> KeypadNumber() {
    SoundSynth s(0.12f);
    s.Tone(0, 0.1f, 852, 0.4f, Wave::Sine, {0.003f, 0.08f, 0.02f});
    s.Tone(0, 0.1f, 1336, 0.4f, Wave::Sine, {0.003f, 0.08f, 0.02f});
    return s.Finish(0.6f);
}

// The checkout scanner: one clean, steady high beep.
std::vector<float> ScannerBeep() {
    SoundSynth s(0.18f);
    s.Tone(0, 0.15f, 1760, 0.5f, Wave::Square, {0.002f, 0, 0.02f});
    return s.Finish(0.6f);
}

// The card terminal accepting: two rising beeps.
std::vector<float> CardTerminal() {
    SoundSynth s(0.35f);
    s.Tone(0, 0.1f, SoundSynth::Note(88), 0.5f, Wave::Triangle, {0.003f, 0, 0.02f});
    s.Tone(0.13f, 0.16f, SoundSynth::Note(95), 0.5f, Wave::Triangle, {0.003f, 0.12f, 0.03f});
    return s.Finish(0.6f);
}

// The cash register: the drawer's rattle and thunk, then the bell's ding.
std::vector<float> CashRegister() {
    SoundSynth s(0.8f);
    s.Noise(0, 0.08f, 800, 3000, 0.3f, {0.001f, 0.03f, 0.02f});
    s.Chirp(0, 0.1f, 180, 80, 0.4f, Wave::Sine, {0.001f, 0.04f, 0.02f});
    s.Bell(0.06f, 0.7f, SoundSynth::Note(96), 0.5f);
    s.Bell(0.1f, 0.66f, SoundSynth::Note(100), 0.35f);
    return s.Finish(0.75f);
}

// A confirmation chime climbing a fifth and an octave.
std::vector<float> Selection() {
    SoundSynth s(0.45f);
    const int notes[] = {79, 86, 91};
    for (int i = 0; i < 3; ++i)
        s.Tone(0.08f * float(i), 0.25f, SoundSynth::Note(notes[i]), 0.4f, Wave::Triangle,
               {0.004f, 0.12f, 0.05f});
    return s.Finish(0.65f);
}

// A panel sliding in: a soft upward sweep with a faint octave above.
std::vector<float> Appear() {
    SoundSynth s(0.25f);
    s.Chirp(0, 0.22f, 500, 1300, 0.5f, Wave::Sine, {0.01f, 0.15f, 0.05f});
    s.Chirp(0, 0.22f, 1000, 2600, 0.15f, Wave::Sine, {0.01f, 0.1f, 0.05f});
    return s.Finish(0.6f);
}

// A refusal: two low, slightly detuned buzzes.
std::vector<float> ErrorBuzz() {
    SoundSynth s(0.4f);
    for (float start : {0.0f, 0.2f}) {
        s.Tone(start, 0.15f, 140, 0.5f, Wave::Saw, {0.004f, 0, 0.03f});
        s.Tone(start, 0.15f, 147, 0.3f, Wave::Square, {0.004f, 0, 0.03f});
    }
    return s.Finish(0.7f);
}

// Air moving past: noise swelling and sweeping upwards.
std::vector<float> Swish() {
    SoundSynth s(0.3f);
    s.Noise(0, 0.3f, 600, 4000, 0.8f, {0.12f, 0, 0.15f});
    return s.Finish(0.6f);
}

// A task done: a major arpeggio with a sparkle on top.
std::vector<float> TaskDone() {
    SoundSynth s(0.7f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const float length = i == 3 ? 0.4f : 0.25f;
        s.Tone(0.08f * float(i), length, SoundSynth::Note(notes[i]), 0.4f, Wave::Triangle,
               {0.004f, i == 3 ? 0.2f : 0.1f, 0.05f});
    }
    s.Tone(0.24f, 0.35f, SoundSynth::Note(96), 0.1f, Wave::Sine, {0.002f, 0.1f, 0.05f});
    return s.Finish(0.7f);
}

// A product set down: a soft cardboard thud.
std::vector<float> ItemThud() {
    SoundSynth s(0.2f);
    s.Chirp(0, 0.18f, 160, 60, 0.8f, Wave::Sine, {0.001f, 0.05f, 0.03f});
    s.Noise(0, 0.08f, 200, 400, 0.5f, {0.001f, 0.02f, 0.02f});
    return s.Finish(0.8f);
}

// Added to the cart: a pop and two quick rising notes.
std::vector<float> CartAdd() {
    SoundSynth s(0.3f);
    s.Chirp(0, 0.05f, 300, 900, 0.4f, Wave::Sine, {0.001f, 0.02f, 0.01f});
    s.Tone(0.05f, 0.1f, SoundSynth::Note(81), 0.4f, Wave::Triangle, {0.003f, 0.06f, 0.02f});
    s.Tone(0.13f, 0.15f, SoundSynth::Note(88), 0.4f, Wave::Triangle, {0.003f, 0.08f, 0.03f});
    return s.Finish(0.65f);
}

// A coin dropped on the counter: a high, bright clink.
std::vector<float> CoinClink() {
    SoundSynth s(0.35f);
    s.Bell(0, 0.3f, 3520, 0.5f);
    s.Bell(0.03f, 0.3f, 4186, 0.3f);
    return s.Finish(0.6f);
}

// A purchase made: coins tumbling in, then a bright chord.
std::vector<float> Purchase() {
    SoundSynth s(0.9f);
    const float coins[] = {2637, 3136, 3520};
    for (int i = 0; i < 3; ++i) s.Bell(0.07f * float(i), 0.3f, coins[i], 0.35f);
    for (int note : {84, 88, 91})
        s.Tone(0.22f, 0.6f, SoundSynth::Note(note), 0.2f, Wave::Sine, {0.01f, 0.25f, 0.1f});
    return s.Finish(0.75f);
}

// [SECTION] Music

// Four bars at 96 beats a minute (10 s) over C, A minor, F and G: a soft pad, a bass, a
// pentatonic melody, a light kick and hat. Every note ends inside the phrase, so it loops.
std::vector<float> Music() {
    constexpr float kBeat = 60.0f / 96.0f;
    constexpr float kBar = kBeat * 4;
    SoundSynth s(kBar * 4);
    const std::array<std::array<int, 3>, 4> chords = {
        {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}}};
    const std::array<int, 4> bass = {48, 45, 41, 43};
    const std::array<std::array<int, 8>, 4> melody = {{{76, -1, 79, 76, 74, -1, 72, -1},
                                                       {72, -1, 76, 74, 72, -1, 69, -1},
                                                       {69, 72, 74, -1, 76, -1, 74, 72},
                                                       {74, -1, 79, -1, 76, 74, -1, -1}}};
    for (int bar = 0; bar < 4; ++bar) {
        const float t0 = kBar * float(bar);
        for (int note : chords[std::size_t(bar)])
            s.Tone(t0, kBar, SoundSynth::Note(note), 0.07f, Wave::Triangle, {0.08f, 0, 0.3f});
        for (int beat = 0; beat < 4; beat += 2) {
            const float t = t0 + kBeat * float(beat);
            s.Tone(t, kBeat * 2, SoundSynth::Note(bass[std::size_t(bar)]), 0.25f, Wave::Triangle,
                   {0.01f, 0.5f, 0.1f});
            s.Chirp(t, 0.15f, 120, 50, 0.3f, Wave::Sine, {0.002f, 0.05f, 0.03f});
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float t = t0 + kBeat * 0.5f * float(eighth);
            if (const int note = melody[std::size_t(bar)][std::size_t(eighth)]; note > 0)
                s.Tone(t, kBeat * 0.5f, SoundSynth::Note(note), 0.16f, Wave::Triangle, {0.005f, 0.2f, 0.04f});
            if (eighth % 2 == 1) s.Noise(t, 0.04f, 7000, 9000, 0.05f, {0.001f, 0.01f, 0.01f});
        }
    }
    return s.Finish(0.55f);
}

struct Recipe {
    std::string_view name;
    std::vector<float> (*build)();
};

constexpr std::array<Recipe, 15> kRecipes = {{
    {"cashPanelSfx", CashRegister},
    {"cardPanelSfx", CardTerminal},
    {"itemScanSfx", ScannerBeep},
    {"seletionSfx", Selection},
    {"appearSfx", Appear},
    {"errorSfx", ErrorBuzz},
    {"swishSfx", Swish},
    {"clickSfx", Click},
    {"taskSfx", TaskDone},
    {"itemSfx", ItemThud},
    {"cartSfx", CartAdd},
    {"centSfx", CoinClink},
    {"numSfx", KeypadNumber},
    {"purchaseSfx", Purchase},
    {"bgMusic", Music},
}};

}  // namespace

const std::vector<std::string>& GameSounds::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Recipe& recipe : kRecipes) all.emplace_back(recipe.name);
        return all;
    }();
    return names;
}

std::shared_ptr<const AudioClip> GameSounds::Get(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> built;
    const std::lock_guard lock(mutex);
    if (auto it = built.find(name); it != built.end()) return it->second;
    for (const Recipe& recipe : kRecipes)
        if (recipe.name == name) {
            auto clip = AudioClip::Create(std::string(name), SoundSynth::kSampleRate, 1, recipe.build());
            built.emplace(std::string(name), clip);
            return clip;
        }
    return nullptr;
}

}  // namespace engine
