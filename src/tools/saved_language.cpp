#include "tools/saved_language.h"

#include "platform/app/application.h"

#include <filesystem>

SavedLanguage& SavedLanguage::Instance() {
    static SavedLanguage holder;
    return holder;
}

void SavedLanguage::ResetForTests() {
    Instance().languages.clear();
}

void SaveLanguages(const LanguageConfigList& list) {
    std::vector<LanguageConfigs>& out = SavedLanguage::Instance().languages;
    for (std::size_t i = 0; i < list.languages.size(); ++i) {
        const LanguageConfig& row = list.languages[i];
        out.push_back(LanguageConfigs{std::to_string(i), row.Keys, row.Chinese, row.English, row.French,
                                      row.German, row.Japanese, row.Korean, row.Portuguse, row.Spanish,
                                      row.Turkish, row.Vietnamese});
    }
}

std::string LanguageDataFilePath() {
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / "GoogleSheet.json").string();
}
