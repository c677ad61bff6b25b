#pragma once
// One product licence of the catalogue, as authored in assets/catalogue/licenses.json.

#include "platform/storage/record_fields.h"
#include "state/catalogue.h"

#include <vector>

/// A product licence: the shop row that unlocks its products. Ownership is run-time state,
/// refreshed from the save record. The file lists the products by their itemID under "itemData";
/// the catalogue resolves them into `itemData`, pointers to the catalogue's own product records.
struct QV_LicenseData {
    LicenseNo licenseNo = LicenseNo::No_0;
    int requiredLvl = 1;
    float licensePrice = 0.99f;
    bool isPurchased = false;
    /// The authored products, by itemID, in order.
    std::vector<int> itemIDs;
    /// The same products resolved by the catalogue at load; also the pool of gift cartons.
    std::vector<QV_ItemData*> itemData;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("licenseNo", &QV_LicenseData::licenseNo),
                                 Field("requiredLvl", &QV_LicenseData::requiredLvl),
                                 Field("licensePrice", &QV_LicenseData::licensePrice),
                                 Field("isPurchased", &QV_LicenseData::isPurchased),
                                 Field("itemData", &QV_LicenseData::itemIDs));
    }
};
