#include "bot/run.h"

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
namespace {

// The tutorial carton's product, and the cheapest pack of the first licence (the first order).
constexpr int kCereal = 1;
constexpr int kPotatoes = 4;
// At most this share of the money goes on one licence or section, so stock can still be ordered.
constexpr double kInvestShare = 0.5;
// Money kept back from orders for the tax and the next morning.
constexpr double kOrderReserve = 5.0;
constexpr int kOrdersPerDay = 3;
// Where on the price slider (0 to 1 of its range, four times the unit price) products are priced,
// and the least energy kept to try it.
constexpr float kPriceOnSlider = 0.6f;
constexpr int kPricingEnergy = 10;
// The garbage service: what it needs, and the empty cartons that make it worth its energy.
constexpr int kGarbageLevel = 4;
constexpr int kGarbageEnergy = 20;
constexpr int kGarbagePile = 5;
// The money hire's price (its card reads "$ 150").
constexpr double kHirePrice = 150;
// Taps on a video offer while no rewarded ad is ready, and the wait between them.
constexpr int kVideoAttempts = 3;
constexpr double kVideoWait = 3;
// Game seconds between looks at the chores (cartons to stock, stock to order) while serving.
constexpr double kChoresEvery = 20;
// Furniture cartons (and cartons in front of them) handled in one round of chores at most.
constexpr int kFurnishRounds = 6;
// Game seconds of the day a round of chores may take at most.
constexpr double kChoresMargin = 90;

QV_Gameplay* Store() {
    return QV_Gameplay::Instance();
}

bool Up(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveInHierarchy();
}

bool ReportShown() {
    const QV_DailyStats* day = QV_DailyStats::Instance();
    return day && Up(day->uiElements.dailyStatsPanel);
}

double Money() {
    return SaveData::Instance().GameCurrency;
}

// The run's singletons back at their defaults, as at the start of a process.
void ResetRunState() {
    engine::StoredSettings::ResetShared();
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    LogEvents::ResetForTests();
}

void InstallEngine() {
    engine::PointerDispatch::Install();
    engine::AdViews::Install();
    engine::AdScreen::Install();
}

// A fault ends the run: thrown from the frame step or a failed task, caught by Run.
struct Fault {
    std::string text;
};

class Session {
public:
    Session(const Options& options, Hooks& hooks, std::ostream& out)
        : options_(options),
          hooks_(hooks),
          out_(out),
          choices_(options.seed),
          player_([this] { StepFrame(); }, log_) {}

    int Play();

private:
    // [SECTION] The engine and its frames
    bool StartEngine(std::string& error);
    void StopEngine();
    void StepFrame();
    /// A failed task ends the run with the player's failure.
    void Expect(bool ok);
    /// A task tried again (at most three times, a moment apart) when it fails, as a player
    /// tries again when a customer walks through the aim or an ad takes a tap.
    bool Retry(const std::function<bool()>& task);
    void Where(std::string step) { where_ = std::move(step); }
    bool Choose() { return (choices_() & 1u) != 0; }

    // [SECTION] The first run
    void StartGame();
    void FirstRun();
    void NameTheStore(bool typeName);
    void TutorialChain();

    // [SECTION] Days
    void BeginDay();
    void PlayDay();
    struct Purchases {
        std::optional<int> licence, section;
        /// A furniture piece's item.
        std::optional<int> furniture;
        std::vector<int> orders;
        bool Empty() const { return !licence && !section && !furniture && orders.empty(); }
    };
    /// What to buy now, read off the store: the next licence or section when affordable, a piece
    /// of furniture the unlocked products need, a pack of each product that runs low.
    Purchases PlanPurchases() const;
    /// The furniture piece the store needs next, or null: one at a time, while a spot is free.
    static const QV_ItemData* NeededFurniture();
    /// A lying furniture carton that has a spot to go to, or null.
    static QV_DeliveryBox* FurnitureCartonToPlace();
    /// Each furniture carton that came is carried, unpacked and placed.
    void Furnish();
    /// After a failed pick-up of `carton`: the carton lying in front of it that takes the aim,
    /// carried; false (keeping the failure) when there is none.
    bool CarryTheCartonInFront(const engine::Ref<QV_DeliveryBox>& carton);
    /// The carried carton put away: a piece of furniture placed, products stocked on the blocks
    /// that take them, an empty carton binned, the rest thrown down by the deliveries.
    void PutAwayCarriedCarton();
    /// A lying carton to bin (empty) or to stock (a block takes its products), or null.
    QV_DeliveryBox* NextCartonToHandle();
    bool HasChores();
    /// Each product on the shelves priced once, at a point of the price slider.
    void PriceProducts();
    void Restock();
    /// A carried carton that is not empty goes down by the delivery spot.
    void ThrowDownByTheDeliveries();
    void Shop();
    /// Whether the garbage service is due (the chain asks for it, or empty cartons pile up)
    /// and the store's level and energy allow it.
    bool GarbageDue() const;
    /// The money a services card's terms show ("+ $ 10"), in cents; 0 when they show none.
    static std::int64_t CardAmount(std::string_view card);
    /// The services tab: the garbage service when due; once a day the free money and free
    /// energy offers and a cashier's hire (through its video or for money), each taken or left
    /// by the seed.
    void Services(bool daily);
    /// Opens the computer's screen unless it shows (leaving the counter first).
    void AtTheComputer();
    void OpenStore();
    void ServeUntilTheReport();
    /// Whether a round of chores fits in what is left of the day: the report comes when the
    /// day's time is over and its last customer has gone, whatever the player is doing.
    static bool DayLeftForChores();
    void EndDay();
    void CheckSaveLoadsAgain();

    const Options& options_;
    Hooks& hooks_;
    std::ostream& out_;
    std::mt19937 choices_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
    std::shared_ptr<engine::ManualWallClock> clock_;
    std::optional<engine::ScopedContext> context_;
    Player player_;
    Watch watch_;
    std::string where_ = "start";
    std::int64_t frame_ = 0;
    DayLine day_;
    // Products the bot has priced.
    std::vector<int> priced_;
    // Gift cartons whose offer the bot has taken or left.
    std::vector<engine::Ref<QV_DeliveryBox>> takenGifts_, declinedGifts_;
    int daysEnded_ = 0;
    int offersTotal_ = 0;
};

// [SECTION] The engine and its frames

bool Session::StartEngine(std::string& error) {
    engine::Random::InitState(options_.seed);
    engine::Screen::Reset();
    std::vector<std::string> errors;
    if (!content::LoadStartupAssets(errors)) {
        error = errors.empty() ? "the start-up assets did not load" : errors.front();
        return false;
    }
    context_.emplace();
    InstallEngine();
    engine::Services::SetSeed(options_.seed);
    content::RegisterContent();
    return true;
}

void Session::StopEngine() {
    context_.reset();
    ResetRunState();
    Catalogue::ResetForTests();
}

void Session::StepFrame() {
    engine::FrameLoop::Step(Player::kStep);
    // The wall clock follows the stepped clock, so waits on it pass as in play.
    clock_->Advance(Player::kStep);
    ++frame_;
    if (hooks_.onFrame) hooks_.onFrame(frame_);
    if (!errors_.empty())
        throw Fault{fmt::format("{}: an error in the game's log: {}", where_, errors_.front())};
    if (std::optional<std::string> stuck = watch_.Check(engine::Time::GameTime()))
        throw Fault{fmt::format("{}: {}", where_, *stuck)};
}

void Session::Expect(bool ok) {
    if (ok) return;
    std::string failure = player_.Failure();
    player_.ClearFailure();
    throw Fault{failure.empty() ? where_ + ": a step failed" : failure};
}

bool Session::Retry(const std::function<bool()>& task) {
    for (int attempt = 1;; ++attempt) {
        if (task()) return true;
        if (attempt == 3) return false;
        player_.ClearFailure();
        if (!player_.WaitOutAd(where_)) return false;
        player_.StepSeconds(2);
    }
}

int Session::Play() {
    clock_ = std::make_shared<engine::ManualWallClock>(
        *engine::DateTime::FromCalendar(2027, 1, 1, 9, 0, 0, 0, 60));
    engine::SetWallClock(clock_);
    engine::Debug::SetQuiet(!options_.echoLog);
    engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
        log_.emplace_back(line);
        // A line of the bot's own input that failed ("<step>:<line number>: ...") is the
        // player's failure, reported by the step itself.
        const std::string own = where_ + ":";
        const bool ownInput = line.rfind(own, 0) == 0 && line.size() > own.size() &&
                              std::isdigit(static_cast<unsigned char>(line[own.size()]));
        if (level == engine::LogLevel::Error && !ownInput) errors_.emplace_back(line);
    });
    int exitCode = 1;
    try {
        std::string error;
        if (!StartEngine(error)) throw Fault{"start: " + error};
        StartGame();
        FirstRun();
        BeginDay();
        TutorialChain();
        ServeUntilTheReport();
        EndDay();
        while (daysEnded_ < options_.days) {
            BeginDay();
            PlayDay();
            EndDay();
        }
        CheckSaveLoadsAgain();
        out_ << fmt::format(
                    "{{\"summary\":{{\"days\":{},\"seed\":{},\"money\":{},\"storeLevel\":{},"
                    "\"objectiveIndex\":{},\"offersTaken\":{},\"frames\":{}}}}}",
                    daysEnded_, options_.seed, Amount(ToCents(Money())), SaveData::Instance().StoreLevel,
                    SaveData::Instance().gameValues.objectiveIndex, offersTotal_, frame_)
             << '\n';
        exitCode = 0;
    } catch (const Fault& fault) {
        nlohmann::ordered_json line;
        line["failed"] = fault.text;
        line["day"] = daysEnded_ + 1;
        line["frame"] = frame_;
        out_ << line.dump() << '\n';
    }
    out_.flush();
    StopEngine();
    engine::Debug::SetSink({});
    engine::Debug::SetQuiet(false);
    engine::SetWallClock(nullptr);
    return exitCode;
}

// [SECTION] The first run

void Session::StartGame() {
    Where("splash");
    if (!engine::SceneManager::LoadSceneNow(content::kStartupScene))
        throw Fault{"splash: the start-up scene did not load"};
    Expect(player_.Await(
        "splash", "the store did not load", [] { return Store() && QV_Shop::Instance(); }, 12));
    watch_.Start(engine::Time::GameTime());
}

void Session::FirstRun() {
    Where("language");
    Expect(player_.Tap("language", "ContinueBtn", "LanguagePanel", 3));
    // The name: typed and saved through the rewarded ad, or the panel closed (by the seed).
    NameTheStore(Choose());
    Where("profile");
    Expect(player_.Tap("profile", "StartBtn", "NameIntroPanel", 3));
    for (int i = 0; i < 3; ++i) {
        const std::string panel = "TutorialPanel_" + std::to_string(i + 1);
        Where("tutorial panel " + std::to_string(i + 1));
        Expect(player_.Tap(where_, "OkBtn", panel, 3));
    }
    Expect(player_.Await(
        "tutorial", "the objective bar did not show", [] { return Up(Store()->uiElements.objectiveBar); },
        3));
}

void Session::NameTheStore(bool typeName) {
    Where("name the store");
    const ShopUI& ui = QV_Shop::Instance()->uiElements;
    if (!typeName) {
        Expect(player_.Tap(where_, "CloseBtn", "NamePanel"));
        return;
    }
    Expect(player_.TypeInto(where_, "NameInput", fmt::format("Bot Store {}", options_.seed % 1000)));
    for (int attempt = 0; attempt < 30 && Up(ui.namePanel); ++attempt) {
        Expect(player_.Tap(where_, "SaveBtn", "NamePanel"));
        if (player_.StepUntil([] { return engine::Services::SimulatedAds().Shown().has_value(); }, 1)) {
            Expect(player_.Await(
                where_, "the rewarded ad did not close",
                [] { return !engine::Services::SimulatedAds().Shown().has_value(); }, 30));
            player_.StepSeconds(1);  // the reward and its grant
        } else {
            player_.StepSeconds(2);
        }
    }
    if (Up(ui.namePanel)) Expect(player_.Tap(where_, "CloseBtn", "NamePanel"));
    Expect(player_.Await(
        where_, "the name panel did not close", [&] { return !Up(ui.namePanel); }, 1));
    if (SaveData::Instance().gameValues.storeName != "THE BREVANT") ++day_.offersTaken;
}

void Session::TutorialChain() {
    const auto at = [](ObjectiveType type) { return [type] { return Player::AtObjective(type); }; };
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
    Expect(Retry([&] { return player_.CarryCarton(where_, *lyingCarton(kCereal)); }));
    Where("stock the shelf");
    Expect(player_.StockCarriedCarton(where_));
    Expect(player_.Await(where_, "the objective did not move on", at(ObjectiveType::TrashBox), 2));
    Where("bin the empty box");
    Expect(Retry([&] { return player_.BinCarriedCarton(where_); }));
    Expect(player_.Await(where_, "the objective did not move on", at(ObjectiveType::SetPrice), 2));
    Where("set a price");
    if (!Player::StockedBlock()) throw Fault{"set a price: no stocked block"};
    Expect(Retry([&] { return player_.SetPriceOn(where_, *Player::StockedBlock()); }));
    Expect(player_.Await(where_, "the objective did not move on", at(ObjectiveType::PlaceOrder), 2));
    Where("use the computer");
    Expect(Retry([&] { return player_.OpenComputer(where_); }));
    Where("buy licence 0");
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
    Expect(
        player_.Await("serve customers", "the objective did not move on", at(ObjectiveType::AddToCart), 2));
    Expect(player_.LeaveCounter("serve customers"));
    Where("order stock");
    Expect(Retry([&] { return player_.OpenComputer(where_); }));
    Expect(player_.OrderPack(where_, kPotatoes));
    Where("wait for the order");
    Expect(player_.Await(
        where_, "no carton of the order lies in the store", [&] { return lyingCarton(kPotatoes) != nullptr; },
        30));
    Expect(player_.Await(where_, "the objective did not move on", at(ObjectiveType::PickItemBox), 15));
    Where("stock the order");
    Expect(Retry([&] { return player_.CarryCarton(where_, *lyingCarton(kPotatoes)); }));
    Expect(player_.StockCarriedCarton(where_));
    Expect(Retry([&] { return player_.BinCarriedCarton(where_); }));
    Where("back to the counter");
    Expect(Retry([&] { return player_.StepBehindCounter(where_); }));
}

// [SECTION] Days

void Session::BeginDay() {
    const SaveData& save = SaveData::Instance();
    day_ = DayLine{};
    day_.day = save.gameValues.currentDay;
    day_.moneyStart = ToCents(save.GameCurrency);
    watch_.DayStarted();
}

void Session::PlayDay() {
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
    for (int round = 0; round < 20; ++round) {
        // Empty cartons go in the bin; a carton of products to a block that takes them.
        QV_DeliveryBox* next = NextCartonToHandle();
        if (!next) return;
        Where(fmt::format("day {}: restock carton {} (product {} at {:.1f}, {:.1f}, {:.1f})", day_.day,
                          round + 1, next->itemID, next->GetTransform().Position().x,
                          next->GetTransform().Position().y, next->GetTransform().Position().z));
        if (store.GameState() == GameStates::CheckOut) Expect(player_.LeaveCounter(where_));
        const engine::Ref<QV_DeliveryBox> carton(next);
        if (next->giftBox == GiftBox::Yes) {
            // No ad to watch (none filled) or the gift's time ran out: it is left.
            if (!player_.CarryCarton(where_, *next)) {
                player_.ClearFailure();
                if (carton) declinedGifts_.push_back(carton);
                if (!Player::CarriedCarton()) continue;
            } else {
                ++day_.offersTaken;
            }
        } else if (!Retry([&] { return carton && player_.CarryCarton(where_, *carton); }) &&
                   !CarryTheCartonInFront(carton)) {
            Expect(false);
        }
        PutAwayCarriedCarton();
    }
}

bool Session::CarryTheCartonInFront(const engine::Ref<QV_DeliveryBox>& carton) {
    QV_Gameplay& store = *Store();
    const std::string failure = player_.Failure();
    player_.ClearFailure();
    if (carton) player_.TurnTo(where_, Player::AimPoint(carton->GetGameObject()));
    player_.StepFrames(1);
    const engine::Ref<QV_DeliveryBox> inFront = store.deliveryBox;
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
    const QV_DeliveryBox* held = Player::CarriedCarton();
    if (held && held->ItemList().empty())
        Expect(Retry([&] { return player_.BinCarriedCarton(where_); }));
    else if (held)
        ThrowDownByTheDeliveries();
}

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
        if (!row || !row->licenseData || row->licenseData->isPurchased) continue;
        if (row->licenseData->requiredLvl <= save.StoreLevel &&
            row->licenseData->licensePrice <= Money() * kInvestShare) {
            licence = static_cast<int>(i);
            spent += row->licenseData->licensePrice;
        }
        break;
    }
    for (std::size_t i = 0; i < shop->sectionList.size(); ++i) {
        const QV_SectionSlot* row = shop->sectionList[i].Get();
        if (!row || !row->sectionData || row->sectionData->isPurchased) continue;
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
    double budget = Money() - kOrderReserve - spent;
    for (const QV_ItemData* product : Catalogue::Instance().Products()) {
        if (static_cast<int>(orders.size()) >= kOrdersPerDay) break;
        if (!product->isUnlocked) continue;
        const int kind = static_cast<int>(product->shelfType);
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
                        emptyBlock = true;
                    }
                }
        for (QV_DeliveryBox* box : Player::LyingCartons())
            if (box->itemID == product->itemID) units += static_cast<int>(box->ItemList().size());
        for (const Delivery& line : store.deliveryData)
            if (line.itemData == product) units += product->packCount * line.itemPacks;
        const double price = static_cast<double>(product->unitPrice) * product->packCount;
        if (units >= product->packCount || !(emptyBlock || room > 0) || price > budget) continue;
        orders.push_back(product->itemID);
        budget -= price;
    }
    return plan;
}

const QV_ItemData* Session::NeededFurniture() {
    const QV_Gameplay& store = *Store();
    // One piece at a time: none while one is on its way, lying or carried.
    for (const Delivery& line : store.deliveryData)
        if (line.isFurniture) return nullptr;
    for (const QV_DeliveryBox* box : engine::FindObjectsOfType<QV_DeliveryBox>())
        if (box->IsFurnitureBox()) return nullptr;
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
                if (kind >= kKinds) continue;
                ++blocks[kind];
                if (block->ItemID() == 0)
                    ++empty[kind];
                else
                    kept.push_back(block->ItemID());
            }
    for (const QV_ItemData* product : Catalogue::Instance().Products()) {
        const auto kind = static_cast<std::size_t>(product->shelfType);
        if (product->isUnlocked && kind < kKinds &&
            std::find(kept.begin(), kept.end(), product->itemID) == kept.end())
            ++homeless[kind];
    }
    // A kind the store has no block of at all (a fridge, a freezer) first, then any kind short of
    // blocks; the chain's furniture order, when nothing is short, takes the cheapest piece.
    const std::vector<QV_ItemData*>& pieces = Catalogue::Instance().Furniture();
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
    if (!Player::AtObjective(ObjectiveType::OrderFurniture) || pieces.empty()) return nullptr;
    return *std::min_element(pieces.begin(), pieces.end(), [](const QV_ItemData* a, const QV_ItemData* b) {
        return a->unitPrice < b->unitPrice;
    });
}

QV_DeliveryBox* Session::FurnitureCartonToPlace() {
    if (!Player::HasFurnitureSpot()) return nullptr;
    for (QV_DeliveryBox* box : Player::LyingCartons())
        if (box->IsFurnitureBox() && box->giftBox != GiftBox::Yes) return box;
    return nullptr;
}

void Session::Furnish() {
    QV_Gameplay& store = *Store();
    for (int round = 0; round < kFurnishRounds; ++round) {
        QV_DeliveryBox* box = FurnitureCartonToPlace();
        if (!box) return;
        Where(fmt::format("day {}: place furniture {}", day_.day, box->itemID));
        if (store.GameState() == GameStates::CheckOut) Expect(player_.LeaveCounter(where_));
        const engine::Ref<QV_DeliveryBox> carton(box);
        if (!Retry([&] { return carton && player_.CarryCarton(where_, *carton); })) {
            // Another carton in front of it takes the aim: that one is put away first. With none
            // the piece waits for the next round of chores.
            if (!CarryTheCartonInFront(carton)) {
                player_.ClearFailure();
                return;
            }
        }
        PutAwayCarriedCarton();
    }
}

QV_DeliveryBox* Session::NextCartonToHandle() {
    for (auto* list : {&takenGifts_, &declinedGifts_})
        std::erase_if(*list, [](const engine::Ref<QV_DeliveryBox>& box) { return !box; });
    for (QV_DeliveryBox* box : Player::LyingCartons()) {
        if (Catalogue::IsFurnitureID(box->itemID)) continue;
        if (box->giftBox == GiftBox::Yes) {
            // A gift's offer is taken or left by the seed, once.
            const auto in = [box](const std::vector<engine::Ref<QV_DeliveryBox>>& list) {
                return std::any_of(list.begin(), list.end(),
                                   [box](const auto& seen) { return seen.Get() == box; });
            };
            if (!in(takenGifts_) && !in(declinedGifts_))
                (Choose() ? takenGifts_ : declinedGifts_).emplace_back(box);
            if (in(declinedGifts_)) continue;
        }
        if (box->ItemList().empty() || Player::FreeBlockFor(static_cast<int>(box->shelfType), box->itemID))
            return box;
    }
    return nullptr;
}

bool Session::HasChores() {
    if (FurnitureCartonToPlace() || NextCartonToHandle() || !PlanPurchases().Empty()) return true;
    if (SaveData::Instance().GameEnergy < kPricingEnergy) return false;
    for (const engine::Ref<QV_ItemsContainer>& piece : Store()->itemsContainers)
        if (piece)
            for (const engine::Ref<QV_ShelfBlock>& block : piece->blocksList)
                if (block && block->HasItems() &&
                    std::find(priced_.begin(), priced_.end(), block->ItemID()) == priced_.end())
                    return true;
    return false;
}

void Session::PriceProducts() {
    QV_Gameplay& store = *Store();
    for (const engine::Ref<QV_ItemsContainer>& piece : store.itemsContainers) {
        if (!piece) continue;
        for (const engine::Ref<QV_ShelfBlock>& block : piece->blocksList) {
            if (!block || !block->HasItems()) continue;
            const int itemID = block->ItemID();
            if (std::find(priced_.begin(), priced_.end(), itemID) != priced_.end()) continue;
            // Raising a price costs energy; without enough the price stays.
            if (SaveData::Instance().GameEnergy < kPricingEnergy) return;
            Where(fmt::format("day {}: price product {}", day_.day, itemID));
            if (store.GameState() == GameStates::CheckOut) Expect(player_.LeaveCounter(where_));
            Expect(Retry([&] { return player_.SetPriceOn(where_, *block, kPriceOnSlider); }));
            priced_.push_back(itemID);
        }
    }
}

void Session::ThrowDownByTheDeliveries() {
    // Where the deliveries lie, out of the ways to the shelves and the counter.
    const glm::vec3 point =
        Store()->deliveryPoint ? Store()->deliveryPoint->Position() : glm::vec3(-1.5f, 0, 2.5f);
    const glm::vec2 spot{point.x + 1.0f, point.z + 1.0f};
    if (!player_.Walk(where_, player_.RouteTo(spot))) player_.ClearFailure();
    Expect(player_.TurnTo(where_, {point.x, 0.2f, point.z}));
    Expect(player_.ThrowCarriedCarton(where_));
}

void Session::Shop() {
    QV_Gameplay& store = *Store();
    const Purchases plan = PlanPurchases();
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

void Session::AtTheComputer() {
    if (Player::ComputerShown()) return;
    if (Store()->GameState() == GameStates::CheckOut) Expect(player_.LeaveCounter(where_));
    Expect(Retry([&] { return player_.OpenComputer(where_); }));
}

std::int64_t Session::CardAmount(std::string_view card) {
    const engine::GameObject* object = Player::Object(card);
    const engine::Transform* terms = object ? object->GetTransform().Find("Terms") : nullptr;
    const engine::Text* text = terms ? terms->GetGameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) return 0;
    const std::string shown(text->text);
    const std::size_t dollar = shown.find('$');
    const std::size_t digits =
        dollar == std::string::npos ? dollar : shown.find_first_not_of(' ', dollar + 1);
    return digits == std::string::npos ? 0 : Player::Cents(shown.substr(digits));
}

bool Session::GarbageDue() const {
    const SaveData& save = SaveData::Instance();
    if (save.StoreLevel < kGarbageLevel || save.GameEnergy < kGarbageEnergy) return false;
    if (Player::AtObjective(ObjectiveType::GarbageService)) return true;
    int empty = 0;
    for (const QV_DeliveryBox* box : Player::LyingCartons())
        if (!box->IsFurnitureBox() && box->ItemList().empty()) ++empty;
    return empty >= kGarbagePile;
}

void Session::Services(bool daily) {
    SaveData& save = SaveData::Instance();
    if (GarbageDue()) {
        Where(fmt::format("day {}: the garbage service", day_.day));
        AtTheComputer();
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
            for (int attempt = 0; attempt < kVideoAttempts; ++attempt) {
                if (attempt > 0) player_.StepSeconds(kVideoWait);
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
            std::int64_t grant = 0;
            const auto granted = [&](std::int64_t before) {
                grant = CardAmount("FreeCurrency");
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
            const int before = save.GameEnergy;
            if (video("FreeEnergy", [&](std::int64_t) { return save.GameEnergy > before; }))
                ++day_.offersTaken;
        }
        // A cashier through the video, or for money when the investment share allows it.
        const bool byVideo = Choose();
        const auto hired = [&] { return save.gameValues.cashierHired; };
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
    if (Player::ComputerShown()) Expect(player_.Tap(where_, "CloseBtn", "Header"));
}

void Session::OpenStore() {
    const QV_StoreBadge* badge = Store()->storeBadge.Get();
    if (badge && badge->IsStorOpen()) return;
    Where(fmt::format("day {}: open the store", day_.day));
    Expect(Retry([&] {
        return player_.TapSign(where_) &&
               player_.Await(
                   where_, "the sign did not turn",
                   [] { return Store()->storeBadge && Store()->storeBadge->IsStorOpen(); }, 2);
    }));
}

bool Session::DayLeftForChores() {
    const QV_DailyStats* day = QV_DailyStats::Instance();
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
    while (!ReportShown()) {
        if (engine::Time::GameTime() > limit) throw Fault{where_ + ": no report"};
        // A hired cashier serves (and finishes the customer it has when the hire ends); without
        // one the player goes behind the counter.
        const bool cashier = store.CashierAtCounter();
        if (!cashier && store.GameState() != GameStates::CheckOut &&
            (!store.daySessionEnded || !store.checkingCustomer.empty())) {
            Where(fmt::format("day {}: go to the counter", day_.day));
            // The day's report may come up on the way (the last customer gone).
            if (!Retry([&] { return player_.StepBehindCounter(where_); })) {
                if (!ReportShown()) Expect(false);
                player_.ClearFailure();
            }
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
    day_.tax = ToCents(stats.taxDeduction);
    // The refund is a rewarded offer: taken or left by the seed.
    if (Choose() && stats.taxDeduction > 0) {
        Expect(player_.Tap(where_, "FreeTaxBtn"));
        if (player_.StepUntil([] { return engine::Services::SimulatedAds().Shown().has_value(); }, 2)) {
            Expect(player_.Await(
                where_, "the rewarded ad did not close",
                [] { return !engine::Services::SimulatedAds().Shown().has_value(); }, 30));
            player_.StepSeconds(1);
        }
        if (stats.taxDeduction == 0) ++day_.offersTaken;
    }
    Expect(player_.WaitOutAd(where_));
    const SaveData& save = SaveData::Instance();
    day_.taxRefund = day_.tax - ToCents(stats.taxDeduction);
    day_.customers = stats.totalCustomers;
    day_.served = stats.servedCustomers;
    day_.productsNotFound = stats.productsNotFound;
    day_.income = ToCents(stats.totalIncome);
    day_.supplyCost = ToCents(stats.supplyCost);
    day_.profit = ToCents(stats.totalProfit);
    day_.moneyEnd = ToCents(save.GameCurrency);
    day_.storeLevel = save.StoreLevel;
    day_.objectiveIndex = save.gameValues.objectiveIndex;
    day_.deliveries = watch_.DeliveriesToday();
    if (!day_.Balances())
        throw Fault{
            fmt::format("{}: the money does not balance: {} + payments {} + rewards {} - costs {} - hires {} "
                        "- tax {} + refund {} = {}, but {} is held",
                        where_, Amount(day_.moneyStart), Amount(day_.income), Amount(day_.rewarded),
                        Amount(day_.supplyCost), Amount(day_.hires), Amount(day_.tax), Amount(day_.taxRefund),
                        Amount(day_.ExpectedEnd()), Amount(day_.moneyEnd))};
    Expect(player_.Tap(where_, "NextDayBtn"));
    Expect(player_.Await(
        where_, "the report did not close", [] { return !ReportShown(); }, 2));
    offersTotal_ += day_.offersTaken;
    ++daysEnded_;
    out_ << ToJson(day_) << '\n';
    out_.flush();
}

void Session::CheckSaveLoadsAgain() {
    Where("restart");
    const SaveData before = SaveData::Instance();
    StopEngine();
    std::string error;
    if (!StartEngine(error)) throw Fault{"restart: " + error};
    watch_ = Watch{};
    StartGame();
    player_.StepSeconds(2);
    const SaveData& after = SaveData::Instance();
    if (ToCents(after.GameCurrency) != ToCents(before.GameCurrency) ||
        after.gameValues.currentDay != before.gameValues.currentDay)
        throw Fault{fmt::format("restart: the save loaded day {} with {}, but day {} with {} was saved",
                                after.gameValues.currentDay, Amount(ToCents(after.GameCurrency)),
                                before.gameValues.currentDay, Amount(ToCents(before.GameCurrency)))};
}

}  // namespace

int Run(const Options& options, Hooks& hooks) {
    std::ostream& out = hooks.out ? *hooks.out : std::cout;
    // The data folder: the one given, else a new temporary one for this run alone.
    std::string dataDir = options.dataDir;
    bool temporary = false;
    if (dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "brevant-bot-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            out << "{\"failed\":\"start: cannot make a temporary data folder\",\"day\":1,\"frame\":0}\n";
            return 1;
        }
        dataDir = pattern;
        temporary = true;
    }
    const char* previous = std::getenv("BREVANT_DATA_DIR");
    const std::optional<std::string> previousDir =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("BREVANT_DATA_DIR", dataDir.c_str(), 1);
    int exitCode = 1;
    {
        Session session(options, hooks, out);
        exitCode = session.Play();
    }
    if (previousDir)
        setenv("BREVANT_DATA_DIR", previousDir->c_str(), 1);
    else
        unsetenv("BREVANT_DATA_DIR");
    if (temporary) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    return exitCode;
}

}  // namespace bot
