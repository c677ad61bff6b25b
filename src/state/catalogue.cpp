/*
 * Reads the four catalogue files, checks their records against each other and publishes pointers
 * to them through one holder. A load either passes every check and fills all the lists, or unloads
 * the files and leaves the lists empty. The records stay inside the loaded file objects; the
 * holder and the licences only point into them. Instance() loads on demand and logs the errors,
 * while Load hands them to its caller; both reach the same object through Holder().
 */
#include "state/catalogue.h"

#include "platform/app/log.h"
#include "platform/storage/data_asset.h"
#include "state/item_data.h"
#include "state/license_data.h"
#include "state/section_data.h"

#include <fmt/format.h>

#include <map>

namespace {

// The files' shapes: each is an object holding one list.
struct ItemFile {
    // The catalogue's pointers lead into this vector, so it must not grow, shrink or be reordered
    // once they are taken.
    std::vector<QV_ItemData> items;
    static constexpr auto Fields() { return engine::FieldList(engine::Field("items", &ItemFile::items)); }
};

struct LicenseFile {
    std::vector<QV_LicenseData> licenses;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("licenses", &LicenseFile::licenses));
    }
};

struct SectionFile {
    std::vector<QV_SectionData> sections;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("sections", &SectionFile::sections));
    }
};

constexpr engine::DataAssetOptions kItemOptions{.entryKey = "itemID"};
constexpr engine::DataAssetOptions kLicenseOptions{.entryKey = "licenseNo"};

std::string ItemLabel(std::size_t index, const QV_ItemData& item) {
    return fmt::format("items[{}] (itemID {})", index, item.itemID);
}

std::string LicenseLabel(std::size_t index, const QV_LicenseData& license) {
    return fmt::format("licenses[{}] (licenseNo {})", index, engine::EnumName(license.licenseNo));
}

// Where an itemID was first seen, for the duplicate message.
struct ItemPlace {
    std::string file;
    std::size_t index = 0;
};

// The rules of one list of items: identifiers on the list's side of 80, unique across both
// lists, and at least one unit per carton.
void CheckItems(const std::vector<QV_ItemData>& items, bool furniture, std::string_view file,
                std::map<int, ItemPlace>& seen, std::vector<std::string>& errors) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QV_ItemData& item = items[i];
        const std::string label = ItemLabel(i, item);
        // With furniture starting at 80, a product passes with 1 or 79 and fails with 0 or 80.
        if (!furniture && (item.itemID < 1 || Catalogue::IsFurnitureID(item.itemID))) {
            errors.push_back(engine::DataAssetError(
                file, label, "itemID",
                fmt::format("a product's itemID must be 1 to {}", Catalogue::kFirstFurnitureID - 1)));
        }
        if (furniture && !Catalogue::IsFurnitureID(item.itemID)) {
            errors.push_back(engine::DataAssetError(
                file, label, "itemID",
                fmt::format("a furniture piece's itemID must be {} or more", Catalogue::kFirstFurnitureID)));
        }
        // emplace leaves an existing entry alone, so a third use of an identifier is still
        // reported against the first. The map is shared by both lists, which is how a clash
        // between a product and a furniture piece is found.
        const auto [first, isNew] = seen.emplace(item.itemID, ItemPlace{std::string(file), i});
        if (!isNew) {
            errors.push_back(
                engine::DataAssetError(file, label, "itemID",
                                       fmt::format("duplicate itemID, first used by {} items[{}]",
                                                   first->second.file, first->second.index)));
        }
        if (item.packCount < 1) {
            errors.push_back(engine::DataAssetError(
                file, label, "packCount", fmt::format("must be at least 1, found {}", item.packCount)));
        }
    }
}

// Licences stand in row order and list known products; resolves their product pointers.
void ResolveLicenses(std::vector<QV_LicenseData>& licenses, std::vector<QV_ItemData>& products,
                     std::string_view file, std::vector<std::string>& errors) {
    for (std::size_t row = 0; row < licenses.size(); ++row) {
        QV_LicenseData& license = licenses[row];
        const std::string label = LicenseLabel(row, license);
        // The enum's number must equal the index, so a swapped, repeated or skipped licence is
        // reported on the row where it stands. Code that indexes the list by licence number relies
        // on this.
        if (static_cast<std::size_t>(license.licenseNo) != row) {
            errors.push_back(engine::DataAssetError(
                file, label, "licenseNo",
                fmt::format("licences must be in row order: row {} needs licenseNo No_{}", row, row)));
        }
        // Starts from an empty list so that resolving again cannot append the same products twice.
        license.itemData.clear();
        for (std::size_t k = 0; k < license.itemIDs.size(); ++k) {
            const int itemID = license.itemIDs[k];
            QV_ItemData* product = nullptr;
            // Only products are searched, so a licence that lists a furniture identifier such as
            // 80 gets the error below.
            for (QV_ItemData& candidate : products) {
                if (candidate.itemID == itemID) {
                    product = &candidate;
                    break;
                }
            }
            if (!product) {
                errors.push_back(engine::DataAssetError(file, label, fmt::format("itemData[{}]", k),
                                                        fmt::format("no product has itemID {}", itemID)));
                // Skipping leaves `itemData` shorter than `itemIDs`, but the error just added
                // makes the whole load fail, so published licences have both lists in step.
                continue;
            }
            license.itemData.push_back(product);
        }
    }
}

// Takes the address of each element in order, without copying records. The result holds only while
// the vector keeps its storage.
template <class T>
std::vector<T*> Pointers(std::vector<T>& records) {
    std::vector<T*> pointers;
    pointers.reserve(records.size());
    for (T& record : records) pointers.push_back(&record);
    return pointers;
}

void UnloadFiles() {
    for (const std::string_view file : {Catalogue::kProductsFile, Catalogue::kFurnitureFile,
                                        Catalogue::kLicensesFile, Catalogue::kSectionsFile}) {
        engine::DataAssets::Unload(file);
    }
}

}  // namespace

// Kept apart from Instance() so that Load can reach the object without setting off another load.
Catalogue& Catalogue::Holder() {
    static Catalogue catalogue;
    return catalogue;
}

Catalogue& Catalogue::Instance() {
    Catalogue& catalogue = Holder();
    // After a failed load the attempt flag stops later calls from reading the files and logging
    // the same errors again. An explicit Load ignores that flag and does try again.
    if (!catalogue.loaded && !catalogue.loadAttempted) {
        std::vector<std::string> errors;
        if (!Load(errors)) {
            for (const std::string& line : errors) engine::Debug::LogError(line);
        }
    }
    return catalogue;
}

bool Catalogue::Load(std::vector<std::string>& errors) {
    Catalogue& catalogue = Holder();
    catalogue.loadAttempted = true;
    // An already loaded catalogue keeps its records and run-time values, and `errors` is left as
    // it was.
    if (catalogue.loaded) return true;

    // Every file is read before any rule is checked, so one start-up shows all reading errors.
    const std::size_t errorsBefore = errors.size();
    ItemFile* productFile = engine::DataAssets::Load<ItemFile>(kProductsFile, errors, kItemOptions);
    ItemFile* furnitureFile = engine::DataAssets::Load<ItemFile>(kFurnitureFile, errors, kItemOptions);
    LicenseFile* licenseFile = engine::DataAssets::Load<LicenseFile>(kLicensesFile, errors, kLicenseOptions);
    SectionFile* sectionFile = engine::DataAssets::Load<SectionFile>(kSectionsFile, errors);
    // These rules compare files with each other, so they need all three; the sections take no part
    // in them.
    if (productFile && furnitureFile && licenseFile) {
        std::map<int, ItemPlace> seen;
        // Products go first, so an identifier used in both files is reported on the furniture
        // entry, naming the product as its first use.
        CheckItems(productFile->items, false, engine::AssetPath(kProductsFile), seen, errors);
        CheckItems(furnitureFile->items, true, engine::AssetPath(kFurnitureFile), seen, errors);
        ResolveLicenses(licenseFile->licenses, productFile->items, engine::AssetPath(kLicensesFile), errors);
    }
    // Compares with the count on entry, since the caller's list may already hold lines: 2 before
    // and 2 after counts as no new error.
    if (errors.size() != errorsBefore || !sectionFile) {
        // Drops the files that did load as well, so that a retry starts from none of them.
        UnloadFiles();
        return false;
    }

    // Reached only when nothing failed, so the lists are never filled in part.
    catalogue.products = Pointers(productFile->items);
    catalogue.furniture = Pointers(furnitureFile->items);
    catalogue.licenses = Pointers(licenseFile->licenses);
    catalogue.sections = Pointers(sectionFile->sections);
    catalogue.loaded = true;
    return true;
}

QV_ItemData* Catalogue::GetItem(int itemID) const {
    // Identifiers are unique across both lists, so the first match is the only one. An unknown
    // identifier falls through to null.
    for (const auto* list : {&products, &furniture}) {
        for (QV_ItemData* item : *list) {
            if (item->itemID == itemID) return item;
        }
    }
    return nullptr;
}

// Drops the pointers and both flags but leaves the files loaded; with the attempt flag cleared,
// Instance() may load again.
void Catalogue::Clear() {
    loaded = false;
    loadAttempted = false;
    products.clear();
    furniture.clear();
    licenses.clear();
    sections.clear();
}

void Catalogue::ResetForTests() {
    // The holder lets go of its pointers before the records behind them are unloaded.
    Holder().Clear();
    UnloadFiles();
}

bool LoadCatalogue(std::vector<std::string>& errors) {
    return Catalogue::Load(errors);
}
