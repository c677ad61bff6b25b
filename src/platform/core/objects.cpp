/*
 * Builds object trees from named factories and passes destruction requests on to LifecycleAccess.
 * Instantiate runs the factory and places the result inside a BuildScope, so behaviours wake only
 * after the tree has its parent and pose. Scopes nest through a depth counter in the context, and
 * the last one to close does the waking.
 */
#include "platform/core/objects.h"

#include "platform/app/log.h"
#include "platform/core/lifecycle.h"

namespace engine {

void Templates::Register(std::string name, TemplateFactory factory) {
    Ctx().templates[std::move(name)] = std::move(factory);
}

bool Templates::Has(std::string_view name) { return Ctx().templates.contains(name); }

BuildScope::BuildScope() { ++Ctx().buildDepth; }

BuildScope::~BuildScope() {
    EngineContext& context = Ctx();
    if (--context.buildDepth == 0) LifecycleAccess::FlushPendingAwake(context);
}

bool InspectTemplate(std::string_view templateName, const std::function<void(GameObject& root)>& inspect,
                     glm::vec3 position, glm::quat rotation) {
    if (!Templates::Has(templateName)) return false;
    // Keeps the depth above zero when the scope inside Instantiate closes, so nothing wakes yet.
    // Destroy then marks the tree, and Refresh passes over marked behaviours when this scope ends.
    const BuildScope scope;
    GameObject* root = Instantiate(templateName, position, rotation);
    if (!root) return false;
    inspect(*root);
    Destroy(root);
    return true;
}

GameObject* Instantiate(std::string_view templateName, glm::vec3 position, glm::quat rotation, Transform* parent) {
    EngineContext& context = Ctx();
    auto it = context.templates.find(templateName);
    if (it == context.templates.end()) {
        Debug::LogErrorf("template '{}' is not registered", templateName);
        return nullptr;
    }
    Ref<GameObject> root;
    {
        BuildScope scope;
        try {
            root = it->second();
        } catch (const std::exception& e) {
            Debug::LogErrorf("template '{}' failed to build: {}", templateName, e.what());
        }
        if (GameObject* go = root.Get()) {
            go->GetTransform().SetParent(parent, false);
            // Set after parenting, so that the requested world pose holds whatever the parent's
            // own pose is.
            go->GetTransform().SetPositionAndRotation(position, rotation);
        }
    }
    // A factory that threw leaves root empty, so the caller gets null.
    return root.Get();
}

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        // Stores an id, not a pointer, so the target may be destroyed by other means before the
        // delay runs out.
        Ctx().timedDestroy.push_back({object->GetInstanceId(), Ctx().time.gameTime + delay});
        return;
    }
    LifecycleAccess::RequestDestroy(*object);
}

void Destroy(Component* component, float delay) {
    if (!component) return;
    if (delay > 0) {
        Ctx().timedDestroy.push_back({component->GetInstanceId(), Ctx().time.gameTime + delay});
        return;
    }
    LifecycleAccess::RequestDestroy(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) LifecycleAccess::SetKept(*object);
}

}  // namespace engine
