// A new game played from the start-up scene to the second day through a player's input only:
// the splash, the language, the store's name (typed and saved through the rewarded ad, or kept
// by closing the panel where no ad ever loads), the profile, the three tutorial panels, the
// objective chain up to stocking the first order, customers served at the counter until the
// day's report, and Next day. A restart then opens no first-run panel.

#include "support/play_driver.h"

#include "content/scenes.h"
#include "platform/core/scene_manager.h"
#include "platform/services/services.h"
#include "shop/shop.h"
#include "state/save_data.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/daily_stats.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kCereal = 1;    // the tutorial carton's product (licence 0)
constexpr int kPotatoes = 4;  // licence 0, the cheapest pack to order

struct Case {
    const char* name;
    bool adsFill;
    // Typed into the name panel and saved through the ad; empty: the panel is closed.
    const char* typedName;
    const char* storeName;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class NewGameTest : public testsupport::PlayTest, public testing::WithParamInterface<Case> {
protected:
    static QV_Gameplay* Store() { return QV_Gameplay::Instance(); }
    /// The name panel: typed and saved through the rewarded ad (tapped again while none is
    /// ready), or closed.
    bool NameTheStore(const Case& c) {
        const ShopUI& ui = QV_Shop::Instance()->uiElements;
        if (!c.typedName[0]) return Tap("name the store", "CloseBtn", "NamePanel");
        if (!TypeInto("name the store", "NameInput", c.typedName)) return false;
        for (int attempt = 0; attempt < 30 && Active(ui.namePanel); ++attempt) {
            if (!Tap("name the store", "SaveBtn", "NamePanel")) return false;
            if (StepUntil([] { return engine::Services::SimulatedAds().Shown().has_value(); }, 1)) {
                if (!Await(
                        "name the store", "the rewarded ad did not close",
                        [] { return !engine::Services::SimulatedAds().Shown().has_value(); }, 30))
                    return false;
                StepSeconds(1);  // the reward and its grant
            } else {
                StepSeconds(2);
            }
        }
        return Await(
            "name the store", "the name panel did not close", [&] { return !Active(ui.namePanel); }, 1);
    }
    bool TutorialPanels() {
        for (int i = 0; i < 3; ++i) {
            const std::string panel = "TutorialPanel_" + std::to_string(i + 1);
            if (!Tap("tutorial panel " + std::to_string(i + 1), "OkBtn", panel, 3)) return false;
        }
        return Await(
            "tutorial", "the objective bar did not show",
            [] { return Active(Store()->uiElements.objectiveBar); }, 3);
    }
    /// The lying carton of that product, once there is one.
    QV_DeliveryBox* WaitForCarton(std::string_view step, int itemID, double seconds) {
        QV_DeliveryBox* found = nullptr;
        Await(
            step, "no carton of product " + std::to_string(itemID) + " lies in the store",
            [&] {
                for (QV_DeliveryBox* box : LyingCartons())
                    if (box->itemID == itemID && !box->ItemList().empty()) found = box;
                return found != nullptr;
            },
            seconds);
        return found;
    }
};

TEST_P(NewGameTest, IsPlayedThroughInputFromTheSplashToTheSecondDay) {
    const Case& c = GetParam();
    if (!c.adsFill) {
        std::vector<std::string> errors;
        engine::ServiceSettings settings = engine::Services::LoadSettings(errors);
        settings.ads.noFillRate = 1;
        engine::Services::Configure(settings);
    }
    ASSERT_TRUE(StartGame());
    const ShopUI& ui = QV_Shop::Instance()->uiElements;

    // The first run's panels.
    ASSERT_TRUE(Tap("language", "ContinueBtn", "LanguagePanel", 3));
    ASSERT_TRUE(NameTheStore(c));
    ASSERT_TRUE(Tap("profile", "StartBtn", "NameIntroPanel", 3));
    ASSERT_TRUE(TutorialPanels());

    // The tutorial carton: picked up, its products on the shelf, the empty carton binned.
    ASSERT_TRUE(Await(
        "first delivery", "the chain did not wait for the tutorial carton",
        [] { return AtObjective(ObjectiveType::PickBox); }, 3));
    QV_DeliveryBox* tutorialCarton = WaitForCarton("pick up the box", kCereal, 3);
    ASSERT_NE(tutorialCarton, nullptr);
    ASSERT_TRUE(CarryCarton("pick up the box", *tutorialCarton));
    ASSERT_TRUE(AtObjective(ObjectiveType::PlaceItems));
    ASSERT_TRUE(StockCarriedCarton("stock the shelf"));
    ASSERT_TRUE(Await(
        "stock the shelf", "the objective did not move on",
        [] { return AtObjective(ObjectiveType::TrashBox); }, 2));
    ASSERT_TRUE(BinCarriedCarton("bin the empty box"));
    ASSERT_TRUE(Await(
        "bin the empty box", "the objective did not move on",
        [] { return AtObjective(ObjectiveType::SetPrice); }, 2));

    // A price, then the computer: the objective to use it, and licence 0 for the first order.
    ASSERT_NE(StockedBlock(), nullptr);
    ASSERT_TRUE(SetPriceOn("set a price", *StockedBlock()));
    ASSERT_TRUE(Await(
        "set a price", "the objective did not move on", [] { return AtObjective(ObjectiveType::PlaceOrder); },
        2));
    ASSERT_TRUE(OpenComputer("use the computer"));
    ASSERT_TRUE(AtObjective(ObjectiveType::OpenStore));
    ASSERT_TRUE(BuyLicence("buy licence 0", 0));
    ASSERT_TRUE(Tap("use the computer", "CloseBtn", "Header"));

    // Open, then serve the first customers at the counter.
    ASSERT_TRUE(TapSign("open the store"));
    ASSERT_TRUE(Await(
        "open the store", "the objective did not move on",
        [] { return AtObjective(ObjectiveType::Checkout); }, 2));
    ASSERT_TRUE(StepBehindCounter("go to the counter"));
    ASSERT_TRUE(AtObjective(ObjectiveType::ServeCustomers));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ServeHead("serve customer " + std::to_string(i + 1), 90));
    ASSERT_TRUE(Await(
        "serve customers", "the objective did not move on",
        [] { return AtObjective(ObjectiveType::AddToCart); }, 2));
    ASSERT_TRUE(LeaveCounter("serve customers"));

    // The first order: a pack of potatoes into the cart and paid, delivered, stocked.
    ASSERT_TRUE(OpenComputer("order stock"));
    ASSERT_TRUE(OrderPack("order stock", kPotatoes));
    ASSERT_TRUE(AtObjective(ObjectiveType::WaitForDeliver));
    QV_DeliveryBox* delivered = WaitForCarton("wait for the order", kPotatoes, 30);
    ASSERT_NE(delivered, nullptr);
    ASSERT_TRUE(Await(
        "wait for the order", "the objective did not move on",
        [] { return AtObjective(ObjectiveType::PickItemBox); }, 15));
    ASSERT_TRUE(CarryCarton("pick up the delivered box", *delivered));
    ASSERT_TRUE(StockCarriedCarton("stock the rack"));
    ASSERT_TRUE(Await(
        "stock the rack", "the objective did not move on",
        [] { return AtObjective(ObjectiveType::ServeCustomers); }, 2));
    ASSERT_TRUE(BinCarriedCarton("bin the delivered box"));
    ASSERT_FALSE(ReportShown()) << "the chain was played within the first day";

    // Customers until the day is over, then the report and the next day.
    ASSERT_TRUE(StepBehindCounter("back to the counter"));
    ASSERT_TRUE(ServeUntilTheReport(330));
    ASSERT_TRUE(Tap("the day's report", "NextDayBtn"));
    ASSERT_TRUE(Await(
        "the day's report", "the report did not close", [] { return !ReportShown(); }, 2));

    const SaveData stored = StoredSave();
    EXPECT_TRUE(stored.ProfileCreated);
    EXPECT_GE(stored.gameValues.tutorialCount, 4);
    EXPECT_EQ(stored.gameValues.storeName, c.storeName);
    EXPECT_EQ(stored.gameValues.currentDay, 2);
    EXPECT_EQ(TextOf("CurrentDay"), "DAY 02");
    EXPECT_EQ(ShopTest::Shown(ui.storeName), c.storeName);

    // Another run opens on the store with no first-run panel.
    RestartGame();
    ASSERT_TRUE(StartGame());
    StepSeconds(2);
    const ShopUI& again = QV_Shop::Instance()->uiElements;
    for (const auto* panel :
         {&again.languagePanel, &again.namePanel, &again.nameIntroPanel, &again.whatsNewPanel})
        EXPECT_FALSE(Active(*panel));
    for (const engine::Ref<engine::GameObject>& panel : Store()->instructionList) EXPECT_FALSE(Active(panel));
}

INSTANTIATE_TEST_SUITE_P(Ads, NewGameTest,
                         testing::Values(Case{"AdsFill", true, "GreenGrocer", "GreenGrocer"},
                                         Case{"AdsNeverLoad", false, "", "THE BREVANT"}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
