#pragma once
// Named layers (0 to 31) and layer masks, kept per context.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

class LayerTable {
public:
    LayerTable();
    std::array<std::string, kLayerCount> names;
};

class Layers {
public:
    /// The layer's index, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The layer's name, empty when unnamed or out of range.
    static std::string LayerToName(int layer);
    /// Names a layer (what a project's layer settings would hold).
    static void SetLayerName(int layer, std::string name);
    /// A mask with the bits of the named layers; unknown names are skipped.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
