#pragma once
// The translation table: one row per key with its text in each of the ten languages, and the
// data asset that holds the rows.

#include "localization/language_type.h"
#include "platform/storage/record_fields.h"

#include <string>
#include <vector>

/// One row: the key and its text per language, in LanguageType order after the key.
struct LanguageConfig {
    std::string Keys;
    std::string Chinese;
    std::string English;
    std::string French;
    std::string German;
    std::string Japanese;
    std::string Korean;
    std::string Portuguse;  // so spelled in the table's columns; holds the Portuguese text
    std::string Spanish;
    std::string Turkish;
    std::string Vietnamese;

    /// The text of language `index` (0 to 9), or null outside that range.
    const std::string* Text(int index) const;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("Keys", &LanguageConfig::Keys), Field("Chinese", &LanguageConfig::Chinese),
                                 Field("English", &LanguageConfig::English), Field("French", &LanguageConfig::French),
                                 Field("German", &LanguageConfig::German), Field("Japanese", &LanguageConfig::Japanese),
                                 Field("Korean", &LanguageConfig::Korean), Field("Portuguse", &LanguageConfig::Portuguse),
                                 Field("Spanish", &LanguageConfig::Spanish), Field("Turkish", &LanguageConfig::Turkish),
                                 Field("Vietnamese", &LanguageConfig::Vietnamese));
    }
};

/// The translation table asset: the spreadsheet tab its rows come from (for the data tools),
/// the key list asset's name, and the rows in table order.
struct LanguageConfigList {
    std::string sheetId;
    std::string gridId;
    std::string keyConfigList;
    std::vector<LanguageConfig> languages;

    static constexpr std::string_view kAssetPath = "localization/language_config_list.json";

    /// The shipped table, loaded once; null (with error lines) when it cannot be read.
    static LanguageConfigList* Load(std::vector<std::string>& errors);

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("sheetId", &LanguageConfigList::sheetId),
                                 Field("gridId", &LanguageConfigList::gridId),
                                 Field("keyConfigList", &LanguageConfigList::keyConfigList),
                                 Field("languages", &LanguageConfigList::languages));
    }
};
