#include "content/assets.h"

#include "localization/language_config.h"
#include "state/catalogue.h"
#include "store/objectives/game_objectives.h"

namespace content {

bool LoadStartupAssets(std::vector<std::string>& errors) {
    const bool catalogue = LoadCatalogue(errors);
    const bool translations = LanguageConfigList::Load(errors) != nullptr;
    const bool objectives = ObjectiveChain::Load(errors) != nullptr;
    return catalogue && translations && objectives;
}

}  // namespace content
