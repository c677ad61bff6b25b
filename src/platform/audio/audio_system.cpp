/*
 * Keeps the list of playing voices and turns changes to them into back end calls, while each
 * voice's clock is kept here and never read back from the back end. StartVoice hands out an id;
 * later calls look it up, and an id whose voice has ended is ignored. The source's own pause and
 * the listener's are merged before the back end hears of them. Advance, run from the render hook,
 * moves the clocks and drops voices that have ended or lost their source.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Mute overrides both factors. The product is clamped: 0.8 x 0.5 gives 0.4, but 0.8 x 2 gives 1.
float EffectiveVolume(const AudioSource& source, float volumeScale) {
    return source.Mute() ? 0.0f : std::clamp(source.Volume() * volumeScale, 0.0f, 1.0f);
}

}  // namespace

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {
    // The module outlives the hooks of its context, so `this` stays valid for them. The render
    // step is the one hook no game callback runs inside, so no sound played from a callback
    // can make this module (and add a hook) while the hook list is being walked.
    Ctx().hooks.render.push_back([this] { Advance(Time::UnscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    return Ctx().Module<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The old back end must be told before it is replaced. nextVoice_ is not reset, so an id from
    // before the swap never matches a later voice.
    for (const Voice& voice : voices_) backend_->Stop(voice.id);
    voices_.clear();
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // The listener's volume outlives the swap, so the new back end has to be given it.
    backend_->SetMasterVolume(listenerVolume_);
}

SilentAudioBackend* AudioSystem::Silent() {
    return dynamic_cast<SilentAudioBackend*>(backend_.get());
}

void AudioSystem::SetListenerPaused(bool paused) {
    listenerPaused_ = paused;
    for (Voice& voice : voices_) SendPaused(voice);
}

void AudioSystem::SetListenerVolume(float volume) {
    // A clamp alone would let NaN through, so a non-finite volume becomes 1 first.
    listenerVolume_ = std::clamp(std::isfinite(volume) ? volume : 1.0f, 0.0f, 1.0f);
    backend_->SetMasterVolume(listenerVolume_);
}

bool AudioSystem::HeldByListener(const Voice& voice) const {
    if (!listenerPaused_) return false;
    const AudioSource* source = voice.source.Get();
    // A voice whose source is gone cannot claim the exemption, so it is held.
    return !source || !source->IgnoreListenerPause();
}

void AudioSystem::SendPaused(Voice& voice) {
    const bool paused = voice.paused || HeldByListener(voice);
    // Only changes are sent: pausing a voice that the listener already holds makes no call.
    if (paused == voice.sentPaused) return;
    voice.sentPaused = paused;
    backend_->SetPaused(voice.id, paused);
}

VoiceId AudioSystem::StartVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                                bool loop, bool oneShot) {
    Voice voice;
    voice.id = nextVoice_++;
    voice.source = Ref<AudioSource>(&source);
    voice.clip = std::move(clip);
    voice.volumeScale = volumeScale;
    voice.loop = loop;
    voice.oneShot = oneShot;
    VoiceRequest request;
    request.clip = voice.clip;
    request.volume = EffectiveVolume(source, volumeScale);
    request.pitch = source.Pitch();
    request.loop = loop;
    request.oneShot = oneShot;
    request.sourceName = source.GetGameObject().Name();
    // Play comes before SendPaused so that the back end knows the id when a voice starts under a
    // paused listener.
    backend_->Play(voice.id, request);
    SendPaused(voice);
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

void AudioSystem::StopVoice(VoiceId id) {
    // Makes a second stop harmless: the back end hears of each voice's end once.
    if (!Find(id)) return;
    backend_->Stop(id);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioSystem::StopVoicesOf(const AudioSource& source) {
    const ObjectId owner = source.GetInstanceId();
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source.Id() != owner) return false;
        backend_->Stop(v.id);
        return true;
    });
}

void AudioSystem::SetVoicePaused(VoiceId id, bool paused) {
    if (Voice* voice = Find(id)) {
        voice->paused = paused;
        SendPaused(*voice);
    }
}

bool AudioSystem::IsVoicePlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    // Reads the source's pause only, so a voice held by the listener still counts as playing.
    return voice && !voice->paused;
}

bool AudioSystem::HasVoice(VoiceId id) const {
    return Find(id) != nullptr;
}

float AudioSystem::VoiceTime(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice ? static_cast<float>(voice->time) : 0.0f;
}

void AudioSystem::SetVoiceTime(VoiceId id, float seconds) {
    // A voice set to the clip's full length ends, or wraps if looping, at the next Advance that
    // moves it.
    if (Voice* voice = Find(id)) voice->time = std::clamp<double>(seconds, 0.0, voice->clip->Length());
}

void AudioSystem::SetVoiceLoop(VoiceId id, bool loop) {
    if (Voice* voice = Find(id)) voice->loop = loop;
}

void AudioSystem::RefreshVoicesOf(const AudioSource& source) {
    const ObjectId owner = source.GetInstanceId();
    for (const Voice& voice : voices_)
        if (voice.source.Id() == owner) {
            backend_->SetVolume(voice.id, EffectiveVolume(source, voice.volumeScale));
            backend_->SetPitch(voice.id, source.Pitch());
        }
}

void AudioSystem::Advance(float realSeconds) {
    // StopVoice erases from voices_, which would break the loop below, so ended ids are collected
    // first.
    std::vector<VoiceId> ended;
    for (Voice& voice : voices_) {
        const AudioSource* source = voice.source.Get();
        if (!source) {
            ended.push_back(voice.id);
            continue;
        }
        if (voice.paused || HeldByListener(voice)) continue;
        const double length = voice.clip->Length();
        voice.time += double(realSeconds) * std::abs(source->Pitch());
        if (voice.time < length) continue;
        // Keeps the overshoot: a 2 s loop at 1.9 s stepped by 0.3 s goes on from 0.2 s. An empty
        // clip ends even when looping, as fmod by 0 gives NaN.
        if (voice.loop && length > 0)
            voice.time = std::fmod(voice.time, length);
        else
            ended.push_back(voice.id);
    }
    for (VoiceId id : ended) StopVoice(id);
}

}  // namespace engine
