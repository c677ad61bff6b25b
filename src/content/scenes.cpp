/*
 * Hands SceneManager a builder function for each scene name, without calling any builder here, and
 * then has RegisterStoreTemplates() add the store's templates.
 */
#include "content/scenes.h"

#include "content/dev_tools_scene.h"
#include "content/startup_scene.h"
#include "content/store_scene.h"
#include "platform/core/scene_manager.h"

namespace content {

void RegisterContent() {
    engine::SceneManager::RegisterScene(kStartupScene, BuildStartupScene);
    engine::SceneManager::RegisterScene(kGameplayScene, BuildStoreScene);
    engine::SceneManager::RegisterScene(kDevToolsScene, BuildDevToolsScene);
    RegisterStoreTemplates();
}

}  // namespace content
