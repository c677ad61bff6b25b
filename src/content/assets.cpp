#include "content/assets.h"

#include "ads/ads_settings.h"
#include "localization/language_config.h"
#include "platform/services/services.h"
#include "platform/storage/config_file.h"
#include "state/catalogue.h"
#include "store/objectives/game_objectives.h"
#include "store/settings/link_settings.h"

namespace content {

bool LoadStartupAssets(std::vector<std::string>& errors) {
    const bool catalogue = LoadCatalogue(errors);
    const bool translations = LanguageConfigList::Load(errors) != nullptr;
    const bool objectives = ObjectiveChain::Load(errors) != nullptr;
    // The services' settings are read again when the services start; here a broken authored
    // file stops the start-up as any other broken asset does.
    const std::size_t before = errors.size();
    engine::Services::LoadSettings(errors);
    AdsSettings ads;
    engine::ConfigFile::Read("ads.json", ads, errors);
    const bool services = errors.size() == before;
    // The settings panel's links, read again when first opened.
    LinkSettings links;
    const bool linksGood = LinkSettings::Load(links, errors);
    return catalogue && translations && objectives && services && linksGood;
}

}  // namespace content
