#pragma once
// Gives one interface text its translation and keeps it current with the language. A key with
// no text in the current language leaves the text as authored.

#include "platform/core/engine.h"
#include "platform/ui/text.h"

#include <string>

class LanguageText : public engine::Behaviour {
public:
    /// The name of the key list asset the key was chosen from (an authoring aid).
    std::string keyConfigList;
    std::string selectedKey;

    void OnLanguageChange();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Subscribes to the registered manager, if there is one, and translates.
    void Follow();

    engine::Ref<engine::Text> text_;
    bool started_ = false;
    engine::Subscription subscription_;
};
