/*
 * Checks how a stored save text becomes the SaveData record and how that record is written back. A
 * typical test stores a text, calls LoadProgress and looks at the record, the log and the key
 * where unreadable texts are kept. RestartGame throws away the record in memory while the stored
 * settings remain, so a load after it shows what was really saved. The record and the settings are
 * shared objects, so the order of restart, store, load and save matters in each test.
 */
#include "state/save_load.h"
#include "platform/storage/stored_settings.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/game_fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::StoredSettings;

class SaveLoadTest : public testsupport::GameTest {
protected:
    static std::string StoredText() { return StoredSettings::Shared().GetString(SaveLoad::saveDataKey); }
    // Replaces the stored save with the given text. It does not touch the record in memory, which
    // changes only at the next load.
    static void Store(const std::string& text) {
        StoredSettings::Shared().SetString(SaveLoad::saveDataKey, text);
        StoredSettings::Shared().Save();
    }
};

TEST_F(SaveLoadTest, FirstRunStoresTheWholeNewGameRecordWithKeysInOrder) {
    SaveLoad::LoadProgress();
    EXPECT_TRUE(LogContains("New Game Creation Successful"));
    // ordered_json keeps the keys as they stand in the text; the plain json type would sort them
    // and the order check below would mean nothing.
    const auto json = nlohmann::ordered_json::parse(StoredText());
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "GameCurrency", "GameEnergy", "StoreLevel", "SelectedLanguage", "SelectedAvatar",
                        "LanguageTutorial", "ProfileCreated", "isSound", "isMusic", "isHaptic", "gameValues",
                        "storeData", "deliverBoxData", "containerData", "itemData", "deliveryData"}));
    EXPECT_EQ(json["GameCurrency"], 20);
    EXPECT_EQ(json["gameValues"]["storeName"], "THE BREVANT");
    EXPECT_EQ(json["gameValues"]["currentVersion"], "0.0.1");
    EXPECT_EQ(json["gameValues"].size(), 12u);
    EXPECT_TRUE(json["storeData"]["licensePurchased"].is_array());
    // The line break and four spaces before the key show the indentation of a top-level field.
    EXPECT_NE(StoredText().find("\n    \"GameEnergy\": 100"), std::string::npos) << "pretty-printed";
}

TEST_F(SaveLoadTest, OlderTextLoadsWithMissingFieldsAtTheirNewGameValues) {
    // The unknown "futureField" is ignored, and the absent GameEnergy and storeName take their
    // new-game values. Neither counts as damage, so no copy of the text is set aside.
    Store(R"({"GameCurrency": 123.5, "StoreLevel": 4, "futureField": 9,
              "gameValues": {"currentDay": 7, "cashierTimer": "x"},
              "containerData": [{"containerID": 1, "slotsList": [{"itemsCount": 3, "itemID": 5}]}]})");
    SaveLoad::LoadProgress();
    const SaveData& save = SaveData::Instance();
    EXPECT_FLOAT_EQ(save.GameCurrency, 123.5f);
    EXPECT_EQ(save.StoreLevel, 4);
    EXPECT_EQ(save.GameEnergy, 100);
    EXPECT_EQ(save.gameValues.currentDay, 7);
    EXPECT_EQ(save.gameValues.cashierTimer, "x");
    EXPECT_FALSE(save.gameValues.cashierHired);
    EXPECT_EQ(save.gameValues.storeName, "THE BREVANT");
    ASSERT_EQ(save.containerData.size(), 1u);
    EXPECT_EQ(save.containerData[0].slotsList.at(0).itemsCount, 3);
    EXPECT_TRUE(LogContains("Loaded"));
    EXPECT_FALSE(StoredSettings::Shared().HasKey(SaveLoad::unreadableSaveKey))
        << "a clean save keeps nothing";
}

TEST_F(SaveLoadTest, WholeNumbersWrittenWithAFractionLoadAndOutliveTheNextSave) {
    Store(R"({"StoreLevel": 5.0, "GameEnergy": 1e2, "gameValues": {"tutorialCount": 4.0},
              "containerData": [{"containerID": 2.0, "slotsList": [{"itemsCount": 3e0, "itemID": 7.0}]}]})");
    SaveLoad::LoadProgress();
    // Saving and loading again checks the text the game writes itself, so the values must survive
    // both the reading of 5.0 as 5 and the writing of it.
    SaveLoad::SaveProgress();
    RestartGame();
    SaveLoad::LoadProgress();
    const SaveData& save = SaveData::Instance();
    EXPECT_EQ(save.StoreLevel, 5);
    EXPECT_EQ(save.GameEnergy, 100);
    EXPECT_EQ(save.gameValues.tutorialCount, 4);
    ASSERT_EQ(save.containerData.size(), 1u);
    EXPECT_EQ(save.containerData[0].containerID, 2);
    EXPECT_EQ(save.containerData[0].slotsList.at(0).itemsCount, 3);
    EXPECT_EQ(save.containerData[0].slotsList.at(0).itemID, 7);
    EXPECT_FALSE(StoredSettings::Shared().HasKey(SaveLoad::unreadableSaveKey))
        << "a clean save keeps nothing";
}

TEST_F(SaveLoadTest, AFieldOfTheWrongTypeIsLoggedAndTheTextKeptWhileTheRestLoads) {
    struct Case {
        const char* text;
        const char* path;
        const char* why;
    };
    // Each text has one bad field and a good StoreLevel of 3. The path names the field down to the
    // list index, and the reason tells a wrong type from a fraction or a number too large for an
    // int.
    const Case cases[] = {
        {R"({"GameEnergy": "lots", "StoreLevel": 3})", "\"GameEnergy\"", "found a string"},
        {R"({"StoreLevel": 3, "gameValues": {"tutorialCount": 2.5, "currentDay": 7}})",
         "\"gameValues.tutorialCount\"", "found the number 2.5"},
        {R"({"isSound": 0, "StoreLevel": 3})", "\"isSound\"", "expected a boolean"},
        {R"({"StoreLevel": 3, "containerData": [{"slotsList": [{"itemsCount": 4, "itemID": null}]}]})",
         "\"containerData[0].slotsList[0].itemID\"", "found null"},
        {R"({"StoreLevel": 3, "GameEnergy": 1e300})", "\"GameEnergy\"", "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A kept text is not replaced by a later one, so the key must be empty before each case.
        StoredSettings::Shared().DeleteKey(SaveLoad::unreadableSaveKey);
        StoredSettings::Shared().Save();
        // Each run loads the same text and then saves over it; the second does not keep it again.
        for (int run = 0; run < 2; ++run) {
            // The restart comes before Store so that the load starts from a fresh record, and the
            // log is cleared so that only this load's lines are counted.
            RestartGame();
            Store(c.text);
            ClearLog();
            SaveLoad::LoadProgress();
            EXPECT_EQ(SaveData::Instance().StoreLevel, 3);
            // The damaged field falls back to its new-game value, 100 for energy, while StoreLevel
            // still loads from the same text.
            EXPECT_EQ(SaveData::Instance().GameEnergy, 100);
            const auto lines =
                std::count_if(LogLines().begin(), LogLines().end(), [&](const std::string& line) {
                    return line.find(c.path) != std::string::npos && line.find(c.why) != std::string::npos;
                });
            // Path and reason must stand in the same line, and the line must appear once per load.
            EXPECT_EQ(lines, 1);
            SaveLoad::SaveProgress();
        }
        EXPECT_EQ(StoredSettings::Shared().GetString(SaveLoad::unreadableSaveKey), c.text);
        // The second run meets the text already kept under the first key, so it must not fill the
        // ".2" key with a duplicate.
        EXPECT_FALSE(StoredSettings::Shared().HasKey(std::string(SaveLoad::unreadableSaveKey) + ".2"));
    }
}

TEST_F(SaveLoadTest, SavingTwiceWithoutAChangeStoresTheSameText) {
    SaveData::Instance().GameCurrency = 0.1f;
    SaveData::Instance().deliveryData.push_back({81, 2});
    SaveLoad::SaveProgress();
    const std::string first = StoredText();
    SaveLoad::SaveProgress();
    EXPECT_EQ(StoredText(), first);
    // The float 0.1f is written as the short text that reads back to the same float, not as its
    // longer double value.
    EXPECT_NE(first.find("\"GameCurrency\": 0.1,"), std::string::npos);
}

TEST_F(SaveLoadTest, UnsavedMoneyIsLostOnRestart) {
    SaveLoad::LoadProgress();
    SaveData::Instance().GameCurrency += 50;  // changed in memory only
    RestartGame();
    SaveLoad::LoadProgress();
    // The first load stored a new game with 20. The 70 existed only in memory, so the second load
    // finds 20 again.
    EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 20);
}

TEST_F(SaveLoadTest, AnUnreadableTextIsKeptAsideAndTheGameStartsNew) {
    // Only the first text is broken JSON. The other two parse, but their top level is not an
    // object, so they are treated as unreadable as well.
    for (const std::string bad : {"{not json", "[1, 2]", "\"text\""}) {
        SCOPED_TRACE(bad);
        RestartGame();
        Store(bad);
        SaveLoad::LoadProgress();
        EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 20);
        EXPECT_TRUE(LogContains("could not be read"));
        // This save overwrites the bad text under the normal key, and the copy set aside must
        // survive it.
        SaveLoad::SaveProgress();
        EXPECT_EQ(StoredSettings::Shared().GetString(SaveLoad::unreadableSaveKey), bad);
        StoredSettings::Shared().DeleteKey(SaveLoad::unreadableSaveKey);
        StoredSettings::Shared().Save();
    }
    // A second unreadable text does not replace the first one kept.
    Store("{broken one");
    SaveLoad::LoadProgress();
    Store("{broken two");
    SaveLoad::LoadProgress();
    // The first text keeps the plain key and the next different one goes to the same key with ".2"
    // added, so neither is lost.
    EXPECT_EQ(StoredSettings::Shared().GetString(SaveLoad::unreadableSaveKey), "{broken one");
    EXPECT_EQ(StoredSettings::Shared().GetString(std::string(SaveLoad::unreadableSaveKey) + ".2"),
              "{broken two");
}

TEST_F(SaveLoadTest, TheGuardLoadsOncePerRun) {
    Store(R"({"StoreLevel": 3})");
    EnsureSaveLoaded();
    EXPECT_EQ(SaveData::Instance().StoreLevel, 3);
    // The 9 is only in memory while the store still says 3, so a second load would show up as 3.
    SaveData::Instance().StoreLevel = 9;
    EnsureSaveLoaded();
    EXPECT_EQ(SaveData::Instance().StoreLevel, 9) << "a second guard must not load again";
}

}  // namespace
