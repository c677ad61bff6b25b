#include "platform/audio/audio_clips.h"

#include "platform/app/log.h"
#include "platform/audio/game_sounds.h"
#include "platform/core/context.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Clips registered in this context; the game's sounds are always there too, built on first
// request (once per process) unless a clip of the same name was registered over them.
struct ClipRegistry {
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> byName;
};

bool IsGameSound(std::string_view name) {
    const auto& names = GameSounds::Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

ClipRegistry& Registry() {
    return Ctx().Module<ClipRegistry>();
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    const auto& byName = Registry().byName;
    if (auto it = byName.find(name); it != byName.end()) return it->second;
    if (IsGameSound(name)) return GameSounds::Get(name);
    Debug::LogWarningf("audio clip '{}' is not registered", name);
    return nullptr;
}

void AudioClips::Register(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    const std::string name = clip->Name();
    Registry().byName[name] = std::move(clip);
}

bool AudioClips::Has(std::string_view name) {
    return Registry().byName.contains(name) || IsGameSound(name);
}

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> names = GameSounds::Names();
    for (const auto& [name, clip] : Registry().byName)
        if (!IsGameSound(name)) names.push_back(name);
    return names;
}

}  // namespace engine
