#include "state/save_load.h"

#include "platform/app/log.h"
#include "platform/storage/json_records.h"
#include "platform/storage/stored_settings.h"
#include "state/save_data.h"

#include <string>
#include <vector>

namespace {

// Stores a save text that could not be read in full under the first free
// "SaveGame.unreadable[.N]" key (or the one that already holds the same text) and returns that key.
std::string KeepUnreadable(engine::StoredSettings& settings, const std::string& text) {
    std::string key(SaveLoad::unreadableSaveKey);
    for (int n = 2; settings.HasKey(key) && settings.GetString(key) != text; ++n)
        key = std::string(SaveLoad::unreadableSaveKey) + "." + std::to_string(n);
    settings.SetString(key, text);
    settings.Save();
    return key;
}

}  // namespace

void SaveLoad::SaveProgress() {
    engine::StoredSettings& settings = engine::StoredSettings::Shared();
    settings.SetString(saveDataKey, engine::ToJson(SaveData::Instance()));
    if (!settings.Save()) engine::Debug::LogError("the game could not be saved to the stored settings");
}

void SaveLoad::LoadProgress() {
    engine::StoredSettings& settings = engine::StoredSettings::Shared();
    if (!settings.HasKey(saveDataKey)) {
        SaveProgress();
        engine::Debug::Log("New Game Creation Successful");
        return;
    }
    const std::string text = settings.GetString(saveDataKey);
    std::string error;
    std::vector<engine::JsonFieldIssue> issues;
    if (!engine::FromJsonOverwrite(text, SaveData::Instance(), &error, &issues)) {
        // Keep the player's text where the next save cannot overwrite it, then play on as new.
        const std::string keptUnder = KeepUnreadable(settings, text);
        engine::Debug::LogErrorf(
            "the saved game could not be read ({}); it was kept under \"{}\" and a new game was started",
            error, keptUnder);
        return;
    }
    if (!issues.empty()) {
        // The next save writes the skipped fields with the values they kept, so the text as it was
        // is kept now, before any save can overwrite it.
        const std::string keptUnder = KeepUnreadable(settings, text);
        for (const engine::JsonFieldIssue& issue : issues)
            engine::Debug::LogErrorf(
                "the saved game's field \"{}\" could not be read ({}); it keeps its value and the saved text "
                "was kept under \"{}\"",
                issue.path, issue.message, keptUnder);
    }
    engine::Debug::Log("Game Loaded Successfully from the stored settings");
}
