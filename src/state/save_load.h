#pragma once
// Saving and loading the save record: one pretty-printed JSON text under one key of the stored
// settings. The only way the save reaches disk.

#include <string_view>

class SaveLoad {
public:
    /// The stored-settings key of the save text.
    static constexpr std::string_view saveDataKey = "SaveGame";
    /// Where a stored text that could not be read, wholly or in part, is kept (then ".2", ".3"...
    /// for other texts), so no later save overwrites it.
    static constexpr std::string_view unreadableSaveKey = "SaveGame.unreadable";

    /// Writes the whole record under saveDataKey and flushes the stored settings to disk.
    static void SaveProgress();
    /// Reads the stored record into SaveData::Instance(), or stores a new game when there is
    /// none. A text that is not a JSON object is kept aside and the game goes on as new. A field
    /// of the wrong type keeps its value with one logged line naming it; the text is kept aside
    /// too and the game goes on with the rest.
    static void LoadProgress();
};
