/*
 * Picks a row's text by language index and loads the table asset through the shared data asset
 * loader.
 */
#include "localization/language_config.h"

#include "platform/storage/data_asset.h"

const std::string* LanguageConfig::Text(int index) const {
    // Must stay in LanguageType order, because callers cast the enum to this index: 3 gives
    // German.
    const std::string* texts[kLanguageCount] = {&Chinese, &English, &French,  &German,  &Japanese,
                                                &Korean,  &Portuguse, &Spanish, &Turkish, &Vietnamese};
    return index >= 0 && index < kLanguageCount ? texts[index] : nullptr;
}

LanguageConfigList* LanguageConfigList::Load(std::vector<std::string>& errors) {
    return engine::DataAssets::Load<LanguageConfigList>(kAssetPath, errors, {.entryKey = "Keys"});
}
