/*
 * Plays voices by converting clips to 16-bit chunks and starting them on mixer channels. Play
 * takes a chunk from the cache, and Start ties voice and channel together: the voice keeps the
 * channel number, while channelOwner_ keeps the voice's id. Channels are reused once they finish,
 * so calls on a voice check Owns before touching its channel. The position in a clip is not asked
 * of the mixer but reckoned from SDL ticks, which Start, SetPaused and SetPitch must keep in step.
 */
#include "platform/desktop/sdl_mixer_audio_backend.h"

#include "platform/app/log.h"
#include "platform/desktop/mixer_device.h"
#include "platform/desktop/mixer_library.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxChannels = 256;
// Not a hard limit: chunks still held by a channel survive the clearing, so the cache can grow
// past it.
constexpr std::size_t kCacheLimit = 96;

// Pitch in whole percent, sign dropped: 1.004 and -1.0 both give 100, so they share one converted
// chunk.
int PitchKey(float pitch) {
    return static_cast<int>(std::lround(std::abs(pitch) * 100.0f));
}

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64 and anything above 1 stays at 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Converted samples and the mixer's chunk over them (the chunk does not own the samples).
struct SdlMixerAudioBackend::Chunk {
    // The mixer's chunk points into this buffer, so it must not be resized or freed while the
    // chunk is in use.
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
    double seconds = 0;  ///< how long it plays

    ~Chunk() {
        if (chunk) Mix().FreeChunk(chunk);
    }
};

// Both channel tables are indexed by channel number and start at the mixer's present channel
// count; owner 0 marks a channel no voice holds.
SdlMixerAudioBackend::SdlMixerAudioBackend(std::shared_ptr<MixerDevice> device) : device_(std::move(device)) {
    const int channels = Mix().AllocateChannels(-1);
    channelOwner_.assign(static_cast<std::size_t>(channels), 0);
    channelChunk_.resize(static_cast<std::size_t>(channels));
}

// Members are destroyed in reverse order of declaration, so the cached and channel-held chunks go
// before this object's hold on the device.
SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // No channel may go on reading a chunk freed below.
    Mix().HaltChannel(-1);
}

std::vector<std::int16_t> SdlMixerAudioBackend::Convert(const AudioClip& clip, float pitch, int deviceRate,
                                                        int deviceChannels, double fromSeconds) {
    std::vector<std::int16_t> out;
    const int frames = clip.Frames();
    const int channels = clip.Channels();
    // Clip frames passed per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz device gives
    // 1. The floor of 0.01 keeps pitch 0 from dividing by zero below.
    const double speed = std::max(0.01, double(std::abs(pitch))) * clip.SampleRate() / deviceRate;
    const double first = std::max(0.0, fromSeconds) * clip.SampleRate();
    if (frames == 0 || first >= frames || deviceChannels < 1) return out;
    // Rounding up keeps the last position inside the clip: 100 frames at speed 1.5 give 67 output
    // frames, the last at position 99.
    const auto outFrames = static_cast<std::size_t>(std::ceil((frames - first) / speed));
    out.reserve(outFrames * static_cast<std::size_t>(deviceChannels));
    const std::vector<float>& samples = clip.Samples();
    // Clamps both indices, so the last frame blends with itself and a device channel the clip
    // lacks takes the clip's last one.
    auto at = [&](int frame, int channel) {
        frame = std::min(frame, frames - 1);
        return samples[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels) +
                       static_cast<std::size_t>(std::min(channel, channels - 1))];
    };
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double position = first + double(i) * speed;
        const int frame = static_cast<int>(position);
        const float t = static_cast<float>(position - frame);
        for (int c = 0; c < deviceChannels; ++c) {
            const float value = at(frame, c) + (at(frame + 1, c) - at(frame, c)) * t;
            out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f)));
        }
    }
    return out;
}

std::shared_ptr<SdlMixerAudioBackend::Chunk> SdlMixerAudioBackend::CachedChunk(
    const std::shared_ptr<const AudioClip>& clip, float pitch) {
    const auto key = std::make_pair(clip.get(), PitchKey(pitch));
    auto it = cache_.find(key);
    // The entry holds the clip as well as its address, so the address cannot pass to another clip
    // while the entry lives.
    if (it != cache_.end() && it->second.first == clip) return it->second.second;
    if (cache_.size() >= kCacheLimit) {
        // Forget chunks no channel holds.
        for (auto entry = cache_.begin(); entry != cache_.end();)
            entry = entry->second.second.use_count() == 1 ? cache_.erase(entry) : std::next(entry);
    }
    auto chunk = std::make_shared<Chunk>();
    // Converts at the rounded pitch of the key, not the exact one, so the chunk is the same
    // whichever request made it.
    chunk->samples =
        Convert(*clip, float(PitchKey(pitch)) / 100.0f, device_->Frequency(), device_->Channels());
    if (chunk->samples.empty()) return nullptr;
    chunk->chunk = Mix().QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk->samples.data()),
                                       static_cast<Uint32>(chunk->samples.size() * sizeof(std::int16_t)));
    chunk->seconds = double(chunk->samples.size()) / device_->Channels() / device_->Frequency();
    if (!chunk->chunk) return nullptr;
    cache_[key] = {clip, chunk};
    return chunk;
}

bool SdlMixerAudioBackend::Start(VoiceId id, Voice& voice, std::shared_ptr<Chunk> chunk, bool loop) {
    if (!chunk || !chunk->chunk) return false;
    // Channel -1 asks for any free one; loop count -1 repeats without end, 0 plays once, and the
    // last -1 sets no time limit.
    int channel = Mix().PlayChannelTimed(-1, chunk->chunk, loop ? -1 : 0, -1);
    if (channel < 0) {
        const int count = Mix().AllocateChannels(-1);
        if (count < kMaxChannels) {
            // Doubles the channels up to the cap: 16 become 32, 200 become 256. The count is then
            // read back, as the mixer may have granted fewer.
            Mix().AllocateChannels(std::min(kMaxChannels, count * 2));
            channelOwner_.resize(static_cast<std::size_t>(Mix().AllocateChannels(-1)), 0);
            channelChunk_.resize(channelOwner_.size());
            channel = Mix().PlayChannelTimed(-1, chunk->chunk, loop ? -1 : 0, -1);
        }
    }
    if (channel < 0 || static_cast<std::size_t>(channel) >= channelOwner_.size()) return false;
    // Taking over the entry ends the claim of a finished voice that last used this channel, so a
    // late Stop or SetVolume on it cannot touch the new sound.
    channelOwner_[std::size_t(channel)] = id;
    // The channel's former chunk is let go only now, when the channel already plays the new one.
    channelChunk_[std::size_t(channel)] = std::move(chunk);
    voice.channel = channel;
    voice.startTicks = SDL_GetTicks64();
    Mix().Volume(channel, MixVolume(voice.volume));
    if (voice.paused) {
        Mix().Pause(channel);
        // Equal ticks make the elapsed time zero, so a voice restarted while paused keeps its
        // place.
        voice.pausedAtTicks = voice.startTicks;
    }
    return true;
}

bool SdlMixerAudioBackend::Owns(VoiceId id, const Voice& voice) const {
    return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < channelOwner_.size() &&
           channelOwner_[std::size_t(voice.channel)] == id;
}

// Elapsed time counts at the voice's pitch: 2 s at pitch 1.5 from 0.5 s gives 3.5 s, which in a 3
// s loop wraps to 0.5 s. A voice that does not loop can run past the clip's length.
double SdlMixerAudioBackend::ClipSeconds(const Voice& voice) const {
    const Uint64 now = voice.paused ? voice.pausedAtTicks : SDL_GetTicks64();
    const double elapsed = double(now - voice.startTicks) / 1000.0;
    double seconds = voice.clipSecondsAtStart + elapsed * std::abs(voice.pitch);
    const double length = voice.clip ? voice.clip->Length() : 0;
    if (voice.loop && length > 0) seconds = std::fmod(seconds, length);
    return seconds;
}

void SdlMixerAudioBackend::Play(VoiceId id, const VoiceRequest& request) {
    if (!request.clip) return;
    Voice voice;
    voice.clip = request.clip;
    voice.pitch = request.pitch;
    voice.volume = request.volume;
    voice.loop = request.loop;
    if (!Start(id, voice, CachedChunk(request.clip, request.pitch), request.loop)) {
        Debug::LogWarningf("audio: '{}' could not start ({})", request.clip->Name(), Mix_GetError());
        return;
    }
    // Stored only after a successful start, so later calls with the id of a failed voice find
    // nothing, unless an earlier voice had that id.
    voices_[id] = std::move(voice);
}

void SdlMixerAudioBackend::Stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    const Voice& voice = it->second;
    // The model also stops a voice when its clock says it ended; the device plays a little
    // behind that clock, so a clip near its end is left to finish on its own.
    const double left = voice.clip ? voice.clip->Length() - ClipSeconds(voice) : 0;
    // Looping and paused voices are excluded because neither would finish by itself. With a 2 s
    // clip, a stop at 1.9 s lets it ring out and one at 1 s halts it.
    const bool ending = !voice.loop && !voice.paused && left < 0.15;
    if (Owns(id, voice)) {
        if (!ending) Mix().HaltChannel(voice.channel);
        // The tail can play on without an owner, since channelChunk_ still holds its samples.
        channelOwner_[std::size_t(voice.channel)] = 0;
    }
    voices_.erase(it);
}

void SdlMixerAudioBackend::SetPaused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    // A repeated pause must not move pausedAtTicks on, or the time spent paused would count as
    // played.
    if (it == voices_.end() || it->second.paused == paused) return;
    Voice& voice = it->second;
    voice.paused = paused;
    const Uint64 now = SDL_GetTicks64();
    if (paused) {
        voice.pausedAtTicks = now;
        if (Owns(id, voice)) Mix().Pause(voice.channel);
    } else {
        // Shifts the start by the length of the pause: started at 1000, paused at 3000 and resumed
        // at 8000, it becomes 6000, still 2 s in.
        voice.startTicks += now - voice.pausedAtTicks;
        if (Owns(id, voice)) Mix().Resume(voice.channel);
    }
}

void SdlMixerAudioBackend::SetVolume(VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // Kept even without a channel, because Start applies it when SetPitch restarts the voice.
    it->second.volume = volume;
    if (Owns(id, it->second)) Mix().Volume(it->second.channel, MixVolume(volume));
}

void SdlMixerAudioBackend::SetPitch(VoiceId id, float pitch) {
    auto it = voices_.find(id);
    if (it == voices_.end() || PitchKey(it->second.pitch) == PitchKey(pitch)) return;
    Voice& voice = it->second;
    // Must be read before the pitch and start time change, as both enter the reckoning.
    const double at = ClipSeconds(voice);
    if (Owns(id, voice)) {
        Mix().HaltChannel(voice.channel);
        channelOwner_[std::size_t(voice.channel)] = 0;
    }
    voice.pitch = pitch;
    // Owns stays false if the restart below fails, so the voice is silent but still listed until
    // Stop.
    voice.channel = -1;
    const bool paused = voice.paused;
    std::shared_ptr<Chunk> chunk;
    if (voice.loop) {
        // A loop starts over at the new speed.
        chunk = CachedChunk(voice.clip, pitch);
        voice.clipSecondsAtStart = 0;
    } else {
        // The rest of the clip, converted at the new speed.
        chunk = std::make_shared<Chunk>();
        // Not cached, as it depends on where the voice was; after the start only channelChunk_
        // keeps it alive. Past the clip's end it is empty and nothing starts.
        chunk->samples = Convert(*voice.clip, pitch, device_->Frequency(), device_->Channels(), at);
        if (!chunk->samples.empty())
            chunk->chunk =
                Mix().QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk->samples.data()),
                                    static_cast<Uint32>(chunk->samples.size() * sizeof(std::int16_t)));
        voice.clipSecondsAtStart = at;
    }
    voice.paused = paused;
    Start(id, voice, std::move(chunk), voice.loop);
}

void SdlMixerAudioBackend::SetMasterVolume(float volume) {
    Mix().MasterVolume(MixVolume(volume));
}

bool SdlMixerAudioBackend::IsSounding(VoiceId id) const {
    auto it = voices_.find(id);
    // A finished voice stays listed until Stop, so its channel must be asked; the mixer counts a
    // paused channel as playing, hence the second test.
    return it != voices_.end() && Owns(id, it->second) && Mix().Playing(it->second.channel) &&
           !Mix().Paused(it->second.channel);
}

std::size_t SdlMixerAudioBackend::SoundingCount() const {
    std::size_t count = 0;
    for (const auto& [id, voice] : voices_)
        if (IsSounding(id)) ++count;
    return count;
}

}  // namespace engine
