#include "content/store_scene.h"

#include "platform/core/engine.h"

namespace content {

void BuildStoreScene() { engine::GameObject::Create("Store"); }

void RegisterStoreTemplates() {}

}  // namespace content
