#pragma once
// The game's scenes and templates, registered by name (what an editor would store).

namespace content {

/// The scene the game opens first.
inline constexpr const char* kStartupScene = "Splash";
/// The store scene.
inline constexpr const char* kGameplayScene = "Gameplay";

/// The developer tools' scene (`brevant --scene DevTools`).
inline constexpr const char* kDevToolsScene = "DevTools";
/// Registers every scene and template of the game in the current engine context.
void RegisterContent();

}  // namespace content
