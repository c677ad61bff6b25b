#pragma once
// The translation table's export: one record per row with its place, collected in a holder that
// lives for the whole run, and written to "GoogleSheet.json" in the data folder.

#include "localization/language_config.h"
#include "platform/storage/record_fields.h"

#include <string>
#include <vector>

/// One exported row: its place in the table as a decimal text, then the row's texts.
struct LanguageConfigs {
    std::string Order;
    std::string Keys;
    std::string Chinese;
    std::string English;
    std::string French;
    std::string German;
    std::string Japanese;
    std::string Korean;
    std::string Portuguse;
    std::string Spanish;
    std::string Turkish;
    std::string Vietnamese;

    static constexpr auto Fields() {
        using engine::Field;
        using R = LanguageConfigs;
        return engine::FieldList(Field("Order", &R::Order), Field("Keys", &R::Keys),
                                 Field("Chinese", &R::Chinese), Field("English", &R::English),
                                 Field("French", &R::French), Field("German", &R::German),
                                 Field("Japanese", &R::Japanese), Field("Korean", &R::Korean),
                                 Field("Portuguse", &R::Portuguse), Field("Spanish", &R::Spanish),
                                 Field("Turkish", &R::Turkish), Field("Vietnamese", &R::Vietnamese));
    }
};

/// The export holder: created on first use, never emptied during the run.
struct SavedLanguage {
    std::vector<LanguageConfigs> languages;

    static SavedLanguage& Instance();
    /// Tests only: empties the holder.
    static void ResetForTests();

    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("languages", &SavedLanguage::languages));
    }
};

/// Appends one export record per row of `list` to the holder, `Order` counting from 0.
void SaveLanguages(const LanguageConfigList& list);

/// The export file: "GoogleSheet.json" in the persistent data folder.
std::string LanguageDataFilePath();
