#include "state/save_load.h"

#include "platform/app/log.h"
#include "platform/storage/json_records.h"
#include "platform/storage/stored_settings.h"
#include "state/save_data.h"

namespace {

// Stores an unreadable save text under the first free "SaveGame.unreadable[.N]" key (or the one
// that already holds the same text) and returns that key.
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
    if (!engine::FromJsonOverwrite(text, SaveData::Instance(), &error)) {
        // Keep the player's text where the next save cannot overwrite it, then play on as new.
        const std::string keptUnder = KeepUnreadable(settings, text);
        engine::Debug::LogErrorf("the saved game could not be read ({}); it was kept under \"{}\" and a new game "
                                 "was started",
                                 error, keptUnder);
        return;
    }
    engine::Debug::Log("Game Loaded Successfully from the stored settings");
}
