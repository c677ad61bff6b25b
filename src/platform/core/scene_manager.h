#pragma once
// Scenes registered by name. Loading one replaces the current scene at the end of the frame:
// the old scene's objects go (except those kept across loads), then the new one is built.

#include "platform/core/context.h"

#include <string>
#include <string_view>

namespace engine {

class SceneManager {
public:
    /// Registers a scene's builder under its name (replacing an earlier one of that name).
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);
    /// Asks for the scene to replace the current one at the end of this frame. An unknown
    /// name is logged and ignored. The last request of a frame wins.
    static void LoadScene(std::string_view name);
    /// The name of the scene that was built last (empty before the first).
    static const std::string& ActiveSceneName();

    /// Internal: replaces the current scene now (start-up, and the end of a frame).
    static bool LoadSceneNow(std::string_view name);
};

}  // namespace engine
