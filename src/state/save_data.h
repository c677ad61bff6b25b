#pragma once
// The one save record: the whole lasting state of a game. Created on first use with the values
// of a new game, never replaced; loading overwrites its fields in place.

#include "state/save_records.h"

/// The save record's root.
class SaveData {
public:
    float GameCurrency = 20;
    int GameEnergy = 100;
    int StoreLevel = 1;
    int SelectedLanguage = 1;
    int SelectedAvatar = 0;
    bool LanguageTutorial = false;
    bool ProfileCreated = false;
    bool isSound = true;
    bool isMusic = true;
    bool isHaptic = true;
    GameValues gameValues;
    StoreData storeData;
    std::vector<DeliverBoxData> deliverBoxData;
    std::vector<ItemContainerData> containerData;
    std::vector<ItemData> itemData;
    std::vector<DeliveryData> deliveryData;

    /// The single record, made with the new-game values on first use.
    static SaveData& Instance();
    /// Tests only: puts the new-game values back.
    static void ResetForTests();

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(
            Field("GameCurrency", &SaveData::GameCurrency), Field("GameEnergy", &SaveData::GameEnergy),
            Field("StoreLevel", &SaveData::StoreLevel), Field("SelectedLanguage", &SaveData::SelectedLanguage),
            Field("SelectedAvatar", &SaveData::SelectedAvatar),
            Field("LanguageTutorial", &SaveData::LanguageTutorial),
            Field("ProfileCreated", &SaveData::ProfileCreated), Field("isSound", &SaveData::isSound),
            Field("isMusic", &SaveData::isMusic), Field("isHaptic", &SaveData::isHaptic),
            Field("gameValues", &SaveData::gameValues), Field("storeData", &SaveData::storeData),
            Field("deliverBoxData", &SaveData::deliverBoxData), Field("containerData", &SaveData::containerData),
            Field("itemData", &SaveData::itemData), Field("deliveryData", &SaveData::deliveryData));
    }
};
