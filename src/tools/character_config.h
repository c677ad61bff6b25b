#pragma once
// The character table the authors keep in a spreadsheet tab (nothing in the game reads it yet):
// the tab's address and one row per character.

#include "platform/storage/asset_name.h"
#include "platform/storage/enum_names.h"
#include "platform/storage/record_fields.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// How a character is unlocked.
enum class UnlockType { Free, Coin, Ads, Gem };

template <>
struct engine::EnumNames<UnlockType> {
    static constexpr std::array<std::string_view, 4> kNames{"Free", "Coin", "Ads", "Gem"};
};

/// One character row. `characterAvatar` names a sprite, which the front end draws by name.
struct CharacterConfig {
    std::string characterName;
    engine::AssetName<engine::AssetKind::Sprite> characterAvatar;
    std::string hp;
    std::string damage;
    std::string unlockLevel;
    UnlockType unlockType = UnlockType::Free;
    std::string unlockCost;
    std::vector<int> upgradeCost;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("characterName", &CharacterConfig::characterName),
                                 Field("characterAvatar", &CharacterConfig::characterAvatar),
                                 Field("hp", &CharacterConfig::hp), Field("damage", &CharacterConfig::damage),
                                 Field("unlockLevel", &CharacterConfig::unlockLevel),
                                 Field("unlockType", &CharacterConfig::unlockType),
                                 Field("unlockCost", &CharacterConfig::unlockCost),
                                 Field("upgradeCost", &CharacterConfig::upgradeCost));
    }
};

/// The character table asset.
struct CharacterConfigList {
    std::string sheetId;
    std::string gridId;
    std::vector<CharacterConfig> characters;

    static constexpr std::string_view kAssetPath = "tools/character_config_list.json";

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("sheetId", &CharacterConfigList::sheetId),
                                 Field("gridId", &CharacterConfigList::gridId),
                                 Field("characters", &CharacterConfigList::characters));
    }
};
