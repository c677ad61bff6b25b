#include "content/scenes.h"

#include "platform/core/engine.h"

namespace content {

void RegisterContent() {
    engine::SceneManager::RegisterScene(kStartupScene, [] { engine::GameObject::Create("Splash"); });
    engine::SceneManager::RegisterScene(kGameplayScene, [] { engine::GameObject::Create("Store"); });
}

}  // namespace content
