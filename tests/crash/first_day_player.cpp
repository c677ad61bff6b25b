// The players the crash children run until the bot plays whole days: the first day through a
// player's input, from the splash to the first order stocked, or on to the day's report and the
// next day.

#include "crash/crash_fixture.h"

#include "content/scenes.h"
#include "platform/core/context.h"
#include "platform/core/scene_manager.h"
#include "shop/shop.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/daily_stats.h"

#include <functional>
#include <string>

namespace crashtest {
namespace {

constexpr int kCereal = 1;           // the tutorial carton's product (licence 0)
constexpr int kPotatoes = 4;         // licence 0, the cheapest pack to order
constexpr int kCustomersServed = 3;  // the objective to serve customers asks for three
constexpr double kMostDaySeconds = 330;  // a day lasts five minutes of game time

void CallAfterEachFrame(const std::function<void()>& onFrame) {
    engine::Ctx().hooks.beforeDestroy.push_back(onFrame);
    engine::Ctx().hooks.pausedStep.push_back([onFrame](double) { onFrame(); });
}

}  // namespace

CrashTest::Player CrashTest::FirstDayPlayer() {
    return [this](const FrameCallback& onFrame) {
        CallAfterEachFrame(onFrame);
        return PlayFirstDay();
    };
}

CrashTest::Player CrashTest::WholeDayPlayer() {
    return [this](const FrameCallback& onFrame) {
        CallAfterEachFrame(onFrame);
        return PlayFirstDay() && StepBehindCounter("back to the counter") &&
               ServeUntilTheReport(kMostDaySeconds) && Tap("the day's report", "NextDayBtn") &&
               Await(
                   "the day's report", "the report did not close", [] { return !ReportShown(); }, 2);
    };
}

bool CrashTest::AwaitObjective(std::string_view step, ObjectiveType type) {
    return Await(
        step, "the objective did not move on", [type] { return AtObjective(type); }, 3);
}

bool CrashTest::PlayFirstDay() {
    const auto cartonOf = [](int itemID) -> QV_DeliveryBox* {
        for (QV_DeliveryBox* box : LyingCartons())
            if (box->itemID == itemID && !box->ItemList().empty()) return box;
        return nullptr;
    };
    if (!StartGame() || !Tap("language", "ContinueBtn", "LanguagePanel", 3) ||
        !Tap("name the store", "CloseBtn", "NamePanel") || !Tap("profile", "StartBtn", "NameIntroPanel", 3))
        return false;
    for (int i = 1; i <= 3; ++i)
        if (!Tap("tutorial panel", "OkBtn", "TutorialPanel_" + std::to_string(i), 3)) return false;

    // The tutorial carton onto the shelf, the empty carton into the bin, a price.
    QV_DeliveryBox* tutorialCarton = nullptr;
    if (!Await(
            "pick up the box", "no tutorial carton", [&] { return (tutorialCarton = cartonOf(kCereal)); },
            5) ||
        !CarryCarton("pick up the box", *tutorialCarton) || !StockCarriedCarton("stock the shelf") ||
        !AwaitObjective("stock the shelf", ObjectiveType::TrashBox) ||
        !BinCarriedCarton("bin the empty box") ||
        !AwaitObjective("bin the empty box", ObjectiveType::SetPrice) || !StockedBlock() ||
        !SetPriceOn("set a price", *StockedBlock()) ||
        !AwaitObjective("set a price", ObjectiveType::PlaceOrder))
        return false;

    // A licence paid for at the computer, the store opened, customers served at the counter.
    if (!OpenComputer("use the computer") || !BuyLicence("buy licence 0", 0) ||
        !Tap("use the computer", "CloseBtn", "Header") || !TapSign("open the store") ||
        !StepBehindCounter("go to the counter"))
        return false;
    for (int i = 0; i < kCustomersServed; ++i)
        if (!ServeHead("serve a customer", 90)) return false;
    if (!AwaitObjective("serve customers", ObjectiveType::AddToCart) || !LeaveCounter("serve customers"))
        return false;

    // An order paid, delivered and stocked.
    QV_DeliveryBox* delivered = nullptr;
    return OpenComputer("order stock") && OrderPack("order stock", kPotatoes) &&
           Await(
               "wait for the order", "the order did not come",
               [&] { return (delivered = cartonOf(kPotatoes)); }, 30) &&
           CarryCarton("pick up the delivered box", *delivered) && StockCarriedCarton("stock the rack") &&
           BinCarriedCarton("bin the delivered box");
}

}  // namespace crashtest
