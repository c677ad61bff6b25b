#include "store/stocking/product_mesh.h"

#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"

#include <map>
#include <string>

engine::MeshRenderer* FirstMeshRenderer(const engine::GameObject& object) {
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (renderer->SharedMesh()) return renderer;
    return nullptr;
}

std::optional<engine::Bounds> TemplateMeshBounds(std::string_view templateName) {
    if (!engine::Templates::Has(templateName)) return std::nullopt;
    // Templates don't change during a run: each is built once, measured and thrown away.
    struct Cache {
        std::map<std::string, std::optional<engine::Bounds>, std::less<>> bounds;
    };
    auto& cache = engine::Ctx().Module<Cache>().bounds;
    if (auto found = cache.find(templateName); found != cache.end()) return found->second;
    std::optional<engine::Bounds> result;
    {
        const engine::BuildScope scope;
        engine::GameObject* root = engine::Instantiate(templateName);
        if (root) {
            if (const engine::MeshRenderer* renderer = FirstMeshRenderer(*root)) result = renderer->Bounds();
            engine::Destroy(root);
        }
    }
    cache.emplace(std::string(templateName), result);
    return result;
}
