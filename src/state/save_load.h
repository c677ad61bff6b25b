#pragma once
// Saving and loading the save record: one pretty-printed JSON text under one key of the stored
// settings. The only way the save reaches disk.

#include <string_view>

class SaveLoad {
public:
    /// The stored-settings key of the save text.
    static constexpr std::string_view saveDataKey = "SaveGame";
    /// Where a stored text that could not be read is kept, so no later save overwrites it.
    static constexpr std::string_view unreadableSaveKey = "SaveGame.unreadable";

    /// Writes the whole record under saveDataKey and flushes the stored settings to disk.
    static void SaveProgress();
    /// Reads the stored record into SaveData::Instance(), or stores a new game when there is
    /// none. A text that is not a JSON object is kept aside and the game goes on as new.
    static void LoadProgress();
};
