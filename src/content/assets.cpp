#include "content/assets.h"

#include "localization/language_config.h"
#include "state/catalogue.h"

namespace content {

bool LoadStartupAssets(std::vector<std::string>& errors) {
    const bool catalogue = LoadCatalogue(errors);
    const bool translations = LanguageConfigList::Load(errors) != nullptr;
    return catalogue && translations;
}

}  // namespace content
