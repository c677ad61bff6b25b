/*
 * Looks a name up in the registry that belongs to its asset kind; kinds without a registry accept
 * any non-empty name.
 */
#include "platform/editor/asset_database.h"

#include "platform/audio/audio_clips.h"
#include "platform/core/context.h"
#include "platform/core/objects.h"
#include "platform/render/materials.h"

namespace engine {

bool AssetDatabase::Exists(AssetKind kind, std::string_view name) {
    if (name.empty()) return false;
    switch (kind) {
        case AssetKind::Sprite:
        case AssetKind::Texture:
            return true;
        case AssetKind::Material:
            // Testing for a context first makes the answer false, not a registry call, when none
            // exists.
            return HasContext() && Materials::Has(name);
        case AssetKind::Template:
            return HasContext() && Templates::Has(name);
        case AssetKind::AudioClip:
            return HasContext() && AudioClips::Has(name);
    }
    return false;
}

}  // namespace engine
