#pragma once
// The sound clips of the current context, by name: what an editor's audio assets would be.
// The game's own sounds (GameSounds) are there from the start.

#include "platform/audio/audio_clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClips {
public:
    /// The clip of that name; an unknown name is logged and answered with null.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    /// Adds or replaces a clip under its name (null is ignored).
    static void Register(std::shared_ptr<const AudioClip> clip);
    static bool Has(std::string_view name);
    /// The game's sounds first, then the other registered clips.
    static std::vector<std::string> Names();
};

}  // namespace engine
