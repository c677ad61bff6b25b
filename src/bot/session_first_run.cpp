// The bot's first run: the splash, the first-run panels and the tutorial's objective chain up to
// the first order stocked.

#include "bot/session.h"

#include "analytics/log_events.h"
#include "bot/day_line.h"
#include "bot/player.h"
#include "bot/watch.h"
#include "content/assets.h"
#include "content/scenes.h"
#include "platform/app/date_time.h"
#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/app/screen.h"
#include "platform/app/wall_clock.h"
#include "platform/core/context.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/services/ad_screen.h"
#include "platform/services/ad_views.h"
#include "platform/services/services.h"
#include "platform/storage/enum_names.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/text.h"
#include "shop/shop.h"
#include "shop/shop_rows.h"
#include "state/catalogue.h"
#include "state/game_manager.h"
#include "state/item_data.h"
#include "state/license_data.h"
#include "state/save_data.h"
#include "state/section_data.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/daily_stats.h"
#include "store/daycycle/store_badge.h"
#include "store/furniture/items_container.h"
#include "store/stocking/shelf_block.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace bot {

// [SECTION] The first run

void Session::StartGame() {
    Where("splash");
    // A scene that fails to load ends the run here with a Fault; nothing after this point could
    // work without it.
    if (!engine::SceneManager::LoadSceneNow(content::kStartupScene))
        throw Fault{"splash: the start-up scene did not load"};
    // Both the store and the shop must exist before the first tap, because NameTheStore
    // dereferences the shop instance and the steps after it dereference Store() without a check of
    // their own.
    Expect(player_.Await(
        "splash", "the store did not load", [] { return Store() && QV_Shop::Instance(); }, 12));
    // Started only after the load, so the time the store took to appear does not count as time
    // without progress.
    watch_.Start(engine::Time::GameTime());
}

// Clears the start-up panels in the order the game shows them. Each Tap names both the button and
// its panel, since button names such as CloseBtn recur across panels.
void Session::FirstRun() {
    Where("language");
    Expect(player_.Tap("language", "ContinueBtn", "LanguagePanel", 3));
    // The name: typed and saved through the rewarded ad, or the panel closed (by the seed).
    NameTheStore(Choose());
    Where("profile");
    Expect(player_.Tap("profile", "StartBtn", "NameIntroPanel", 3));
    for (int i = 0; i < 3; ++i) {
        // Panel names count from 1, so i = 0 taps through TutorialPanel_1 and i = 2 through
        // TutorialPanel_3.
        const std::string panel = "TutorialPanel_" + std::to_string(i + 1);
        Where("tutorial panel " + std::to_string(i + 1));
        Expect(player_.Tap(where_, "OkBtn", panel, 3));
    }
    // The run goes on only once the objective bar is up; TutorialChain then steers by the
    // objectives.
    Expect(player_.Await(
        "tutorial", "the objective bar did not show", [] { return Up(Store()->uiElements.objectiveBar); },
        3));
}

// With typeName false the panel is closed and the method returns early, so the offer counter at
// the end is left alone.
void Session::NameTheStore(bool typeName) {
    Where("name the store");
    const ShopUI& ui = QV_Shop::Instance()->uiElements;
    if (!typeName) {
        Expect(player_.Tap(where_, "CloseBtn", "NamePanel"));
        return;
    }
    // The last three digits of the seed make the name, so seed 12345 gives "Bot Store 345" and a
    // rerun with that seed types the same name.
    Expect(player_.TypeInto(where_, "NameInput", fmt::format("Bot Store {}", options_.seed % 1000)));
    // Save is tapped again until the panel goes down, at most 30 times. A tap that brings up no ad
    // costs a short wait and another try.
    for (int attempt = 0; attempt < 30 && Up(ui.namePanel); ++attempt) {
        Expect(player_.Tap(where_, "SaveBtn", "NamePanel"));
        // This wait is tested and not passed to Expect, because an ad that does not appear is an
        // ordinary outcome here. Once one is up, though, it has to close.
        if (player_.StepUntil([] { return engine::Services::SimulatedAds().Shown().has_value(); }, 1)) {
            Expect(player_.Await(
                where_, "the rewarded ad did not close",
                [] { return !engine::Services::SimulatedAds().Shown().has_value(); }, 30));
            player_.StepSeconds(1);  // the reward and its grant
        } else {
            player_.StepSeconds(2);
        }
    }
    // If the tries run out with the panel still up, it is closed by hand so that it does not cover
    // the profile step.
    if (Up(ui.namePanel)) Expect(player_.Tap(where_, "CloseBtn", "NamePanel"));
    Expect(player_.Await(
        where_, "the name panel did not close", [&] { return !Up(ui.namePanel); }, 1));
    // The offer counts by the name that was saved, not by an ad having been shown: an ad that ran
    // but left this name in place adds nothing.
    if (SaveData::Instance().gameValues.storeName != "THE BREVANT") ++day_.offersTaken;
}

// Plays the chain in step with the game: do what the current objective asks, then wait for the
// next objective before acting again. The order of the steps therefore has to match the order of
// the game's objectives; binning the box, for instance, must be followed by SetPrice within the
// limit of 2.
void Session::TutorialChain() {
    // Turns an objective into a condition for Await. The inner lambda copies the type, so it stays
    // valid after this call returns.
    const auto at = [](ObjectiveType type) { return [type] { return Player::AtObjective(type); }; };
    // Finds a lying carton of the item that still holds goods. Emptied ones are passed over, so a
    // carton already unpacked is not taken for the delivery.
    const auto lyingCarton = [](int itemID) -> QV_DeliveryBox* {
        for (QV_DeliveryBox* box : Player::LyingCartons())
            if (box->itemID == itemID && !box->ItemList().empty()) return box;
        return nullptr;
    };
    Where("pick up the box");
    Expect(player_.Await(where_, "the chain did not wait for the tutorial carton", at(ObjectiveType::PickBox),
                         3));
    Expect(player_.Await(
        where_, "no tutorial carton lies in the store", [&] { return lyingCarton(kCereal) != nullptr; }, 3));
    // The carton is looked up inside the lambda, so each call works with the one lying there at
    // that moment and not with a pointer kept from before.
    Expect(Retry([&] { return player_.CarryCarton(where_, *lyingCarton(kCereal)); }));
    Where("stock the shelf");
    Expect(player_.StockCarriedCarton(where_));
    Expect(player_.Await(where_, "the objective did not move on", at(ObjectiveType::TrashBox), 2));
    Where("bin the empty box");
    Expect(Retry([&] { return player_.BinCarriedCarton(where_); }));
    Expect(player_.Await(where_, "the objective did not move on", at(ObjectiveType::SetPrice), 2));
    Where("set a price");
    // Checked before the retry below, which dereferences the block.
    if (!Player::StockedBlock()) throw Fault{"set a price: no stocked block"};
    Expect(Retry([&] { return player_.SetPriceOn(where_, *Player::StockedBlock()); }));
    Expect(player_.Await(where_, "the objective did not move on", at(ObjectiveType::PlaceOrder), 2));
    Where("use the computer");
    Expect(Retry([&] { return player_.OpenComputer(where_); }));
    Where("buy licence 0");
    // The argument is a row index in the shop's licence list, as in PlanPurchases, so 0 is the
    // first row.
    Expect(player_.BuyLicence(where_, 0));
    Expect(player_.Tap(where_, "CloseBtn", "Header"));
    Where("open the store");
    Expect(Retry([&] { return player_.TapSign(where_); }));
    Expect(player_.Await(where_, "the objective did not move on", at(ObjectiveType::Checkout), 2));
    Where("go to the counter");
    Expect(Retry([&] { return player_.StepBehindCounter(where_); }));
    for (int i = 0; i < 3; ++i) {
        Where("serve customer " + std::to_string(i + 1));
        Expect(player_.ServeHead(where_, 90));
    }
    // AddToCart is awaited once, after all three customers, and not after each one.
    Expect(
        player_.Await("serve customers", "the objective did not move on", at(ObjectiveType::AddToCart), 2));
    // The counter is left before the walk to the computer, as the later shopping code also does.
    Expect(player_.LeaveCounter("serve customers"));
    Where("order stock");
    Expect(Retry([&] { return player_.OpenComputer(where_); }));
    Expect(player_.OrderPack(where_, kPotatoes));
    Where("wait for the order");
    // Two waits are needed: the carton must be lying in the store before it can be carried, and
    // the objective must have reached PickItemBox.
    Expect(player_.Await(
        where_, "no carton of the order lies in the store", [&] { return lyingCarton(kPotatoes) != nullptr; },
        30));
    Expect(player_.Await(where_, "the objective did not move on", at(ObjectiveType::PickItemBox), 15));
    Where("stock the order");
    Expect(Retry([&] { return player_.CarryCarton(where_, *lyingCarton(kPotatoes)); }));
    // No objective is awaited between stocking and binning this time, unlike in the cereal round.
    Expect(player_.StockCarriedCarton(where_));
    Expect(Retry([&] { return player_.BinCarriedCarton(where_); }));
    Where("back to the counter");
    Expect(Retry([&] { return player_.StepBehindCounter(where_); }));
}

}  // namespace bot
