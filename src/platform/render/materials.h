#pragma once
// The shared materials of the current context, by name: what an editor's material assets
// would be. Asking for a name that is not there makes a default (white, "Standard") material.

#include "platform/render/material.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Materials {
public:
    /// The shared material of that name, made on first request.
    static std::shared_ptr<Material> Get(std::string_view name);
    /// Adds or replaces a shared material under its name.
    static void Register(std::shared_ptr<Material> material);
    static bool Has(std::string_view name);
    /// The material renderers start with ("Default-Material").
    static std::shared_ptr<Material> Default();
    static std::vector<std::string> Names();
};

}  // namespace engine
