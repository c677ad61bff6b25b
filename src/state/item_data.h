#pragma once
// One product or furniture piece of the catalogue, as authored in assets/catalogue/.

#include "platform/storage/record_fields.h"
#include "state/catalogue.h"

#include <string>

/// A product or a furniture piece: what the shop sells, what a carton holds and what a shelf
/// shows. Prices and the unlock flag are run-time state, set from the save record and the shop;
/// every run starts from the authored values. Templates and the icon are named by text.
struct QV_ItemData {
    CompanyName companyName = CompanyName::Crispy_Os;
    ShelfType shelfType = ShelfType::None;
    LicenseNo licenseNo = LicenseNo::No_0;
    int itemID = 1;
    int packCount = 0;
    float unitPrice = 0;
    float sellingPrice = 0;
    float maxPrice = 0;
    std::string itemPrefab;
    std::string boxPrefab;
    std::string productName;
    std::string itemSprite;
    bool isUnlocked = false;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(
            Field("companyName", &QV_ItemData::companyName), Field("shelfType", &QV_ItemData::shelfType),
            Field("licenseNo", &QV_ItemData::licenseNo), Field("itemID", &QV_ItemData::itemID),
            Field("packCount", &QV_ItemData::packCount), Field("unitPrice", &QV_ItemData::unitPrice),
            Field("sellingPrice", &QV_ItemData::sellingPrice), Field("maxPrice", &QV_ItemData::maxPrice),
            Field("itemPrefab", &QV_ItemData::itemPrefab), Field("boxPrefab", &QV_ItemData::boxPrefab),
            Field("productName", &QV_ItemData::productName), Field("itemSprite", &QV_ItemData::itemSprite),
            Field("isUnlocked", &QV_ItemData::isUnlocked));
    }
};
