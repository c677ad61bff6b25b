/*
 * Keeps a table of scene builders by name and swaps one scene for another. LoadScene records the
 * wanted name, while LoadSceneNow does the swap: unloading hooks, old objects destroyed, new name
 * set, builder run, loaded hooks.
 */
#include "platform/core/scene_manager.h"

#include "platform/app/log.h"
#include "platform/core/lifecycle.h"
#include "platform/core/objects.h"

namespace engine {

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    Ctx().scenes[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) { return Ctx().scenes.contains(name); }

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Debug::LogErrorf("scene '{}' is not registered; it cannot be loaded", name);
        return;
    }
    Ctx().requestedScene = std::string(name);
}

const std::string& SceneManager::ActiveSceneName() { return Ctx().activeScene; }

bool SceneManager::LoadSceneNow(std::string_view name) {
    EngineContext& context = Ctx();
    auto it = context.scenes.find(name);
    if (it == context.scenes.end()) {
        Debug::LogErrorf("scene '{}' is not registered; it cannot be loaded", name);
        return false;
    }
    // A copy, so a builder that registers its own name again does not replace the function being
    // run.
    SceneBuilder builder = it->second;
    for (std::size_t i = 0; i < context.hooks.sceneUnloading.size(); ++i) context.hooks.sceneUnloading[i]();
    LifecycleAccess::DestroyScene(context, false);
    // Set before the build, so the builder already reads its own scene's name from
    // ActiveSceneName.
    context.activeScene = std::string(name);
    {
        BuildScope scope;
        SafeCallback("building scene " + context.activeScene, builder);
    }
    for (std::size_t i = 0; i < context.hooks.sceneLoaded.size(); ++i) context.hooks.sceneLoaded[i]();
    return true;
}

}  // namespace engine
