#pragma once
// One buyable floor section of the catalogue, as authored in assets/catalogue/sections.json.

#include "platform/storage/record_fields.h"

#include <string>

/// A floor section the player can buy to grow the store. Ownership is run-time state, refreshed
/// from the save record.
struct QV_SectionData {
    int requiredLvl = 1;
    int requiredSection = 1;
    float sectionPrice = 0.99f;
    std::string sectionInfo;
    bool isPurchased = false;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("requiredLvl", &QV_SectionData::requiredLvl),
                                 Field("requiredSection", &QV_SectionData::requiredSection),
                                 Field("sectionPrice", &QV_SectionData::sectionPrice),
                                 Field("sectionInfo", &QV_SectionData::sectionInfo),
                                 Field("isPurchased", &QV_SectionData::isPurchased));
    }
};
