// Licences and floor sections on the computer: the saved ownership lists, the purchase checks,
// the level-up refresh, the product rows a licence unlocks, the floor areas a section opens and
// the rows' labels.

#include "shop_fixture.h"

#include "localization/language_manager.h"
#include "localization/text_format.h"
#include "localization/upper_case.h"
#include "store/daycycle/daily_stats.h"

#include <optional>

namespace {

using testsupport::ShopTest;

// Runs the shop's licence and floor-section purchases in a loaded store and compares three views
// of each result: the live save, the stored save and what the rows show. A test seeds the save or
// the catalogue first, because loading the store grows the ownership lists and sets up the rows
// from them. It then calls the shop directly or taps a row's button, and reads the outcome back.
// The ownership flags are the state that ties it together: rows, product locks and floor blockers
// follow them. The small helpers turn a row's many visible parts into one yes or no.
class ShopLicensesTest : public ShopTest {
protected:
    // Builds a list of `count` flags that is false except at the given positions, so Flags(5, {0})
    // is true followed by four false. Positions aren't range checked, so each must be below
    // `count`.
    static std::vector<bool> Flags(std::size_t count, std::initializer_list<std::size_t> owned = {}) {
        std::vector<bool> flags(count, false);
        for (std::size_t i : owned) flags[i] = true;
        return flags;
    }
    // Looks the row up in the shop's live list on each call, so `shop` must be set first. The
    // index counts from 0 and isn't checked against the list's size.
    QV_LicenseSlot& License(int i) const { return *shop->linceseList[static_cast<std::size_t>(i)]; }
    QV_SectionSlot& Section(int i) const { return *shop->sectionList[static_cast<std::size_t>(i)]; }
    // Looks at the parent block's own switch, not at the label's. The two change at different
    // times: a level-up hides the label, while the block has to be gone once the licence is
    // bought.
    static bool RequirementBlockShown(const engine::Ref<engine::Text>& requiredLvl) {
        return requiredLvl->GetTransform().Parent()->GetGameObject().ActiveSelf();
    }
    // Checks the data flag, the button and each visible part together. This isn't the opposite of
    // Locked: a row with only some parts switched fails both, so tests expect one of the two to be
    // true rather than the other to be false.
    static bool Unlocked(const QV_ItemSlot& row) {
        return row.itemData->isUnlocked && row.cartBtn->Interactable() && Active(row.addBtn) &&
               Active(row.cutBtn) && Active(row.itemIcon) && Active(row.totalAmount) &&
               !Active(row.lockIcon) && !Active(row.licenseNo);
    }
    static bool Locked(const QV_ItemSlot& row) {
        return !row.itemData->isUnlocked && !row.cartBtn->Interactable() && !Active(row.addBtn) &&
               !Active(row.cutBtn) && !Active(row.itemIcon) && !Active(row.totalAmount) &&
               Active(row.lockIcon) && Active(row.licenseNo);
    }
};

// Entries already in the save win, and just the missing ones are filled from the rows' authored
// ownership. A saved {false, true} grows to ten licence flags with index 1 alone set, and seven
// section flags stay seven although there are five section rows.
TEST_F(ShopLicensesTest, TheSavedListsGrowToTheRowsFromTheirAuthoredOwnership) {
    struct Case {
        const char* name;
        bool firstLicenseAuthoredOwned;
        std::vector<bool> licenses, sections;
        std::vector<bool> expectedLicenses, expectedSections;
    };
    const Case cases[] = {
        {"new game", true, {}, {}, Flags(10, {0}), Flags(5)},
        {"older save keeps its entries", false, {false, true}, {true}, Flags(10, {1}), Flags(5, {0})},
        {"entries beyond the rows stay", false, Flags(10, {3}), Flags(7, {0, 6}), Flags(10, {3}),
         Flags(7, {0, 6})},
    };
    for (const Case& c : cases) {
        RestartRun();
        // Has to be set before StartShop, since an empty saved list takes its first flag from
        // here: true gives the new game its first licence.
        Catalogue::Instance().Licenses()[0]->isPurchased = c.firstLicenseAuthoredOwned;
        SaveData& save = SaveData::Instance();
        save.storeData.licensePurchased = c.licenses;
        save.storeData.sectionPurchased = c.sections;
        StartShop(0);
        EXPECT_EQ(save.storeData.licensePurchased, c.expectedLicenses) << c.name;
        EXPECT_EQ(save.storeData.sectionPurchased, c.expectedSections) << c.name;
        // The stored copy is read back as well, so growing the lists in memory without saving them
        // would fail here.
        EXPECT_EQ(StoredSave().storeData.licensePurchased, c.expectedLicenses) << c.name;
        EXPECT_EQ(StoredSave().storeData.sectionPurchased, c.expectedSections) << c.name;
        EXPECT_EQ(License(0).licenseData->isPurchased, c.expectedLicenses[0]) << "refreshed from the save";
    }
}

// Sections are checked for the previous section, then the level, then the money. Licences have no
// order check, so licence 3 can be bought without 1 and 2.
TEST_F(ShopLicensesTest, APurchaseReportsOnlyTheFirstFailingCheck) {
    enum class Kind { License, Section };
    struct Case {
        const char* name;
        Kind kind;
        int index, level;
        float money;
        bool debug;
        std::vector<bool> ownedSections, ownedLicenses;
        /// The message shown, or none when it was bought.
        std::optional<std::string> refusal;
        float moneyAfter;
    };
    // Where the order matters, a case fails a later check too: section 1 at level 1 with no money
    // must speak of the level alone. Prices show in the sums: 130 less 120 leaves 10, and in debug
    // mode 0 less 400 leaves -400. Messages count sections from one, so index 2 asks for section
    // 2, which is index 1.
    const Case cases[] = {
        {"sections in order",
         Kind::Section,
         2,
         20,
         1000,
         false,
         {true, false},
         {},
         "Required section: 2",
         1000},
        {"level before money", Kind::Section, 1, 1, 0, false, {true}, {}, "Required level: 4", 0},
        {"money last",
         Kind::Section,
         0,
         2,
         49.99f,
         false,
         {},
         {},
         "Not enough money! Required: $ 50.00",
         49.99f},
        {"exact money", Kind::Section, 0, 2, 50, false, {}, {}, std::nullopt, 0},
        {"next section", Kind::Section, 1, 4, 130, false, {true}, {}, std::nullopt, 10},
        {"licence level", Kind::License, 1, 1, 1000, false, {}, {}, "Required level: 2", 1000},
        {"licence money",
         Kind::License,
         1,
         2,
         24.99f,
         false,
         {},
         {},
         "Not enough money! Required: $ 25.00",
         24.99f},
        {"licences in any order", Kind::License, 3, 4, 80, false, {}, {}, std::nullopt, 0},
        {"debug skips the checks, not the price", Kind::Section, 3, 1, 0, true, {}, {}, std::nullopt, -400},
        {"debug licence", Kind::License, 9, 1, 10, true, {}, {}, std::nullopt, -540},
    };
    for (const Case& c : cases) {
        RestartRun();
        SaveData& save = OwningFirstLicense();
        save.StoreLevel = c.level;
        save.GameCurrency = c.money;
        // The list may be shorter than the rows, or empty. StartShop grows it to five, which is
        // what makes reading owned[i] valid for section 3 in the debug case.
        save.storeData.sectionPurchased = c.ownedSections;
        StartShop(0);
        shop->isDebug = c.debug;
        // Taken before the purchase so that the checks below compare a change in the day's supply
        // cost and don't rely on it starting at zero.
        const float supply = QV_DailyStats::Instance()->supplyCost;
        const bool section = c.kind == Kind::Section;
        if (section)
            shop->PurchaseSection(c.index);
        else
            shop->PurchaseLicense(c.index);
        const std::vector<bool>& owned =
            section ? save.storeData.sectionPurchased : save.storeData.licensePurchased;
        const std::vector<bool>& stored =
            section ? StoredSave().storeData.sectionPurchased : StoredSave().storeData.licensePurchased;
        const std::size_t i = static_cast<std::size_t>(c.index);
        EXPECT_EQ(save.GameCurrency, c.moneyAfter) << c.name;
        if (c.refusal) {
            EXPECT_TRUE(StatusShown()) << c.name;
            EXPECT_EQ(Status(), *c.refusal) << c.name;
            EXPECT_FALSE(owned[i]) << c.name;
            EXPECT_FALSE(stored[i]) << c.name;
            EXPECT_EQ(QV_DailyStats::Instance()->supplyCost, supply) << c.name;
        } else {
            EXPECT_FALSE(StatusShown()) << c.name << ": " << Status();
            EXPECT_TRUE(owned[i]) << c.name;
            EXPECT_TRUE(stored[i]) << c.name;
            EXPECT_EQ(StoredSave().GameCurrency, c.moneyAfter) << c.name;
            // The cost booked is the price actually charged, in debug mode too: section 3 goes
            // from 0 to -400 and adds 400.
            EXPECT_FLOAT_EQ(QV_DailyStats::Instance()->supplyCost, supply + c.money - c.moneyAfter) << c.name;
            EXPECT_EQ(Shown(shop->uiElements.gameCurrency), TextFormat::Of("$ {0:0.00}", c.moneyAfter))
                << c.name;
            // Bought is bought: a second purchase, in debug mode too, charges nothing more.
            shop->isDebug = true;
            if (section)
                shop->PurchaseSection(c.index);
            else
                shop->PurchaseLicense(c.index);
            EXPECT_EQ(save.GameCurrency, c.moneyAfter) << c.name << ", bought twice";
        }
    }
}

// The shop isn't told to refresh here. The rows have to follow the level change by themselves, and
// the button must then work through a real tap.
TEST_F(ShopLicensesTest, TheLevelUpShowsThePriceAndTheButtonThenBuys) {
    SaveData& save = OwningFirstLicense();
    save.GameCurrency = 100;
    StartShop(3);
    QV_LicenseSlot& license = License(1);
    EXPECT_TRUE(Active(license.requiredLvl));
    EXPECT_FALSE(Active(license.licensePrice));
    EXPECT_FALSE(license.purchaseBtn->Interactable());
    // The 100 in hand covers the price of 25, so it's the level alone that keeps this tap from
    // buying.
    TapButton(*license.purchaseBtn);
    EXPECT_EQ(save.GameCurrency, 100.0f) << "the locked button does nothing";
    EXPECT_FALSE(save.storeData.licensePurchased[1]);
    EXPECT_FALSE(Section(0).purchaseBtn->Interactable());

    // A progress of 80 is enough to reach level 2 once UpdateStoreProgress runs. The ASSERT stops
    // the test there if it didn't, as the checks that follow all rest on the new level.
    save.gameValues.storeProgress = 80;
    gameplay->UpdateStoreProgress();
    ASSERT_EQ(save.StoreLevel, 2);
    EXPECT_FALSE(Active(license.requiredLvl));
    EXPECT_TRUE(Active(license.licensePrice));
    EXPECT_TRUE(license.purchaseBtn->Interactable());
    EXPECT_TRUE(Section(0).purchaseBtn->Interactable()) << "the sections are refreshed too";
    EXPECT_FALSE(License(2).purchaseBtn->Interactable()) << "licence 2 waits for level 3";

    TapButton(*license.purchaseBtn);
    EXPECT_EQ(save.GameCurrency, 75.0f);
    EXPECT_TRUE(StoredSave().storeData.licensePurchased[1]);
    EXPECT_TRUE(Active(license.ownedImg));
    EXPECT_FALSE(Active(license.purchaseBtn));
    EXPECT_FALSE(Active(license.licensePrice));
    // The label was already hidden by the level-up, so the block around it is checked instead.
    // Licence 2, still unbought, shows that only the bought row loses its block.
    EXPECT_FALSE(RequirementBlockShown(license.requiredLvl));
    EXPECT_TRUE(RequirementBlockShown(License(2).requiredLvl));
}

// No frame is stepped between the purchase and the checks after it, so the rows must change within
// PurchaseLicense itself and not on a later update.
TEST_F(ShopLicensesTest, BuyingALicenceUnlocksItsProductRowsAtOnce) {
    SaveData& save = OwningFirstLicense();
    save.StoreLevel = 2;
    save.GameCurrency = 100;
    StartShop(1);
    const int licenseOne[] = {2, 25, 10};  // carrots, tomatoes, salt
    for (const int id : licenseOne) {
        const QV_ItemSlot& row = ProductRow(id);
        EXPECT_TRUE(Locked(row)) << id;
        // The row's own first frame leaves the locked label alone.
        EXPECT_EQ(Shown(row.itemCount), "Locked") << id;
        EXPECT_EQ(Shown(row.licenseNo), "Required license: No 1") << id;
    }
    EXPECT_TRUE(Unlocked(ProductRow(kCereal)));
    // Press goes to the button directly, without a tap on the screen, and the cart must still stay
    // empty.
    ProductRow(kCarrots).cartBtn->Press();
    EXPECT_TRUE(shop->CartData().empty()) << "a locked product is not ordered";

    shop->PurchaseLicense(1);
    for (const int id : licenseOne) {
        const QV_ItemSlot& row = ProductRow(id);
        EXPECT_TRUE(Unlocked(row)) << id;
        EXPECT_EQ(Shown(row.itemCount), "Quantity 01") << id;
        EXPECT_EQ(Shown(row.totalAmount), TextFormat::Of("Cost $ {0:0.00}", double(row.itemData->unitPrice) *
                                                                                row.itemData->packCount))
            << id;
    }
    EXPECT_TRUE(Locked(ProductRow(6))) << "milk waits for licence 2";
    ProductRow(kCarrots).addBtn->Press();
    ProductRow(kCarrots).cartBtn->Press();
    ASSERT_EQ(shop->CartData().size(), 1u);
    // One press of add gives two packs, because a freshly unlocked row starts at a quantity of
    // one.
    EXPECT_EQ(shop->CartData()[0].itemPacks, 2);
}

// Every licence is saved as owned, yet owning one isn't enough: a product is unlocked through its
// licence's row. With the last of ten rows removed, the product of licence 9 stays locked and the
// one of licence 8 opens.
TEST_F(ShopLicensesTest, AProductWithoutItsLicenceRowStaysLocked) {
    SaveData& save = SaveData::Instance();
    save.storeData.licensePurchased = Flags(10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    GameManager::Instance().Initialized = true;
    ASSERT_NE(LoadStore(), nullptr);
    shop = QV_Shop::Instance();
    // The row has to go after the store is loaded and before its first frames run, which is why
    // this test does the loading steps itself instead of calling StartShop.
    shop->linceseList.pop_back();
    StepFrames(2);
    shop->ShowPanel(1);
    StepFrames(1);
    EXPECT_TRUE(Locked(ProductRow(20))) << "fish fillets need licence 9";
    EXPECT_TRUE(Unlocked(ProductRow(18))) << "ice cream has licence 8";
}

// Covers both ways a floor area opens: from the save while the store starts, and at the moment of
// purchase. In each case the blocker object can no longer be found, while the next section's
// blocker remains.
TEST_F(ShopLicensesTest, AnOwnedOrBoughtSectionOpensItsFloorArea) {
    SaveData& save = OwningFirstLicense();
    save.storeData.sectionPurchased = {true};
    StartShop(0);
    EXPECT_FALSE(Object("SectionBlocker_0")) << "owned at start";
    ASSERT_NE(Object("SectionBlocker_1"), nullptr);
    EXPECT_TRUE(Active(Section(0).ownedImg));
    EXPECT_FALSE(Active(Section(1).ownedImg));
    // Section 1 normally needs level 4 and 120 in money. Debug mode buys it without seeding
    // either.
    shop->isDebug = true;
    shop->PurchaseSection(1);
    EXPECT_FALSE(Object("SectionBlocker_1"));
    EXPECT_NE(Object("SectionBlocker_2"), nullptr);
}

// The numbering differs between the two kinds of row. Sections show their index plus one, so index
// 0 reads 01, and index 2 asks for section 02, the one before it. Licences show the index itself,
// so index 3 reads 03.
TEST_F(ShopLicensesTest, TheRowsLabelsInTheCurrentLanguage) {
    OwningFirstLicense();
    StartShop(0);
    // The upper-casing itself is the language helper's; the rows show what it makes.
    const std::string level = ToUpperCase("Required level:");
    const std::string needs = ToUpperCase("Required section:");
    EXPECT_EQ(Shown(Section(0).sectionNo), "Expansion\r\n<size=40>Section</size>     <size=60>01</size>");
    EXPECT_EQ(Shown(Section(0).sectionInfo), "Expands by\r\n<size=150>8 X 32 FT</size>");
    EXPECT_EQ(Shown(Section(0).sectionPrice), "Cost $ 50");
    EXPECT_EQ(Shown(Section(0).requiredLvl), level + " 2");
    EXPECT_FALSE(Active(Section(0).requiredSection)) << "the first section needs none";
    EXPECT_EQ(Shown(Section(2).sectionInfo), "Expands by\r\n<size=150>12 X 32 FT</size>");
    EXPECT_EQ(Shown(Section(2).requiredSection), needs + " 02");
    EXPECT_TRUE(Active(Section(2).requiredSection));
    EXPECT_EQ(Shown(License(3).licenseNo), "Product\r\n<size=40> License </size>       <size=60>03</size>");
    EXPECT_EQ(Shown(License(3).licensePrice), "Cost : $ 80");
    EXPECT_EQ(Shown(License(3).requiredLvl), level + " 4");
    EXPECT_EQ(Shown(ProductRow(14).licenseNo), "Required license: No 3");
    // Each picture shows one of the licence's products; licences of two hide the third.
    EXPECT_EQ(License(3).productImages[0]->sprite, "icon_Sparkle_Pop");
    EXPECT_TRUE(Active(License(3).productImages[2]));
    EXPECT_EQ(License(6).productImages[1]->sprite, "icon_Soft_Cloud");
    EXPECT_FALSE(Active(License(6).productImages[2]));

    // The labels are read straight after the switch with no frame in between, so ChangeLanguage
    // has to bring the existing rows up to date before it returns.
    LanguageManager::Instance()->ChangeLanguage(static_cast<int>(LanguageType::Turkish));
    EXPECT_EQ(Shown(License(3).licenseNo), "Ürün\r\n<size=40> Lisans </size>       <size=60>03</size>");
    // Built anew after the switch instead of typed in, because Turkish upper-cases a dotted i to a
    // dotted capital.
    EXPECT_EQ(Shown(License(3).requiredLvl), ToUpperCase("Gereken seviye:") + " 4");
    EXPECT_EQ(Shown(Section(1).sectionNo), "Genişletme\r\n<size=40>Bölüm</size>     <size=60>02</size>");
    EXPECT_EQ(Shown(ProductRow(14).licenseNo), "Gereken lisans: No 3");
    EXPECT_EQ(Shown(ProductRow(14).itemCount), "Kilitli");
    // Cereal belongs to an owned licence, so its label is the translated quantity, while the
    // locked product above shows the translated word for locked.
    EXPECT_EQ(Shown(ProductRow(kCereal).itemCount), "Adet 01");
}

}  // namespace
