#pragma once
// The game's sounds, made in code (nothing is loaded): the effect clips the store controller
// plays, the purchase clip and the background music loop, under the names the scene uses.
// Each is built once per process and shared.

#include "platform/audio/audio_clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameSounds {
public:
    /// Every sound name, effects first, then "purchaseSfx" and "bgMusic".
    static const std::vector<std::string>& Names();
    /// The clip of that name, or null for a name not in Names().
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
};

}  // namespace engine
