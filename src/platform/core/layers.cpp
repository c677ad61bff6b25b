/*
 * Keeps the layer names in the current context and builds masks by turning each name into its
 * index and setting that bit.
 */
#include "platform/core/layers.h"

#include "platform/app/log.h"
#include "platform/core/context.h"

namespace engine {

LayerTable::LayerTable() {
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them, layer 3 in a fresh table.
    if (name.empty()) return -1;
    const auto& names = Ctx().layers.names;
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Ctx().layers.names[layer];
}

void Layers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogErrorf("layer index {} is out of range", layer);
        return;
    }
    Ctx().layers.names[layer] = std::move(name);
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // In a fresh table "Default" and "UI" set bits 0 and 5, giving 33.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace engine
