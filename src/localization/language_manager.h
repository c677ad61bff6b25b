#pragma once
// The scene's holder of the current language and the translation table: answers key-to-text
// lookups and raises onLanguageChangeEvent whenever the language is set.

#include "localization/language_config.h"
#include "platform/core/engine.h"

#include <optional>
#include <string>
#include <string_view>

class LanguageManager : public engine::Behaviour {
public:
    engine::Event<> onLanguageChangeEvent;
    LanguageType languageType = LanguageType::English;
    /// The translation table (a shared data asset that lives for the whole run).
    const LanguageConfigList* languageConfigList = nullptr;

    /// The registered manager; when none is (or it was destroyed), the first one found in the
    /// loaded scenes is registered and kept across scene loads. Null when there is none.
    static LanguageManager* Instance();
    /// The registered manager's change event, or null when there is no manager.
    static engine::Event<>* ChangeEvent();

    /// The text of the first row whose key is exactly `key`, in the current language; none
    /// when no row has the key or the language is out of range.
    std::optional<std::string> GetTranslatedString(std::string_view key) const;
    /// Sets the language (an index of LanguageType) and raises the change event. Not saved here.
    void ChangeLanguage(int languageIndex);

protected:
    void Awake() override;
    void Start() override;

private:
    static engine::Ref<LanguageManager>& Registered();
};

/// The lookup wrapper the game's texts use: the manager's answer, or "" without a manager.
std::string TranslatedOrEmpty(std::string_view key);
