#pragma once
// The data tools' asset lookup by kind: templates, materials and audio clips from their
// registries in the current context (after the game's content is registered); sprites and
// textures are names the front end draws, so any non-empty name is one.

#include "platform/storage/asset_name.h"

#include <string_view>

namespace engine {

class AssetDatabase {
public:
    /// True when an asset of `kind` is named `name` exactly.
    static bool Exists(AssetKind kind, std::string_view name);

    /// The asset of kind `K` named `name`, or none (an empty name) when there is no such asset.
    template <AssetKind K>
    static AssetName<K> Find(std::string_view name) {
        return Exists(K, name) ? AssetName<K>{std::string(name)} : AssetName<K>{};
    }
};

}  // namespace engine
