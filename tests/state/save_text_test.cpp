// The stored save text, byte for byte: what SaveLoad::SaveProgress stores is exactly what the old
// tree-based writer (tests/platform/storage/reference_json_writer.h) wrote for the same record.

#include "platform/storage/reference_json_writer.h"
#include "platform/storage/stored_settings.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "support/game_fixture.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::StoredSettings;

// Values JSON has no number for.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Compares two writers on one record: the text SaveProgress stores and the text the reference
// writer builds from the same SaveData.
class SaveTextTest : public testsupport::GameTest {
protected:
    static std::string StoredText() { return StoredSettings::Shared().GetString(SaveLoad::saveDataKey); }

    // Saves the record and checks the stored text and the log lines against the old writer's.
    void ExpectStoredAsTheOldWriterWroteIt() {
        // The log is cleared before each writer runs, so the two sets of lines can be compared on
        // their own.
        ClearLog();
        SaveLoad::SaveProgress();
        const std::vector<std::string> newLines = LogLines();
        const std::string stored = StoredText();
        ClearLog();
        // Must run before RestartGame, which drops the record both writers read.
        const std::string old = reference::ToJson(SaveData::Instance());
        // A fatal failure here leaves only this helper; the calling test goes on with its next
        // statement.
        ASSERT_EQ(stored, old);
        EXPECT_EQ(newLines, LogLines());
        // And what a restart reads back from the store.
        RestartGame();
        // The record in memory is a new one by now, so a caller that wants to check more has to
        // fill it again.
        ASSERT_EQ(StoredText(), old);
    }
};

// A small save with values of every kind its fields can hold.
void FillSmallVariedSave(SaveData& save) {
    // Negative zero must keep its sign and its fraction: the text is -0.0.
    save.GameCurrency = -0.0f;
    save.GameEnergy = std::numeric_limits<int>::min();
    save.StoreLevel = std::numeric_limits<int>::max();
    save.SelectedLanguage = 0;
    save.LanguageTutorial = true;
    save.isMusic = false;
    // Small and uneven floats show the number format: 1e-8f becomes 1e-08, and a third becomes
    // 0.33333334, just enough digits to read back the same float.
    save.gameValues.Sensitivity = 1e-8f;
    save.gameValues.storeProgress = 1.0f / 3.0f;
    save.gameValues.currentVersion = "1.0.0";
    save.gameValues.offlineTime = "2027-01-01 09:00:00";
    save.gameValues.cashierTimer = "tab\there \"quoted\" back\\slash \x01 \x1f\n";
    // Holds UTF-8 characters of two, three and four bytes, which are stored unescaped, and a lone
    // 0xff byte, which becomes the replacement character.
    save.gameValues.storeName = "Caf\xC3\xA9 \xE2\x98\x95 \xF0\x9D\x84\x9E \xE6\x97\xA5 bad\xff";
    save.storeData.licensePurchased = {true, false};
    // An empty list is written as [] on one line, unlike a filled one.
    save.storeData.sectionPurchased = {};
    save.deliverBoxData = {
        DeliverBoxData{1, 9, 24, true, {1.2345678f, 0.25f, -3.0f}, {0.0f, 179.99998f, -0.0f}}};
    ItemContainerData piece;
    piece.containerID = 1;
    piece.containerType = 2;
    piece._Position = {-3.5f, 0, 9};
    piece._Rotation = {0, 90, 0};
    // A slot lists its count first and then the item, so {24, 9} is 24 pieces of item 9.
    // DeliveryData below has the item first: {3, 2} is two packs of item 3.
    piece.slotsList = {{24, 9}, {0, 0}};
    // Position and rotation stay unset here, so the text shows their default zeros, and the slot
    // list is empty.
    ItemContainerData empty;
    empty.containerID = 2;
    empty.containerType = 5;
    save.containerData = {piece, empty};
    save.itemData = {ItemData{1, 3.2f, 5.12f}, ItemData{2, 0.4f, std::numeric_limits<float>::max()}};
    save.deliveryData = {DeliveryData{3, 2}};
}

TEST_F(SaveTextTest, ASmallVariedSaveIsStoredAsTheOldWriterStoredIt) {
    FillSmallVariedSave(SaveData::Instance());
    ExpectStoredAsTheOldWriterWroteIt();
    // The old writer's text, as it stored it.
    constexpr const char* kOldText = R"({
    "GameCurrency": -0.0,
    "GameEnergy": -2147483648,
    "StoreLevel": 2147483647,
    "SelectedLanguage": 0,
    "SelectedAvatar": 0,
    "LanguageTutorial": true,
    "ProfileCreated": false,
    "isSound": true,
    "isMusic": false,
    "isHaptic": true,
    "gameValues": {
        "Sensitivity": 1e-08,
        "storeProgress": 0.33333334,
        "graphicsIndex": 2,
        "tutorialCount": 1,
        "objectiveIndex": 0,
        "objectivesCount": 0,
        "currentVersion": "1.0.0",
        "currentDay": 1,
        "offlineTime": "2027-01-01 09:00:00",
        "cashierTimer": "tab\there \"quoted\" back\\slash \u0001 \u001f\n",
        "storeName": "Café ☕ 𝄞 日 bad�",
        "cashierHired": false
    },
    "storeData": {
        "licensePurchased": [
            true,
            false
        ],
        "sectionPurchased": []
    },
    "deliverBoxData": [
        {
            "boxID": 1,
            "itemID": 9,
            "itemsCount": 24,
            "isOpen": true,
            "_Position": {
                "x": 1.2345678,
                "y": 0.25,
                "z": -3.0
            },
            "_Rotation": {
                "x": 0.0,
                "y": 179.99998,
                "z": -0.0
            }
        }
    ],
    "containerData": [
        {
            "containerID": 1,
            "containerType": 2,
            "_Position": {
                "x": -3.5,
                "y": 0.0,
                "z": 9.0
            },
            "_Rotation": {
                "x": 0.0,
                "y": 90.0,
                "z": 0.0
            },
            "slotsList": [
                {
                    "itemsCount": 24,
                    "itemID": 9
                },
                {
                    "itemsCount": 0,
                    "itemID": 0
                }
            ]
        },
        {
            "containerID": 2,
            "containerType": 5,
            "_Position": {
                "x": 0.0,
                "y": 0.0,
                "z": 0.0
            },
            "_Rotation": {
                "x": 0.0,
                "y": 0.0,
                "z": 0.0
            },
            "slotsList": []
        }
    ],
    "itemData": [
        {
            "itemID": 1,
            "sellingPrice": 3.2,
            "maxPrice": 5.12
        },
        {
            "itemID": 2,
            "sellingPrice": 0.4,
            "maxPrice": 3.4028235e+38
        }
    ],
    "deliveryData": [
        {
            "itemID": 3,
            "itemPacks": 2
        }
    ]
})";
    // The fixed text guards against a change that alters both writers in the same way, which
    // comparing them with each other would miss.
    EXPECT_EQ(StoredText(), kOldText);
}

TEST_F(SaveTextTest, NonFiniteNumbersAreStoredAsNullWithTheOldLogLines) {
    SaveData& save = SaveData::Instance();
    save.GameCurrency = kNaN;
    // Infinity of either sign and a negated NaN all become null. The finite zeros between them
    // must not be logged.
    save.deliverBoxData = {DeliverBoxData{1, 2, 3, false, {kInf, 0, -kInf}, {0, -kNaN, 0}}};
    ItemContainerData piece;
    piece.containerID = 1;
    piece._Position = {0, kNaN, 0};
    // The first piece is all finite, so the logged path has to carry index 1, not 0. The lines
    // come in the order the fields are written.
    save.containerData = {ItemContainerData{}, piece};
    save.itemData = {ItemData{4, kInf, 1}};
    ClearLog();
    SaveLoad::SaveProgress();
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{
                  "JSON: the number in field 'GameCurrency' is not finite; written as null",
                  "JSON: the number in field 'deliverBoxData[0]._Position.x' is not finite; written as null",
                  "JSON: the number in field 'deliverBoxData[0]._Position.z' is not finite; written as null",
                  "JSON: the number in field 'deliverBoxData[0]._Rotation.y' is not finite; written as null",
                  "JSON: the number in field 'containerData[1]._Position.y' is not finite; written as null",
                  "JSON: the number in field 'itemData[0].sellingPrice' is not finite; written as null",
              }));
    // The key stays in the text with null as its value, so the layout around it does not change.
    EXPECT_NE(StoredText().find("\n    \"GameCurrency\": null,\n"), std::string::npos);
    ExpectStoredAsTheOldWriterWroteIt();
}

TEST_F(SaveTextTest, ANewGameAndAFullStoreAreStoredAsTheOldWriterStoredThem) {
    // The first comparison covers the untouched new-game record. It ends with a restart, so the
    // lists filled below start from a new record too.
    ExpectStoredAsTheOldWriterWroteIt();
    // A full store: 30 stocked pieces, 40 cartons, 26 prices, with floats like physics leaves them.
    SaveData& save = SaveData::Instance();
    // A fixed seed gives the same numbers on every run, so a mismatch can be repeated. The
    // unsigned arithmetic wraps at 32 bits by definition.
    std::uint32_t seed = 20270101;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at
        // least 0 and stays below 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    // Values in braces are evaluated from left to right, so the order of the two next() calls, and
    // with it the data, is fixed.
    for (int i = 0; i < 26; ++i) save.itemData.push_back(ItemData{i + 1, 0.35f + next() * 7, next() * 12});
    for (int i = 0; i < 30; ++i) {
        ItemContainerData piece;
        piece.containerID = i + 1;
        // The pieces form a grid five wide. Piece i = 7 gets type 3, column 2 and row 1, so x is
        // about 0 and z about 7.2.
        piece.containerType = 1 + i % 5;
        piece._Position = {-5.2f + 2.6f * static_cast<float>(i % 5), 0,
                           5.0f + 2.2f * static_cast<float>(i / 5)};
        piece._Rotation = {0, i % 2 ? 180.0f : 0.0f, 0};
        // Piece i = 7 gets three slots, the first with 11 pieces of item 8. Counts stay within 4
        // to 24 and items within 1 to 26.
        for (int b = 0; b < 2 + i % 3; ++b) piece.slotsList.push_back({4 + (i + b) % 21, 1 + (i + b) % 26});
        save.containerData.push_back(piece);
    }
    // Every third carton, starting with the second, is closed, so both values of isOpen are
    // written.
    for (int i = 0; i < 40; ++i)
        save.deliverBoxData.push_back(DeliverBoxData{i + 1,
                                                     1 + i % 26,
                                                     1 + i % 24,
                                                     i % 3 != 1,
                                                     {next() * 10 - 5, next() * 0.3f, next() * 4},
                                                     {next() - 0.5f, next() * 360 - 180, next() - 0.5f}});
    ExpectStoredAsTheOldWriterWroteIt();
    // Makes sure the comparison ran on a really large text: lists that came out empty would still
    // match each other.
    EXPECT_GT(StoredText().size(), 30000u);
}

}  // namespace
