#pragma once
// The store's catalogue: the storage kinds, licences and brands, and the one holder of the
// authored products, furniture pieces, product licences and floor sections, loaded from
// assets/catalogue/ at start-up and checked there.

#include "platform/storage/enum_names.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct QV_ItemData;
struct QV_LicenseData;
struct QV_SectionData;

/// The storage kind of a product, a carton, a furniture piece and a shelf block. Saved as its
/// number in the furniture records.
enum class ShelfType { None, Vegetable_Rack, Shelf_Large, Fridge, DoubleFreezer, Shelf_Small };

/// The licence that unlocks a product; a licence's number is its row in the shop.
enum class LicenseNo { No_0, No_1, No_2, No_3, No_4, No_5, No_6, No_7, No_8, No_9 };

/// The brand shown for a product.
enum class CompanyName {
    Crispy_Os,
    Fresh_Crunch,
    Nutty_Spread,
    Earthy_Spuds,
    Rich_Brew,
    Dairy_Fresh,
    Amber_Sweet,
    Golden_Blend,
    Pure_Aqua,
    Pure_Salt,
    Rich_Choco,
    Soft_Cloud,
    Aromatic_Rice,
    Sparkle_Pop,
    Soft_Suds,
    Cola_Classic,
    Emerald_Brew,
    Sweet_Delight,
    Tender_Roast,
    Ocean_Fresh,
    Silky_Shine,
    Golden_Nectar,
    Orange_Fizz,
    Prime_Cut,
    Tomato_Tang,
    Creamy_Delignt,
};

template <>
struct engine::EnumNames<ShelfType> {
    static constexpr std::array<std::string_view, 6> kNames{"None",   "Vegetable_Rack", "Shelf_Large",
                                                            "Fridge", "DoubleFreezer",  "Shelf_Small"};
};

template <>
struct engine::EnumNames<LicenseNo> {
    static constexpr std::array<std::string_view, 10> kNames{"No_0", "No_1", "No_2", "No_3", "No_4",
                                                             "No_5", "No_6", "No_7", "No_8", "No_9"};
};

template <>
struct engine::EnumNames<CompanyName> {
    static constexpr std::array<std::string_view, 26> kNames{
        "Crispy_Os",     "Fresh_Crunch",  "Nutty_Spread", "Earthy_Spuds",  "Rich_Brew",    "Dairy_Fresh",
        "Amber_Sweet",   "Golden_Blend",  "Pure_Aqua",    "Pure_Salt",     "Rich_Choco",   "Soft_Cloud",
        "Aromatic_Rice", "Sparkle_Pop",   "Soft_Suds",    "Cola_Classic",  "Emerald_Brew", "Sweet_Delight",
        "Tender_Roast",  "Ocean_Fresh",   "Silky_Shine",  "Golden_Nectar", "Orange_Fizz",  "Prime_Cut",
        "Tomato_Tang",   "Creamy_Delignt"};
};

static_assert(engine::EnumCount<ShelfType>() == static_cast<std::size_t>(ShelfType::Shelf_Small) + 1);
static_assert(engine::EnumCount<LicenseNo>() == static_cast<std::size_t>(LicenseNo::No_9) + 1);
static_assert(engine::EnumCount<CompanyName>() == static_cast<std::size_t>(CompanyName::Creamy_Delignt) + 1);

/// The text a player sees for an enumeration value: its name with every "_" replaced by a blank
/// ("Dairy Fresh", "Shelf Large"). Empty for a value without a name.
template <engine::NamedEnum E>
std::string DisplayName(E value) {
    std::string text(engine::EnumName(value));
    for (char& c : text) {
        if (c == '_') c = ' ';
    }
    return text;
}

/// The one holder of the catalogue. Products and furniture pieces are told apart by the file they
/// are authored in; their records, the licences and the sections are loaded once and never change
/// in number, so the pointers it hands out stay valid for the whole run (until ResetForTests).
/// A licence's `itemData` points at the product records themselves, so a product's run-time
/// fields read the same through every path.
class Catalogue {
public:
    /// The files, under the assets folder.
    static constexpr std::string_view kProductsFile = "catalogue/products.json";
    static constexpr std::string_view kFurnitureFile = "catalogue/furniture.json";
    static constexpr std::string_view kLicensesFile = "catalogue/licenses.json";
    static constexpr std::string_view kSectionsFile = "catalogue/sections.json";
    /// Products have identifiers 1 to 79; furniture pieces from 80 up.
    static constexpr int kFirstFurnitureID = 80;

    /// The single holder. On its first use it loads the catalogue when that has not been done,
    /// logging each error line; after a failed load its lists are empty.
    static Catalogue& Instance();

    /// Loads and checks the catalogue unless it is loaded already. Returns false, appending one
    /// line per problem (file, entry and field), when any file is missing or malformed or the
    /// data break a rule; the holder then stays empty and a later call reads the files again.
    /// Does not go through Instance(), so a failed load is reported here and not logged.
    static bool Load(std::vector<std::string>& errors);
    bool IsLoaded() const { return loaded; }

    /// Products, in the order of their file (the shop's product rows).
    const std::vector<QV_ItemData*>& Products() const { return products; }
    /// Furniture pieces, in the order of their file.
    const std::vector<QV_ItemData*>& Furniture() const { return furniture; }
    /// Licences in row order: entry n has `licenseNo` n.
    const std::vector<QV_LicenseData*>& Licenses() const { return licenses; }
    /// Floor sections in the order they are bought.
    const std::vector<QV_SectionData*>& Sections() const { return sections; }

    /// The product or furniture piece with that identifier, or null.
    QV_ItemData* GetItem(int itemID) const;
    /// True for identifiers of furniture pieces.
    static constexpr bool IsFurnitureID(int itemID) { return itemID >= kFirstFurnitureID; }

    /// Tests only: forgets the loaded catalogue and its files, run-time values included; the next
    /// Instance() or Load reads the files again from the current assets folder.
    static void ResetForTests();

private:
    static Catalogue& Holder();
    void Clear();

    bool loaded = false;
    bool loadAttempted = false;
    std::vector<QV_ItemData*> products;
    std::vector<QV_ItemData*> furniture;
    std::vector<QV_LicenseData*> licenses;
    std::vector<QV_SectionData*> sections;
};

/// Loads the catalogue for the start of the game; false with the error lines when it is broken.
bool LoadCatalogue(std::vector<std::string>& errors);
