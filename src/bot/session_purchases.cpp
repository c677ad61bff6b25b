// What the bot buys at the computer (licences, sections, furniture, stock) and the services tab
// (garbage service, free money and energy, the cashier's hire), and the furniture placed.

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

// Only plans; nothing is bought or tapped here. Money is allotted in a fixed order: licence,
// section, furniture, then stock. If kInvestShare were 0.5 and the money 1000, a licence could
// cost up to 500; after one for 400, a section could cost up to (1000 - 400) * 0.5 = 300.
Session::Purchases Session::PlanPurchases() const {
    QV_Gameplay& store = *Store();
    QV_Shop* shop = QV_Shop::Instance();
    const SaveData& save = SaveData::Instance();
    Purchases plan;
    std::optional<int>& licence = plan.licence;
    std::optional<int>& section = plan.section;
    // Each investment takes at most its share of what the ones before it leave.
    double spent = 0;
    for (std::size_t i = 0; i < shop->linceseList.size(); ++i) {
        const QV_LicenseSlot* row = shop->linceseList[i].Get();
        // Empty and purchased rows are passed over, so the row judged below is the first one still
        // to buy.
        if (!row || !row->licenseData || row->licenseData->isPurchased) continue;
        if (row->licenseData->requiredLvl <= save.StoreLevel &&
            row->licenseData->licensePrice <= Money() * kInvestShare) {
            // The row's index is kept, which is what BuyLicence takes.
            licence = static_cast<int>(i);
            spent += row->licenseData->licensePrice;
        }
        // The search stops at the first unpurchased row even when it is too dear or its level too
        // high. Licences are so bought in list order, at most one per plan, and a cheaper later
        // one is not taken out of turn.
        break;
    }
    for (std::size_t i = 0; i < shop->sectionList.size(); ++i) {
        const QV_SectionSlot* row = shop->sectionList[i].Get();
        if (!row || !row->sectionData || row->sectionData->isPurchased) continue;
        // Same rule as for licences, but the share is taken from what a planned licence leaves.
        if (row->sectionData->requiredLvl <= save.StoreLevel &&
            row->sectionData->sectionPrice <= (Money() - spent) * kInvestShare) {
            section = static_cast<int>(i);
            spent += row->sectionData->sectionPrice;
        }
        break;
    }
    if (const QV_ItemData* piece = NeededFurniture();
        piece && piece->unitPrice <= (Money() - spent) * kInvestShare) {
        plan.furniture = piece->itemID;
        spent += piece->unitPrice;
    }
    // Products that are low: less than a pack on the shelves and in cartons, and room for one.
    std::vector<int>& orders = plan.orders;
    // Stock may use all that remains after the reserve and the investments, not just a share. With
    // 500 in hand, a reserve of 100 and 150 spent, 250 is left for packs. A negative budget rules
    // out every product with a price above zero.
    double budget = Money() - kOrderReserve - spent;
    for (const QV_ItemData* product : Catalogue::Instance().Products()) {
        if (static_cast<int>(orders.size()) >= kOrdersPerDay) break;
        if (!product->isUnlocked) continue;
        const int kind = static_cast<int>(product->shelfType);
        // units gathers what the store owns or has on order. room counts the product's own blocks
        // that can take another item, not the free places in them.
        int units = 0, room = 0;
        bool emptyBlock = false;
        for (const engine::Ref<QV_ItemsContainer>& piece : store.itemsContainers)
            if (piece)
                for (const engine::Ref<QV_ShelfBlock>& block : piece->blocksList) {
                    if (!block || static_cast<int>(block->shelfType) != kind) continue;
                    if (block->ItemID() == product->itemID) {
                        units += static_cast<int>(block->ItemList().size());
                        room += block->CanAddItem() ? 1 : 0;
                    } else if (block->ItemID() == 0) {
                        // ItemID 0 marks a block kept for no product, so a product without a block
                        // of its own can still go there.
                        emptyBlock = true;
                    }
                }
        for (QV_DeliveryBox* box : Player::LyingCartons())
            if (box->itemID == product->itemID) units += static_cast<int>(box->ItemList().size());
        // Orders on their way count too, or a product would be ordered again while its cartons are
        // still coming. Two packs of 12 add 24 units.
        for (const Delivery& line : store.deliveryData)
            if (line.itemData == product) units += product->packCount * line.itemPacks;
        const double price = static_cast<double>(product->unitPrice) * product->packCount;
        // With a pack of 12, a product at 11 units is ordered and one at 12 is not. Too dear a
        // pack is skipped without ending the loop, since a later product may still fit the budget.
        if (units >= product->packCount || !(emptyBlock || room > 0) || price > budget) continue;
        orders.push_back(product->itemID);
        budget -= price;
    }
    return plan;
}

// Picks the next piece to order, or null when none is wanted. It compares, for each storage kind,
// the unlocked products without a block with the blocks that stand empty.
const QV_ItemData* Session::NeededFurniture() {
    const QV_Gameplay& store = *Store();
    // One piece at a time: none while one is on its way, lying or carried.
    for (const Delivery& line : store.deliveryData)
        if (line.isFurniture) return nullptr;
    for (const QV_DeliveryBox* box : engine::FindObjectsOfType<QV_DeliveryBox>())
        if (box->IsFurnitureBox()) return nullptr;
    // No new piece while one is being positioned or when there is no spot to put it.
    if (store.GameState() == GameStates::AdjustFurniture || !Player::HasFurnitureSpot()) return nullptr;
    // Per storage kind: the unlocked products no block is kept for, the empty blocks, all blocks.
    constexpr std::size_t kKinds = engine::EnumCount<ShelfType>();
    std::array<int, kKinds> homeless{}, empty{}, blocks{};
    std::vector<int> kept;
    for (const engine::Ref<QV_ItemsContainer>& piece : store.itemsContainers)
        if (piece)
            for (const engine::Ref<QV_ShelfBlock>& block : piece->blocksList) {
                if (!block) continue;
                const auto kind = static_cast<std::size_t>(block->shelfType);
                // The kind indexes the arrays, so a value outside the enum is skipped. A negative
                // one becomes a huge std::size_t and fails the same test.
                if (kind >= kKinds) continue;
                ++blocks[kind];
                if (block->ItemID() == 0)
                    ++empty[kind];
                else
                    kept.push_back(block->ItemID());
            }
    for (const QV_ItemData* product : Catalogue::Instance().Products()) {
        const auto kind = static_cast<std::size_t>(product->shelfType);
        // A product has a home as soon as one block carries its ID, whatever the block's stock.
        // Locked products need no place yet.
        if (product->isUnlocked && kind < kKinds &&
            std::find(kept.begin(), kept.end(), product->itemID) == kept.end())
            ++homeless[kind];
    }
    // A kind the store has no block of at all (a fridge, a freezer) first, then any kind short of
    // blocks; the chain's furniture order, when nothing is short, takes the cheapest piece.
    const std::vector<QV_ItemData*>& pieces = Catalogue::Instance().Furniture();
    // A kind is short when its homeless products outnumber its empty blocks: 3 against 2 calls for
    // a piece, 2 against 2 does not. Among the pieces that would help, the first in catalogue
    // order wins, whatever its price.
    const auto pieceFor = [&](bool noBlockYet) -> const QV_ItemData* {
        for (const QV_ItemData* piece : pieces) {
            const auto kind = static_cast<std::size_t>(piece->shelfType);
            if (kind < kKinds && homeless[kind] > empty[kind] && (!noBlockYet || blocks[kind] == 0))
                return piece;
        }
        return nullptr;
    };
    if (const QV_ItemData* piece = pieceFor(true)) return piece;
    if (const QV_ItemData* piece = pieceFor(false)) return piece;
    // The emptiness test also guards the dereference below, since min_element on an empty list
    // gives its end.
    if (!Player::AtObjective(ObjectiveType::OrderFurniture) || pieces.empty()) return nullptr;
    return *std::min_element(pieces.begin(), pieces.end(), [](const QV_ItemData* a, const QV_ItemData* b) {
        return a->unitPrice < b->unitPrice;
    });
}

// Null means either no free spot or no carton to place, and Furnish stops on both alike. Gift
// boxes are left where they lie.
QV_DeliveryBox* Session::FurnitureCartonToPlace() {
    if (!Player::HasFurnitureSpot()) return nullptr;
    for (QV_DeliveryBox* box : Player::LyingCartons())
        if (box->IsFurnitureBox() && box->giftBox != GiftBox::Yes) return box;
    return nullptr;
}

// Places lying furniture one carton per round, searching afresh each time because the round before
// may have filled the last spot or moved another carton. kFurnishRounds bounds the work in one
// call.
void Session::Furnish() {
    QV_Gameplay& store = *Store();
    for (int round = 0; round < kFurnishRounds; ++round) {
        QV_DeliveryBox* box = FurnitureCartonToPlace();
        if (!box) return;
        Where(fmt::format("day {}: place furniture {}", day_.day, box->itemID));
        if (store.GameState() == GameStates::CheckOut) Expect(player_.LeaveCounter(where_));
        // Held through a Ref and tested on each try, so a carton that goes away during the
        // attempts fails the try and is not dereferenced.
        const engine::Ref<QV_DeliveryBox> carton(box);
        if (!Retry([&] { return carton && player_.CarryCarton(where_, *carton); })) {
            // Another carton in front of it takes the aim: that one is put away first. With none
            // the piece waits for the next round of chores.
            if (!CarryTheCartonInFront(carton)) {
                // The failed carry is accepted here as a normal outcome, so it is cleared before
                // returning.
                player_.ClearFailure();
                return;
            }
        }
        // What is carried now is either the furniture or the carton that stood in front of it. In
        // the second case the furniture is still lying and the next round looks for it again.
        PutAwayCarriedCarton();
    }
}

// Carries out the plan in the order its budget was allotted. The plan is made once, before the
// walk, and money earned meanwhile does not change it.
void Session::Shop() {
    QV_Gameplay& store = *Store();
    const Purchases plan = PlanPurchases();
    // With nothing to buy the bot keeps its place, at the counter or elsewhere.
    if (plan.Empty()) return;
    const std::optional<int>& licence = plan.licence;
    const std::optional<int>& section = plan.section;
    Where(fmt::format("day {}: the computer", day_.day));
    if (store.GameState() == GameStates::CheckOut) Expect(player_.LeaveCounter(where_));
    Expect(Retry([&] { return player_.OpenComputer(where_); }));
    if (licence) {
        Where(fmt::format("day {}: buy licence {}", day_.day, *licence));
        Expect(player_.BuyLicence(where_, *licence));
    }
    if (section) {
        Where(fmt::format("day {}: buy section {}", day_.day, *section));
        Expect(player_.BuySection(where_, *section));
    }
    if (plan.furniture) {
        Where(fmt::format("day {}: order furniture {}", day_.day, *plan.furniture));
        // Tested before each order: the computer is opened again only if it no longer shows.
        if (!Player::ComputerShown()) Expect(Retry([&] { return player_.OpenComputer(where_); }));
        Expect(player_.OrderPack(where_, *plan.furniture));
    }
    for (const int itemID : plan.orders) {
        Where(fmt::format("day {}: order product {}", day_.day, itemID));
        if (!Player::ComputerShown()) Expect(Retry([&] { return player_.OpenComputer(where_); }));
        Expect(player_.OrderPack(where_, itemID));
    }
    if (Player::ComputerShown()) Expect(player_.Tap(where_, "CloseBtn", "Header"));
}

// Does nothing when the computer is already up, so each step in Services can call it first without
// knowing what ran before.
void Session::AtTheComputer() {
    if (Player::ComputerShown()) return;
    if (Store()->GameState() == GameStates::CheckOut) Expect(player_.LeaveCounter(where_));
    Expect(Retry([&] { return player_.OpenComputer(where_); }));
}

// Reads a money amount in cents off a service card's Terms text. For "Get $ 50" the dollar sign is
// at 4 and the digits start at 6, so "50" goes to Cents. A missing card, Terms child, text, dollar
// sign or anything after the sign gives 0, which callers must take as unreadable.
std::int64_t Session::CardAmount(std::string_view card) {
    const engine::GameObject* object = Player::Object(card);
    const engine::Transform* terms = object ? object->GetTransform().Find("Terms") : nullptr;
    const engine::Text* text = terms ? terms->GetGameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) return 0;
    const std::string shown(text->text);
    const std::size_t dollar = shown.find('$');
    // Without a dollar sign, npos is passed on as it is; npos + 1 would wrap to 0 and search from
    // the start of the text.
    const std::size_t digits =
        dollar == std::string::npos ? dollar : shown.find_first_not_of(' ', dollar + 1);
    return digits == std::string::npos ? 0 : Player::Cents(shown.substr(digits));
}

// Level and energy are checked first, so even the garbage objective does not call the service when
// either is too low.
bool Session::GarbageDue() const {
    const SaveData& save = SaveData::Instance();
    if (save.StoreLevel < kGarbageLevel || save.GameEnergy < kGarbageEnergy) return false;
    if (Player::AtObjective(ObjectiveType::GarbageService)) return true;
    int empty = 0;
    // Only emptied product cartons make up the pile; furniture boxes and cartons with goods in
    // them do not count.
    for (const QV_DeliveryBox* box : Player::LyingCartons())
        if (!box->IsFurnitureBox() && box->ItemList().empty()) ++empty;
    return empty >= kGarbagePile;
}

// The garbage service is considered on every call, the offers and the hire only when daily is set.
// Each part opens the computer for itself if needed, and the end closes it.
void Session::Services(bool daily) {
    SaveData& save = SaveData::Instance();
    if (GarbageDue()) {
        Where(fmt::format("day {}: the garbage service", day_.day));
        AtTheComputer();
        // Energy is noted before the tap because its drop is the sign that the service ran.
        const int energy = save.GameEnergy;
        Expect(player_.UseService(where_, "GarbageService"));
        Expect(player_.Await(
            where_, "the garbage service took no energy", [&] { return save.GameEnergy < energy; }, 2));
    }
    if (daily) {
        // A video offer tapped while no rewarded ad has loaded says so and grants nothing; a
        // player taps again a moment later.
        // `granted` is told the money just before each tap.
        const auto video = [this](std::string_view card, const std::function<bool(std::int64_t)>& granted) {
            // Taps up to kVideoAttempts times, waiting before each try but the first, and stops at
            // the first one found granted.
            for (int attempt = 0; attempt < kVideoAttempts; ++attempt) {
                if (attempt > 0) player_.StepSeconds(kVideoWait);
                // Read anew for every tap, so sales made during earlier waits are not mistaken for
                // part of the grant.
                const std::int64_t before = ToCents(Money());
                Expect(player_.UseService(where_, card));
                player_.StepFrames(2);
                if (granted(before)) return true;
            }
            return false;
        };
        // The money offer grants what its card says; a sale the cashier makes meanwhile is the
        // day's income, not the offer's.
        if (Choose()) {
            Where(fmt::format("day {}: the free money", day_.day));
            AtTheComputer();
            // Declared outside the lambda because the amount read at the successful check is
            // booked to the day afterwards.
            std::int64_t grant = 0;
            const auto granted = [&](std::int64_t before) {
                grant = CardAmount("FreeCurrency");
                // A rise of at least the card's amount is accepted, since sales can add to it.
                // With 12000 cents before and a grant of 5000, 18200 passes and just 5000 is
                // booked as reward. The test for above zero keeps an unreadable card from counting
                // as granted.
                return grant > 0 && ToCents(Money()) - before >= grant;
            };
            if (video("FreeCurrency", granted)) {
                day_.rewarded += grant;
                ++day_.offersTaken;
            }
        }
        if (Choose()) {
            Where(fmt::format("day {}: the free energy", day_.day));
            AtTheComputer();
            // Noted once for all tries, so energy granted late after one tap is still seen at the
            // check after the next.
            const int before = save.GameEnergy;
            if (video("FreeEnergy", [&](std::int64_t) { return save.GameEnergy > before; }))
                ++day_.offersTaken;
        }
        // A cashier through the video, or for money when the investment share allows it.
        const bool byVideo = Choose();
        const auto hired = [&] { return save.gameValues.cashierHired; };
        // Choose is called even when a cashier is already hired, so the number of choices drawn in
        // a daily round does not depend on it. If the video was chosen and every try fails, the
        // paid hire is not tried in this call.
        if (!hired() && byVideo) {
            Where(fmt::format("day {}: hire the cashier through the video", day_.day));
            AtTheComputer();
            if (video("HireCashierVideo", [&](std::int64_t) { return hired(); })) ++day_.offersTaken;
        } else if (!hired() && kHirePrice <= Money() * kInvestShare) {
            Where(fmt::format("day {}: hire the cashier", day_.day));
            AtTheComputer();
            Expect(player_.UseService(where_, "HireCashierMoney"));
            Expect(player_.Await(where_, "the cashier did not come", hired, 2));
            day_.hires += CardAmount("HireCashierMoney");
        }
    }
    // When no part above opened the computer, there is nothing to close and no tap is made.
    if (Player::ComputerShown()) Expect(player_.Tap(where_, "CloseBtn", "Header"));
}

}  // namespace bot
