/*
 * Keeps a name-to-material table in a module of the current context. A lookup that misses fills
 * the table, so later lookups share one object. Registering replaces the entry only; holders of
 * the old pointer keep the old material.
 */
#include "platform/render/materials.h"

#include "platform/app/log.h"
#include "platform/core/context.h"

namespace engine {
namespace {

struct MaterialRegistry {
    // The transparent comparator lets find() take a string_view without building a string.
    std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
};

MaterialRegistry& Registry() {
    return Ctx().Module<MaterialRegistry>();
}

}  // namespace

std::shared_ptr<Material> Materials::Get(std::string_view name) {
    auto& byName = Registry().byName;
    if (auto it = byName.find(name); it != byName.end()) return it->second;
    auto material = std::make_shared<Material>(std::string(name));
    byName.emplace(std::string(name), material);
    return material;
}

void Materials::Register(std::shared_ptr<Material> material) {
    if (!material) {
        Debug::LogWarning("materials: a null material was not registered");
        return;
    }
    // std::move is only a cast here, so Name() still reads a live pointer before the assignment
    // takes it.
    Registry().byName[material->Name()] = std::move(material);
}

bool Materials::Has(std::string_view name) {
    return Registry().byName.contains(name);
}

std::shared_ptr<Material> Materials::Default() {
    return Get("Default-Material");
}

std::vector<std::string> Materials::Names() {
    std::vector<std::string> names;
    for (const auto& [name, material] : Registry().byName) names.push_back(name);
    return names;
}

}  // namespace engine
