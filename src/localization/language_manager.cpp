/*
 * Keeps one registered manager per engine context and answers translations from it. Awake or the
 * first Instance call registers it, Start takes the language from the save, and each language
 * change raises the event that listening texts use to refresh themselves.
 */
#include "localization/language_manager.h"

#include "state/game_manager.h"
#include "state/save_data.h"

engine::Ref<LanguageManager>& LanguageManager::Registered() {
    // A handle per context: a manager of an earlier engine (a test) never answers here.
    struct Slot {
        engine::Ref<LanguageManager> manager;
    };
    return engine::Ctx().Module<Slot>().manager;
}

LanguageManager* LanguageManager::Instance() {
    engine::Ref<LanguageManager>& registered = Registered();
    if (LanguageManager* manager = registered.Get()) return manager;
    LanguageManager* found = engine::FindObjectOfType<LanguageManager>();
    if (!found) return nullptr;
    registered = found;
    engine::DontDestroyOnLoad(&found->GetGameObject());
    return found;
}

void LanguageManager::Awake() {
    // The first manager to wake keeps the place for as long as it lives; later ones do not replace
    // it.
    if (!Registered()) Registered() = this;
}

void LanguageManager::Start() {
    // The save has to be loaded before its SelectedLanguage is read.
    EnsureSaveLoaded();
    languageType = static_cast<LanguageType>(SaveData::Instance().SelectedLanguage);
    // Texts that subscribed before this point showed the default language and need this call to
    // refresh.
    onLanguageChangeEvent.Invoke();
}

std::optional<std::string> LanguageManager::GetTranslatedString(std::string_view key) const {
    if (!languageConfigList || key.empty()) return std::nullopt;
    for (const LanguageConfig& row : languageConfigList->languages) {
        if (row.Keys != key) continue;
        const std::string* text = row.Text(static_cast<int>(languageType));
        // The first matching row decides, even when the language index is out of range; later
        // duplicates are not tried.
        if (!text) return std::nullopt;
        return *text;
    }
    return std::nullopt;
}

void LanguageManager::ChangeLanguage(int languageIndex) {
    languageType = static_cast<LanguageType>(languageIndex);
    onLanguageChangeEvent.Invoke();
}

engine::Event<>* LanguageManager::ChangeEvent() {
    LanguageManager* manager = Instance();
    return manager ? &manager->onLanguageChangeEvent : nullptr;
}

std::string TranslatedOrEmpty(std::string_view key) {
    const LanguageManager* manager = LanguageManager::Instance();
    if (!manager) return {};
    return manager->GetTranslatedString(key).value_or(std::string());
}
