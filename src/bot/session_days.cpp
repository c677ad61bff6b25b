// The bot's days: cartons stocked and put away, prices, the store opened, customers served until
// the report, the report read and checked against the ledger, and the save loaded again.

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

// [SECTION] Days

void Session::BeginDay() {
    const SaveData& save = SaveData::Instance();
    day_ = DayLine{};
    day_.day = save.gameValues.currentDay;
    // Must be read before the day's first purchase: EndDay checks the closing money against this
    // amount and the day's movements.
    day_.moneyStart = ToCents(save.GameCurrency);
    passedOver_.clear();
    watch_.DayStarted();
}

bool Session::PassedOver(const engine::GameObject& object) const {
    // Compares the object itself and not its name or product, so another carton of the same
    // product is still tried.
    return std::any_of(passedOver_.begin(), passedOver_.end(),
                       [&object](const engine::Ref<engine::GameObject>& seen) { return seen.Get() == &object; });
}

// Logged as a warning because the sink gathers errors, and StepFrame would end the run on one. The
// failure is cleared after it has been written out, so it cannot be mistaken for a later task's.
void Session::PassOver(engine::GameObject& object) {
    // Said in the log (with --log on standard error), so what was left and why can be read.
    engine::Debug::LogWarningf("bot: {} left for another day: {}", object.Name(), player_.Failure());
    player_.ClearFailure();
    passedOver_.emplace_back(&object);
    ++day_.passedOver;
}

void Session::PlayDay() {
    // The order matters: furniture is placed before Restock so that its blocks can take products,
    // and Restock comes before PriceProducts, which looks at blocks that hold items. Services gets
    // true here, once a day, and false in the rounds between customers.
    Shop();
    Services(true);
    Furnish();
    Restock();
    PriceProducts();
    OpenStore();
    ServeUntilTheReport();
}

void Session::Restock() {
    QV_Gameplay& store = *Store();
    // The next carton is looked up afresh each round, since the last one may have been binned,
    // emptied or thrown down again. The limit of 20 ends the work even if a carton keeps coming
    // back.
    for (int round = 0; round < 20; ++round) {
        // Empty cartons go in the bin; a carton of products to a block that takes them.
        QV_DeliveryBox* next = NextCartonToHandle();
        if (!next) return;
        Where(fmt::format("day {}: restock carton {} (product {} at {:.1f}, {:.1f}, {:.1f})", day_.day,
                          round + 1, next->itemID, next->GetTransform().Position().x,
                          next->GetTransform().Position().y, next->GetTransform().Position().z));
        if (store.GameState() == GameStates::CheckOut) Expect(player_.LeaveCounter(where_));
        // Picking up steps frames, and the carton may be gone afterwards; the handle can be tested
        // for that, the raw pointer cannot.
        const engine::Ref<QV_DeliveryBox> carton(next);
        if (next->giftBox == GiftBox::Yes) {
            // No ad to watch (none filled) or the gift's time ran out: it is left.
            if (!player_.CarryCarton(where_, *next)) {
                player_.ClearFailure();
                if (carton) declinedGifts_.push_back(carton);
                // A failed pick-up can still leave a carton in the hands, and that one has to be
                // put away below before the next round.
                if (!Player::CarriedCarton()) continue;
            } else {
                ++day_.offersTaken;
            }
        } else if (!Retry([&] { return carton && player_.CarryCarton(where_, *carton); }) &&
                   !CarryTheCartonInFront(carton)) {
            // Wedged where no side can be reached: left for another day.
            if (!carton) Expect(false);
            // Expect(false) throws, so the handle is valid here. The reason PassOver logs is the
            // first carton's, which CarryTheCartonInFront put back.
            PassOver(carton->GetGameObject());
            continue;
        }
        // The carton in the hands may be the one that lay in front instead of the one chosen; the
        // chosen one is then found again in a later round.
        PutAwayCarriedCarton();
    }
}

bool Session::CarryTheCartonInFront(const engine::Ref<QV_DeliveryBox>& carton) {
    QV_Gameplay& store = *Store();
    // Kept aside because turning to the carton can set a failure of its own, while the caller
    // needs the reason the pick-up failed.
    const std::string failure = player_.Failure();
    player_.ClearFailure();
    if (carton) player_.TurnTo(where_, Player::AimPoint(carton->GetGameObject()));
    // One frame lets the store's deliveryBox follow the new aim before it is read.
    player_.StepFrames(1);
    const engine::Ref<QV_DeliveryBox> inFront = store.deliveryBox;
    // Gives up when nothing is aimed at, when the aim is on the wanted carton itself, when the
    // hands are full, or when a gift is in front, since gifts are taken or left by the seed in
    // NextCartonToHandle.
    if (!inFront || inFront.Get() == carton.Get() || Player::CarriedCarton() ||
        inFront->giftBox == GiftBox::Yes) {
        player_.ClearFailure();
        player_.Fail(failure);
        return false;
    }
    player_.ClearFailure();
    player_.TapAim();
    Expect(player_.Await(
        where_, "the carton in front is not in the hands",
        [&] { return inFront && Player::CarriedCarton() == inFront.Get(); }, 2));
    return true;
}

void Session::PutAwayCarriedCarton() {
    const QV_DeliveryBox* carried = Player::CarriedCarton();
    if (carried && carried->IsFurnitureBox()) {
        if (Player::HasFurnitureSpot())
            Expect(player_.PlaceCarriedFurniture(where_));
        else
            ThrowDownByTheDeliveries();
        return;
    }
    if (carried && !carried->ItemList().empty()) Expect(player_.StockCarriedCarton(where_, true));
    // Read again because stocking changes what is held: a carton emptied onto the shelves goes to
    // the bin, one with products left goes down by the deliveries, and empty hands need nothing
    // more.
    const QV_DeliveryBox* held = Player::CarriedCarton();
    if (held && held->ItemList().empty())
        Expect(Retry([&] { return player_.BinCarriedCarton(where_); }));
    else if (held)
        ThrowDownByTheDeliveries();
}

QV_DeliveryBox* Session::NextCartonToHandle() {
    // Handles of cartons that no longer exist are dropped first, so the lists hold just the gifts
    // still in the store.
    for (auto* list : {&takenGifts_, &declinedGifts_})
        std::erase_if(*list, [](const engine::Ref<QV_DeliveryBox>& box) { return !box; });
    for (QV_DeliveryBox* box : Player::LyingCartons()) {
        // Furniture cartons are left to Furnish, which needs a free spot and not a block.
        if (Catalogue::IsFurnitureID(box->itemID) || PassedOver(box->GetGameObject())) continue;
        if (box->giftBox == GiftBox::Yes) {
            // A gift's offer is taken or left by the seed, once.
            const auto in = [box](const std::vector<engine::Ref<QV_DeliveryBox>>& list) {
                return std::any_of(list.begin(), list.end(),
                                   [box](const auto& seen) { return seen.Get() == box; });
            };
            // Each choice draws from the seeded generator, so the answer is remembered and not
            // drawn again. HasChores calls this too: its look may settle a gift, and Restock then
            // meets the same answer.
            if (!in(takenGifts_) && !in(declinedGifts_))
                (Choose() ? takenGifts_ : declinedGifts_).emplace_back(box);
            // Restock adds a gift whose pick-up failed to declinedGifts_ while it is still in
            // takenGifts_, so being declined has to win over being taken.
            if (in(declinedGifts_)) continue;
        }
        if (box->ItemList().empty() || Player::FreeBlockFor(static_cast<int>(box->shelfType), box->itemID))
            return box;
    }
    return nullptr;
}

bool Session::HasChores() {
    if (FurnitureCartonToPlace() || NextCartonToHandle() || !PlanPurchases().Empty()) return true;
    // Below this energy PriceProducts would stop at once, so an unpriced product is no reason to
    // leave the counter.
    if (SaveData::Instance().GameEnergy < kPricingEnergy) return false;
    // These tests mirror the ones in PriceProducts and must change with them, or rounds would
    // start with nothing to do or leave products unpriced.
    for (const engine::Ref<QV_ItemsContainer>& piece : Store()->itemsContainers)
        if (piece)
            for (const engine::Ref<QV_ShelfBlock>& block : piece->blocksList)
                if (block && block->HasItems() && !PassedOver(block->GetGameObject()) &&
                    std::find(priced_.begin(), priced_.end(), block->ItemID()) == priced_.end())
                    return true;
    return false;
}

void Session::PriceProducts() {
    QV_Gameplay& store = *Store();
    for (const engine::Ref<QV_ItemsContainer>& piece : store.itemsContainers) {
        if (!piece) continue;
        for (const engine::Ref<QV_ShelfBlock>& block : piece->blocksList) {
            if (!block || !block->HasItems() || PassedOver(block->GetGameObject())) continue;
            const int itemID = block->ItemID();
            // One priced block settles the product, so its other blocks are skipped.
            if (std::find(priced_.begin(), priced_.end(), itemID) != priced_.end()) continue;
            // Raising a price costs energy; without enough the price stays.
            if (SaveData::Instance().GameEnergy < kPricingEnergy) return;
            Where(fmt::format("day {}: price product {}", day_.day, itemID));
            if (store.GameState() == GameStates::CheckOut) Expect(player_.LeaveCounter(where_));
            // A block whose front cannot be aimed at is left; another block of the product may do.
            if (!Retry([&] { return block && player_.SetPriceOn(where_, *block, kPriceOnSlider); })) {
                if (!block) Expect(false);
                // The block is passed over, not the product: itemID stays out of priced_, so
                // another block holding it is tried in this same loop.
                PassOver(block->GetGameObject());
                continue;
            }
            // BeginDay does not clear this list, so a product priced on one day is not priced
            // again on a later one.
            priced_.push_back(itemID);
        }
    }
}

void Session::ThrowDownByTheDeliveries() {
    // Where the deliveries lie, out of the ways to the shelves and the counter.
    const glm::vec3 point =
        Store()->deliveryPoint ? Store()->deliveryPoint->Position() : glm::vec3(-1.5f, 0, 2.5f);
    // The player stands one unit off in x and z and throws back towards the point: with the
    // fallback it stands at (-0.5, 3.5) and aims at (-1.5, 0.2, 2.5).
    const glm::vec2 spot{point.x + 1.0f, point.z + 1.0f};
    // Not reaching the spot is forgiven and the carton is thrown from where the player got to; the
    // turn and the throw must succeed.
    if (!player_.Walk(where_, player_.RouteTo(spot))) player_.ClearFailure();
    Expect(player_.TurnTo(where_, {point.x, 0.2f, point.z}));
    Expect(player_.ThrowCarriedCarton(where_));
}

void Session::OpenStore() {
    const QV_StoreBadge* badge = Store()->storeBadge.Get();
    if (badge && badge->IsStorOpen()) return;
    Where(fmt::format("day {}: open the store", day_.day));
    // The tap and the wait form one task, so a tap that did not turn the sign is made again.
    Expect(Retry([&] {
        return player_.TapSign(where_) &&
               player_.Await(
                   where_, "the sign did not turn",
                   [] { return Store()->storeBadge && Store()->storeBadge->IsStorOpen(); }, 2);
    }));
}

bool Session::DayLeftForChores() {
    const QV_DailyStats* day = QV_DailyStats::Instance();
    // The limit is in minutes and the session time in seconds: a limit of 10 would allow chores
    // while the time is below 600 - 90 = 510.
    return day && !Store()->daySessionEnded &&
           day->DaySessionTime() + kChoresMargin < 60.0 * day->daySessionTimeLimit;
}

void Session::ServeUntilTheReport() {
    const QV_Gameplay& store = *Store();
    Where(fmt::format("day {}: serve until the report", day_.day));
    // The day, the last customers and the report's delay: well within twice the day's length.
    const double limit =
        engine::Time::GameTime() + 2.0 * 60.0 * QV_DailyStats::Instance()->daySessionTimeLimit + 120;
    double nextChores = engine::Time::GameTime() + kChoresEvery;
    // Each pass reads the store anew and does one thing, in this order: get behind the counter,
    // serve the customer there, do a round of chores, or wait. Chores may take the player away
    // from the counter; without a cashier the next pass brings it back.
    while (!ReportShown()) {
        if (engine::Time::GameTime() > limit) throw Fault{where_ + ": no report"};
        // A hired cashier serves (and finishes the customer it has when the hire ends); without
        // one the player goes behind the counter.
        const bool cashier = store.CashierAtCounter();
        // Once the day's session has ended and nobody is left to check out, the player stays where
        // it is and the loop just waits for the report.
        if (!cashier && store.GameState() != GameStates::CheckOut &&
            (!store.daySessionEnded || !store.checkingCustomer.empty())) {
            Where(fmt::format("day {}: go to the counter", day_.day));
            // The day's report may come up on the way (the last customer gone).
            if (!Retry([&] { return player_.StepBehindCounter(where_); })) {
                // A failure is dropped if the report is up, as the loop is then about to end;
                // otherwise it ends the run.
                if (!ReportShown()) Expect(false);
                player_.ClearFailure();
            }
            // where_ goes into faults thrown by StepFrame and the limit above, so it is set back
            // as soon as the step is over.
            Where(fmt::format("day {}: serve until the report", day_.day));
        } else if (!cashier && !store.checkingCustomer.empty() && store.itemsCount > 0) {
            Where(fmt::format("day {}: serve a customer", day_.day));
            Expect(player_.ServeHead(where_));
            Where(fmt::format("day {}: serve until the report", day_.day));
        } else if ((cashier || store.checkingCustomer.empty()) && DayLeftForChores() &&
                   engine::Time::GameTime() >= nextChores) {
            // Nobody at the counter: the cartons that came are stocked, and stock is ordered
            // when the shelves run low, then back to the counter.
            nextChores = engine::Time::GameTime() + kChoresEvery;
            // With nothing due, this pass steps no frame; nextChores has already moved on, so the
            // next pass can fall through to the wait below. GarbageDue is asked separately because
            // HasChores does not cover it.
            if (HasChores() || GarbageDue()) {
                Shop();
                Services(false);
                Furnish();
                Restock();
                PriceProducts();
                Where(fmt::format("day {}: serve until the report", day_.day));
            }
        } else {
            player_.StepSeconds(0.5);
        }
    }
}

void Session::EndDay() {
    QV_DailyStats& stats = *QV_DailyStats::Instance();
    Where(fmt::format("day {}: the report", day_.day));
    // Noted before the refund offer, which can bring taxDeduction down to 0.
    day_.tax = ToCents(stats.taxDeduction);
    // The refund is a rewarded offer: taken or left by the seed.
    if (Choose() && stats.taxDeduction > 0) {
        Expect(player_.Tap(where_, "FreeTaxBtn"));
        // No ad within 2 seconds is not a failure: the tax simply stays.
        if (player_.StepUntil([] { return engine::Services::SimulatedAds().Shown().has_value(); }, 2)) {
            Expect(player_.Await(
                where_, "the rewarded ad did not close",
                [] { return !engine::Services::SimulatedAds().Shown().has_value(); }, 30));
            player_.StepSeconds(1);
        }
        // Counted by its effect, so an offer that was tapped but gave nothing is not a taken one.
        if (stats.taxDeduction == 0) ++day_.offersTaken;
    }
    Expect(player_.WaitOutAd(where_));
    const SaveData& save = SaveData::Instance();
    // What is missing from the noted tax is the refund: 400 cents noted and 0 left gives 400,
    // while 400 still standing gives 0.
    day_.taxRefund = day_.tax - ToCents(stats.taxDeduction);
    day_.customers = stats.totalCustomers;
    day_.served = stats.servedCustomers;
    day_.productsNotFound = stats.productsNotFound;
    day_.income = ToCents(stats.totalIncome);
    day_.supplyCost = ToCents(stats.supplyCost);
    day_.profit = ToCents(stats.totalProfit);
    // Read after the refund is settled, so that it is part of the closing money.
    day_.moneyEnd = ToCents(save.GameCurrency);
    day_.storeLevel = save.StoreLevel;
    day_.objectiveIndex = save.gameValues.objectiveIndex;
    day_.deliveries = watch_.DeliveriesToday();
    // For example, 100.00 at the start, 50.00 in payments, 10.00 in rewards, 30.00 in costs, no
    // hires and a tax of 4.00 that was refunded must leave 130.00. The message lists the same
    // terms so that the wrong one can be found.
    if (!day_.Balances())
        throw Fault{
            fmt::format("{}: the money does not balance: {} + payments {} + rewards {} - costs {} - hires {} "
                        "- tax {} + refund {} = {}, but {} is held",
                        where_, Amount(day_.moneyStart), Amount(day_.income), Amount(day_.rewarded),
                        Amount(day_.supplyCost), Amount(day_.hires), Amount(day_.tax), Amount(day_.taxRefund),
                        Amount(day_.ExpectedEnd()), Amount(day_.moneyEnd))};
    // The figures above are read while the report is still open, before this tap moves on to the
    // next day.
    Expect(player_.Tap(where_, "NextDayBtn"));
    Expect(player_.Await(
        where_, "the report did not close", [] { return !ReportShown(); }, 2));
    offersTotal_ += day_.offersTaken;
    ++daysEnded_;
    // Written after the report has closed, so a day that fails on the way leaves no day line; the
    // flush keeps finished days readable if the run stops later.
    out_ << ToJson(day_) << '\n';
    out_.flush();
}

void Session::CheckSaveLoadsAgain() {
    Where("restart");
    // A copy, not a reference: the restart below replaces what Instance() holds, and the two
    // states are compared afterwards.
    const SaveData before = SaveData::Instance();
    // The data folder stays the same until Run restores the variable, so the second start finds
    // the save this run wrote.
    StopEngine();
    std::string error;
    if (!StartEngine(error)) throw Fault{"restart: " + error};
    // A new watch, since the old one carries what it saw in the engine that was just stopped.
    watch_ = Watch{};
    StartGame();
    player_.StepSeconds(2);
    const SaveData& after = SaveData::Instance();
    // Money is compared in whole cents, so a rounding difference in the stored double does not
    // count as a lost save.
    if (ToCents(after.GameCurrency) != ToCents(before.GameCurrency) ||
        after.gameValues.currentDay != before.gameValues.currentDay)
        throw Fault{fmt::format("restart: the save loaded day {} with {}, but day {} with {} was saved",
                                after.gameValues.currentDay, Amount(ToCents(after.GameCurrency)),
                                before.gameValues.currentDay, Amount(ToCents(before.GameCurrency)))};
}

}  // namespace bot
