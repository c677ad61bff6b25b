#pragma once
// Creating, destroying and finding objects: templates and Instantiate, deferred Destroy,
// objects kept across scene loads, and lookups over the loaded scenes.

#include "platform/core/context.h"
#include "platform/core/game_object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Templates {
public:
    /// Registers a named factory that builds one object tree and returns its root.
    static void Register(std::string name, TemplateFactory factory);
    static bool Has(std::string_view name);
};

/// Builds a template's tree at a world pose under an optional parent, then runs its Awake and
/// OnEnable. An unknown template is logged and answered with null.
GameObject* Instantiate(std::string_view templateName, glm::vec3 position = glm::vec3(0),
                        glm::quat rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);

/// Builds a template's tree at a pose, lets `inspect` read it, and throws it away before any of
/// its behaviours wake (the tree is built inside a BuildScope and destroyed before it ends, so
/// nothing of it is left after the frame). False, doing nothing, for an unknown template.
bool InspectTemplate(std::string_view templateName, const std::function<void(GameObject& root)>& inspect,
                     glm::vec3 position = glm::vec3(0), glm::quat rotation = glm::quat(1, 0, 0, 0));

/// Builds objects with Awake/OnEnable deferred until the outermost scope ends, so the
/// builder can set fields first (as an editor's stored values would be).
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

/// Destroys an object (with its children) or a component: from now on it gets no Update,
/// routine step or delayed call; at the end of this frame (or after `delay` seconds of game
/// time) it gets OnDisable and OnDestroy and is freed. Null is ignored.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    if (T* t = ref.Get()) Destroy(t, delay);
}

/// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject* object);

namespace detail {
template <class T>
void CollectOfType(std::vector<T*>& out, bool includeInactive, bool firstOnly) {
    for (const auto& go : Ctx().objects) {
        if (go->IsDestroying() || (!includeInactive && !go->ActiveInHierarchy())) continue;
        for (const auto& c : go->Components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
                out.push_back(t);
                if (firstOnly) return;
            }
    }
}
}  // namespace detail

/// The first component of type T in the loaded scenes, in creation order (active objects only
/// unless asked), or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<T*> found;
    detail::CollectOfType<T>(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    detail::CollectOfType<T>(found, includeInactive, false);
    return found;
}

}  // namespace engine
