/*
 * Checks the shipped catalogue files and the loader that reads them. One fixture loads the real
 * files and compares the records with fixed limits and with each other; the other copies the files
 * to a temporary directory, damages one of them and expects the load to fail with a precise error
 * line. Both work on the single shared Catalogue instance, so they reset it before and after each
 * test. The broken cases also redirect the asset directory through an environment variable, which
 * must be undone before the next test loads the shipped files.
 */
#include "state/catalogue.h"

#include "platform/storage/data_asset.h"
#include "state/item_data.h"
#include "state/license_data.h"
#include "state/section_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // An earlier test may have left records in the shared instance.
        Catalogue::ResetForTests();
        std::vector<std::string> errors;
        // A fatal failure here makes GoogleTest skip the test body, so the tests can index rows
        // such as licenses[0] without loading again.
        ASSERT_TRUE(LoadCatalogue(errors)) << ::testing::PrintToString(errors);
        EXPECT_TRUE(errors.empty());
    }
    void TearDown() override { Catalogue::ResetForTests(); }

    // Bound when the fixture is built, before SetUp loads anything. The tests therefore rely on
    // Instance() staying the same object through a reset and a reload.
    const Catalogue& catalogue = Catalogue::Instance();
};

TEST_F(ShippedCatalogue, ProductsCoverEveryBrandOnceWithSensibleValues) {
    const auto& products = catalogue.Products();
    ASSERT_EQ(products.size(), 26u);
    std::set<CompanyName> brands;
    std::set<ShelfType> kinds;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const QV_ItemData& p = *products[i];
        SCOPED_TRACE(p.productName);
        // IDs follow list order without gaps: index 0 holds itemID 1 and index 25 holds itemID 26.
        EXPECT_EQ(p.itemID, static_cast<int>(i) + 1);
        brands.insert(p.companyName);
        kinds.insert(p.shelfType);
        EXPECT_GE(p.packCount, 4);
        EXPECT_LE(p.packCount, 24);
        EXPECT_GE(p.unitPrice, 0.30f);
        EXPECT_LE(p.unitPrice, 12.0f);
        EXPECT_GT(p.sellingPrice, p.unitPrice);
        // The price limits work together. A product bought at 2.00 may sell for more than 2.00 and
        // up to 3.20, and its pack may hold at most 15 pieces to stay within 30.
        EXPECT_LE(p.sellingPrice, p.unitPrice * 1.6f);
        // Packs above $30 wait the longest delivery time.
        EXPECT_LE(p.unitPrice * static_cast<float>(p.packCount), 30.0f);
        EXPECT_FALSE(p.productName.empty());
        EXPECT_FALSE(p.itemPrefab.empty());
        EXPECT_FALSE(p.itemSprite.empty());
        // The box prefab is derived from the shelf kind, so a DoubleFreezer product must name
        // "Box_DoubleFreezer". Moving a product to another kind means changing both fields.
        EXPECT_EQ(p.boxPrefab, "Box_" + std::string(engine::EnumName(p.shelfType)));
        // Unlocking belongs to a run, so the authored data must start locked.
        EXPECT_FALSE(p.isUnlocked);
    }
    // There are 26 products and 26 brands, so a full set of brands also proves that no brand
    // appears twice.
    EXPECT_EQ(brands.size(), engine::EnumCount<CompanyName>());
    EXPECT_EQ(kinds,
              (std::set<ShelfType>{ShelfType::Vegetable_Rack, ShelfType::Shelf_Large, ShelfType::Fridge,
                                   ShelfType::DoubleFreezer, ShelfType::Shelf_Small}));
    // Ties three itemIDs to their storage kinds, which the set comparison above would not notice
    // if two products swapped kinds.
    EXPECT_EQ(catalogue.GetItem(4)->shelfType, ShelfType::Vegetable_Rack);  // Earthy Spuds
    EXPECT_EQ(catalogue.GetItem(6)->shelfType, ShelfType::Fridge);          // Dairy Fresh
    EXPECT_EQ(catalogue.GetItem(24)->shelfType, ShelfType::DoubleFreezer);  // Prime Cut
}

TEST_F(ShippedCatalogue, FurnitureHasOnePiecePerStorageKind) {
    const auto& furniture = catalogue.Furniture();
    ASSERT_EQ(furniture.size(), 5u);
    std::set<ShelfType> kinds;
    for (std::size_t i = 0; i < furniture.size(); ++i) {
        const QV_ItemData& piece = *furniture[i];
        // Furniture IDs start at 80 and follow list order, so the five pieces take 80 to 84 and
        // stay apart from the product IDs.
        EXPECT_EQ(piece.itemID, Catalogue::kFirstFurnitureID + static_cast<int>(i));
        EXPECT_EQ(piece.packCount, 1);
        EXPECT_GT(piece.unitPrice, 0.0f);
        EXPECT_FALSE(piece.productName.empty());
        EXPECT_NE(piece.shelfType, ShelfType::None);
        kinds.insert(piece.shelfType);
    }
    // Five pieces with five different kinds, none of them None, use up the six ShelfType values:
    // each real kind has exactly one piece.
    EXPECT_EQ(kinds.size(), 5u);
}

TEST_F(ShippedCatalogue, LicencesCoverEveryProductOnceAndRiseInLevelAndPrice) {
    const auto& licenses = catalogue.Licenses();
    ASSERT_EQ(licenses.size(), engine::EnumCount<LicenseNo>());
    // The first licence is free and open at level 1, so a new player can have products to sell
    // from the start.
    EXPECT_EQ(licenses[0]->requiredLvl, 1);
    EXPECT_EQ(licenses[0]->licensePrice, 0.0f);
    std::map<int, int> timesListed;
    for (std::size_t row = 0; row < licenses.size(); ++row) {
        const QV_LicenseData& license = *licenses[row];
        // The row index doubles as the LicenseNo value, so a licence can be found by its number.
        // Reordering rows breaks that link.
        EXPECT_EQ(static_cast<std::size_t>(license.licenseNo), row);
        // Row 0 has no row before it. The comparisons are strict, so two licences with the same
        // level or the same price fail.
        if (row > 0) {
            EXPECT_GT(license.requiredLvl, licenses[row - 1]->requiredLvl);
            EXPECT_GT(license.licensePrice, licenses[row - 1]->licensePrice);
        }
        // The loop below reads both lists with one index, so a difference in length must end the
        // test first.
        ASSERT_EQ(license.itemData.size(), license.itemIDs.size());
        for (std::size_t k = 0; k < license.itemData.size(); ++k) {
            // The licence holds the catalogue's own record, and the product names this licence.
            EXPECT_EQ(license.itemData[k], catalogue.GetItem(license.itemIDs[k]));
            // The link runs both ways and is checked from the licence's side: a product listed
            // under one licence but naming another fails here.
            EXPECT_EQ(license.itemData[k]->licenseNo, license.licenseNo) << license.itemData[k]->productName;
            ++timesListed[license.itemIDs[k]];
        }
    }
    ASSERT_EQ(timesListed.size(), catalogue.Products().size());
    // The equal sizes rule out extra IDs, and the count of 1 rules out repeats. A product in no
    // licence fails too, because operator[] adds it with a count of 0.
    for (const QV_ItemData* product : catalogue.Products()) EXPECT_EQ(timesListed[product->itemID], 1);
}

TEST_F(ShippedCatalogue, SectionsRiseInLevelAndPriceInBuyingOrder) {
    const auto& sections = catalogue.Sections();
    ASSERT_EQ(sections.size(), 5u);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Each section's requiredSection equals its own index, so section 3 carries 3 and the list
        // order is the buying order.
        EXPECT_EQ(sections[i]->requiredSection, static_cast<int>(i));
        EXPECT_FALSE(sections[i]->sectionInfo.empty());
        if (i > 0) {
            EXPECT_GT(sections[i]->requiredLvl, sections[i - 1]->requiredLvl);
            EXPECT_GT(sections[i]->sectionPrice, sections[i - 1]->sectionPrice);
        }
    }
}

TEST_F(ShippedCatalogue, GetItemFindsProductsAndFurnitureOnly) {
    EXPECT_EQ(catalogue.GetItem(6)->companyName, CompanyName::Dairy_Fresh);
    EXPECT_EQ(catalogue.GetItem(26)->companyName, CompanyName::Creamy_Delignt);
    // Furniture index is itemID minus 80, so 82 is the piece at index 2.
    EXPECT_EQ(catalogue.GetItem(82), catalogue.Furniture()[2]);
    // The missing IDs sit at the edges: 0 and -1 below the products, 27 and 79 at the ends of the
    // gap between products and furniture, and 85 just past the last piece.
    for (int missing : {0, -1, 27, 79, 85}) EXPECT_EQ(catalogue.GetItem(missing), nullptr) << missing;
}

// A run changes prices and flags in the catalogue's own records, so a reset and reload has to
// bring the file values back.
TEST_F(ShippedCatalogue, ARestartedRunStartsFromTheAuthoredValues) {
    QV_ItemData& milk = *catalogue.GetItem(6);
    // The price is copied out before the change. After the reset the record is looked up again
    // instead of being read through milk, which pointed at a record from before the reset.
    const float authored = milk.sellingPrice;
    milk.sellingPrice = authored + 5;
    milk.isUnlocked = true;
    catalogue.Licenses()[0]->isPurchased = true;

    Catalogue::ResetForTests();
    std::vector<std::string> errors;
    ASSERT_TRUE(LoadCatalogue(errors));
    EXPECT_EQ(catalogue.GetItem(6)->sellingPrice, authored);
    EXPECT_FALSE(catalogue.GetItem(6)->isUnlocked);
    EXPECT_FALSE(catalogue.Licenses()[0]->isPurchased);
}

TEST(CatalogueNames, EnumerationsHaveTheirNumbersAndDisplayNames) {
    EXPECT_EQ(DisplayName(CompanyName::Dairy_Fresh), "Dairy Fresh");
    // Display names turn underscores into spaces and nothing else: "DoubleFreezer" gets no space
    // before its second capital.
    EXPECT_EQ(DisplayName(ShelfType::Shelf_Large), "Shelf Large");
    EXPECT_EQ(DisplayName(CompanyName::Creamy_Delignt), "Creamy Delignt");
    EXPECT_EQ(DisplayName(ShelfType::DoubleFreezer), "DoubleFreezer");
    EXPECT_EQ(DisplayName(LicenseNo::No_3), "No 3");
    // ShelfType values run from 0 to 5, so 6 is the first one without a name and gives an empty
    // string.
    EXPECT_EQ(DisplayName(static_cast<ShelfType>(6)), "");

    // The six include None, which is why the shipped products and furniture show only five kinds.
    EXPECT_EQ(engine::EnumCount<ShelfType>(), 6u);
    EXPECT_EQ(engine::EnumCount<CompanyName>(), 26u);
    // Fixes which number belongs to which name, so inserting or reordering an enumerator shows up
    // here.
    EXPECT_EQ(engine::EnumName(static_cast<ShelfType>(4)), "DoubleFreezer");
    EXPECT_EQ(engine::EnumName(static_cast<CompanyName>(3)), "Earthy_Spuds");
    EXPECT_EQ(engine::EnumName(static_cast<CompanyName>(13)), "Sparkle_Pop");
    EXPECT_EQ(engine::EnumName(static_cast<CompanyName>(25)), "Creamy_Delignt");
    EXPECT_EQ(static_cast<int>(CompanyName::Prime_Cut), 23);
}

// A broken copy of the shipped catalogue: one file changed, or replaced by raw text, or removed.
struct BrokenCase {
    const char* label;
    const char* file;
    // Takes precedence when set: the test parses the file, passes it through this function and
    // writes it back.
    void (*change)(nlohmann::ordered_json&);
    // Used only when change is null. With both null, the test removes the file.
    const char* rawText;
    std::vector<std::string> expected;  // fragments of one error line, after the file name
};

class BrokenCatalogue : public ::testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override {
        // The shipped path is taken before the environment variable points at the copy, since the
        // copy needs a source outside itself.
        const std::string shipped = engine::AssetPath("catalogue");
        std::string pattern = (std::filesystem::temp_directory_path() / "brevant-catalogue-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real directory name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Without the recursive option this copies the files lying directly in the directory, so
        // the catalogue files must not move into subdirectories.
        std::filesystem::copy(shipped, dir + "/catalogue");
        setenv("BREVANT_ASSETS_DIR", dir.c_str(), 1);
        Catalogue::ResetForTests();
    }
    void TearDown() override {
        Catalogue::ResetForTests();
        unsetenv("BREVANT_ASSETS_DIR");
        std::filesystem::remove_all(dir);
    }

    std::string dir;
};

TEST_P(BrokenCatalogue, StopsWithAnErrorNamingFileEntryAndField) {
    const BrokenCase& c = GetParam();
    const std::string path = dir + "/catalogue/" + c.file;
    if (c.change) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.str());
        c.change(json);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before LoadCatalogue opens the file.
        std::ofstream(path) << json.dump(2);
    } else if (c.rawText) {
        std::ofstream(path) << c.rawText;
    } else {
        std::filesystem::remove(path);
    }

    std::vector<std::string> errors;
    EXPECT_FALSE(LoadCatalogue(errors));
    bool found = false;
    for (const std::string& line : errors) {
        // rfind from position 0 can match only at the start, so this keeps the lines that begin
        // with the damaged file's path.
        if (line.rfind(path + ": ", 0) != 0) continue;
        bool all = true;
        // One single line must hold every fragment. Fragments spread over several lines do not
        // count, so DuplicateId needs both entries named together.
        for (const std::string& part : c.expected) all = all && line.find(part) != std::string::npos;
        found = found || all;
    }
    EXPECT_TRUE(found) << ::testing::PrintToString(errors);
    // A failed load leaves nothing behind: even when only sections.json is damaged, no products
    // may remain visible.
    EXPECT_FALSE(Catalogue::Instance().IsLoaded());
    EXPECT_TRUE(Catalogue::Instance().Products().empty());
    EXPECT_EQ(Catalogue::Instance().GetItem(1), nullptr);
}

// Error text counts entries from 0 and shows the ID after the change. DuplicateId gives entry 5
// the itemID 4, already used by entry 3, so the error names both places. UnknownProductInLicence
// appends to a licence with three products, hence itemData[3]. The labels become test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, BrokenCatalogue,
    ::testing::Values(
        BrokenCase{"InvalidJson", "products.json", nullptr, R"({"items": [)", {"not valid JSON"}},
        BrokenCase{"MissingFile", "sections.json", nullptr, nullptr, {"cannot be opened"}},
        BrokenCase{"WrongType",
                   "products.json",
                   [](nlohmann::ordered_json& j) { j["items"][3]["packCount"] = "12"; },
                   nullptr,
                   {"items[3] (itemID 4): field 'packCount': expected an integer, found a string"}},
        BrokenCase{"MissingField",
                   "sections.json",
                   [](nlohmann::ordered_json& j) { j["sections"][1].erase("sectionPrice"); },
                   nullptr,
                   {"sections[1]: field 'sectionPrice': missing"}},
        BrokenCase{"DuplicateId",
                   "products.json",
                   [](nlohmann::ordered_json& j) { j["items"][5]["itemID"] = 4; },
                   nullptr,
                   {"items[5] (itemID 4): field 'itemID': duplicate itemID", "products.json items[3]"}},
        BrokenCase{"ProductId80",
                   "products.json",
                   [](nlohmann::ordered_json& j) { j["items"][0]["itemID"] = 80; },
                   nullptr,
                   {"items[0] (itemID 80): field 'itemID': a product's itemID must be 1 to 79"}},
        BrokenCase{"FurnitureId79",
                   "furniture.json",
                   [](nlohmann::ordered_json& j) { j["items"][4]["itemID"] = 79; },
                   nullptr,
                   {"items[4] (itemID 79): field 'itemID': a furniture piece's itemID must be 80 or more"}},
        BrokenCase{"PackCountZero",
                   "products.json",
                   [](nlohmann::ordered_json& j) { j["items"][2]["packCount"] = 0; },
                   nullptr,
                   {"items[2] (itemID 3): field 'packCount': must be at least 1, found 0"}},
        BrokenCase{"UnknownEnumName",
                   "products.json",
                   [](nlohmann::ordered_json& j) { j["items"][1]["shelfType"] = "Freezer"; },
                   nullptr,
                   {"items[1] (itemID 2): field 'shelfType': unknown name \"Freezer\""}},
        BrokenCase{"LicenceOutOfRowOrder",
                   "licenses.json",
                   [](nlohmann::ordered_json& j) { std::swap(j["licenses"][2], j["licenses"][3]); },
                   nullptr,
                   {"licenses[2] (licenseNo No_3): field 'licenseNo': licences must be in row order"}},
        BrokenCase{"UnknownProductInLicence",
                   "licenses.json",
                   [](nlohmann::ordered_json& j) { j["licenses"][1]["itemData"].push_back(99); },
                   nullptr,
                   {"licenses[1] (licenseNo No_1): field 'itemData[3]': no product has itemID 99"}},
        BrokenCase{"FurnitureInLicence",
                   "licenses.json",
                   [](nlohmann::ordered_json& j) { j["licenses"][0]["itemData"][0] = 80; },
                   nullptr,
                   {"licenses[0] (licenseNo No_0): field 'itemData[0]': no product has itemID 80"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.label); });

}  // namespace
