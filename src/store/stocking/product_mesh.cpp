/*
 * Finds the mesh a product is measured by and, for a template, caches its bounds by name in the
 * engine context, so later calls need no new build.
 */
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
    // Templates don't change during a run: each is built once, measured and thrown away.
    struct Cache {
        // The transparent comparison lets find take the string_view without making a string.
        std::map<std::string, std::optional<engine::Bounds>, std::less<>> bounds;
    };
    auto& cache = engine::Ctx().Module<Cache>().bounds;
    if (auto found = cache.find(templateName); found != cache.end()) return found->second;
    std::optional<engine::Bounds> result;
    const bool built = engine::InspectTemplate(templateName, [&result](engine::GameObject& root) {
        if (const engine::MeshRenderer* renderer = FirstMeshRenderer(root)) result = renderer->Bounds();
    });
    // A failed build is not cached and is tried again next time, while a template without a mesh
    // is cached as an empty result.
    if (!built) return std::nullopt;
    cache.emplace(std::string(templateName), result);
    return result;
}
