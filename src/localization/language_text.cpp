#include "localization/language_text.h"

#include "localization/language_manager.h"

void LanguageText::Awake() { text_ = GetComponent<engine::Text>(); }

void LanguageText::Start() {
    started_ = true;
    Follow();
}

// A text kept across scene loads may have had its first frame where no manager was (the start-up
// scene's panels): it looks again each time it is shown, so it speaks the player's language.
void LanguageText::OnEnable() {
    if (started_ && subscription_.IsNull()) Follow();
}

void LanguageText::Follow() {
    if (LanguageManager* manager = LanguageManager::Instance())
        subscription_ = manager->onLanguageChangeEvent.Add(engine::Ref<engine::Object>(this), [this] { OnLanguageChange(); });
    OnLanguageChange();
}

void LanguageText::OnLanguageChange() {
    engine::Text* text = text_.Get();
    const LanguageManager* manager = LanguageManager::Instance();
    if (!text || !manager) return;
    const std::string translated = manager->GetTranslatedString(selectedKey).value_or(std::string());
    if (!translated.empty()) text->text = translated;
}

void LanguageText::OnDestroy() {
    if (LanguageManager* manager = LanguageManager::Instance()) manager->onLanguageChangeEvent.Remove(subscription_);
}
