#pragma once
// The start-up scene: a title over a loading bar, and the component that loads the save and
// then opens the store.

namespace content {

void BuildStartupScene();

}  // namespace content
