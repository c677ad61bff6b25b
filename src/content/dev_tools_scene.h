#pragma once
// The developer scene with the keyboard tools (ballistic path, curved move, screenshot).

namespace content {

/// Builds the "DevTools" scene.
void BuildDevToolsScene();

}  // namespace content
