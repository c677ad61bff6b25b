#include "tools/language_commands.h"

void ClearUnnecessaryEntries(LanguageConfigList& list) {
    for (std::size_t i = list.languages.size(); i-- > 1;) {
        const std::string& key = list.languages[i].Keys;
        if (key.empty() || key == "#VALUE!")
            list.languages.erase(list.languages.begin() + static_cast<long>(i));
    }
}

void EnterKeys(const LanguageConfigList& list, KeyConfigList& keyList) {
    if (list.languages.empty()) return;
    // A list with fewer slots than rows grows, so no key is lost.
    if (keyList.keys.size() < list.languages.size()) keyList.keys.resize(list.languages.size());
    for (std::size_t i = 0; i < list.languages.size(); ++i) keyList.keys[i] = list.languages[i].Keys;
}
