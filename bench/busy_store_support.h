#pragma once
// The busy store the frame benchmarks share, headless and in the window: a late-game save with
// every floor section and licence bought, eighteen furniture pieces across the floor and the
// sections with every block full, 60 sealed cartons stacked in two corners and the cashier
// hired; then the day running with eight customers about.
//
// Everything is reached through the game's own paths: the save record is what a player's store
// holds at that point, the scene restores it as at any start, customers come through the
// controller's spawn (which lets at most four in at once, the others walk past), shop, queue
// and are served by the cashier's own routine, then walk out and go. Only the pace of arrivals
// is the benchmark's: the controller's repeating spawn is stopped and a new customer is sent
// whenever fewer than eight are about, so every measured frame sees the same crowd.

#include "platform/app/application.h"
#include "platform/app/date_time.h"
#include "platform/app/random.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/customers/customer.h"
#include "store/daycycle/daily_stats.h"
#include "store/player/third_person_camera.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

struct BusyPiece {
    ShelfType type;
    glm::vec3 position;
    float yaw;
};

/// Where the pieces stand: two rows facing each other across the main floor, one facing the
/// sections, and one piece in each of the five sections at the back (x from -7 to 7 in steps of
/// 2.8, z from 13.8). A piece's customers stand in front of it, on its local +z side.
inline const std::vector<BusyPiece>& BusyPieces() {
    static const std::vector<BusyPiece> pieces = {
        {ShelfType::Shelf_Large, {-5.0f, 0, 7.5f}, 180},
        {ShelfType::Fridge, {-2.2f, 0, 7.5f}, 180},
        {ShelfType::Shelf_Small, {0.4f, 0, 7.5f}, 180},
        {ShelfType::Shelf_Large, {-5.0f, 0, 10.0f}, 0},
        {ShelfType::Fridge, {-2.2f, 0, 10.0f}, 0},
        {ShelfType::Vegetable_Rack, {0.4f, 0, 10.0f}, 0},
        {ShelfType::DoubleFreezer, {3.2f, 0, 10.0f}, 0},
        {ShelfType::Shelf_Small, {5.6f, 0, 10.0f}, 0},
        {ShelfType::Vegetable_Rack, {-5.0f, 0, 12.6f}, 180},
        {ShelfType::Shelf_Large, {-2.2f, 0, 12.6f}, 180},
        {ShelfType::DoubleFreezer, {0.6f, 0, 12.6f}, 180},
        {ShelfType::Fridge, {3.4f, 0, 12.6f}, 180},
        {ShelfType::Shelf_Small, {5.8f, 0, 12.6f}, 180},
        {ShelfType::Shelf_Large, {-5.6f, 0, 16.8f}, 180},
        {ShelfType::Fridge, {-2.8f, 0, 16.8f}, 180},
        {ShelfType::DoubleFreezer, {0, 0, 16.8f}, 180},
        {ShelfType::Shelf_Small, {2.8f, 0, 16.8f}, 180},
        {ShelfType::Vegetable_Rack, {5.6f, 0, 16.8f}, 180},
    };
    return pieces;
}

/// The floor spots the cartons are stacked on: in front of the computer corner and between
/// the queue and the right wall, clear of every walk.
inline std::vector<glm::vec2> BusyCartonSpots() {
    std::vector<glm::vec2> spots;
    for (const float z : {3.3f, 4.3f, 5.3f})
        for (const float x : {-6.3f, -5.5f, -4.7f, -3.9f}) spots.push_back({x, z});
    for (const float z : {7.2f, 8.3f})
        for (const float x : {4.0f, 4.75f, 5.5f, 6.25f}) spots.push_back({x, z});
    return spots;
}

constexpr int kBusyCartons = 60;
constexpr int kBusyCustomers = 8;
constexpr int kBusyStoreLevel = 15;
/// More than any block lays out: the store restores each block full.
constexpr int kBusyFull = 99;
/// Long enough that the day runs through every measurement (the store's own day is 5); the
/// clock's minute step is 15 / length, so a length that divides 15.
constexpr int kBusyDayMinutes = 15;
constexpr unsigned kBusySeed = 2027;

/// The products sold from each kind of piece, in catalogue order.
inline std::map<ShelfType, std::vector<const QV_ItemData*>> ProductsByShelf() {
    std::map<ShelfType, std::vector<const QV_ItemData*>> products;
    for (const QV_ItemData* product : Catalogue::Instance().Products())
        products[product->shelfType].push_back(product);
    return products;
}

/// The outer height of a carton template, read from its collider.
inline float CartonHeight(const std::string& cartonTemplate) {
    float height = 0.4f;
    engine::InspectTemplate(cartonTemplate, [&height](engine::GameObject& root) {
        if (const engine::BoxCollider* collider = root.GetComponent<engine::BoxCollider>())
            height = collider->size.Get().y;
    });
    return height;
}

/// Fills the save record (at its new-game values, the content registered) with the busy store.
inline void PrepareBusySave() {
    engine::Random::InitState(kBusySeed);
    SaveData& save = SaveData::Instance();
    const Catalogue& catalogue = Catalogue::Instance();
    save.StoreLevel = kBusyStoreLevel;
    save.gameValues.storeProgress = 40.0f * (kBusyStoreLevel - 1) * kBusyStoreLevel;
    // The first run, the tutorial and this version's news are behind the player.
    save.LanguageTutorial = true;
    save.ProfileCreated = true;
    save.gameValues.currentVersion = engine::Application::Version();
    save.gameValues.tutorialCount = 10;
    // Past the last objective: the chain is done.
    save.gameValues.objectiveIndex = 20;
    save.GameCurrency = 5000;
    save.storeData.licensePurchased.assign(catalogue.Licenses().size(), true);
    save.storeData.sectionPurchased.assign(catalogue.Sections().size(), true);
    save.gameValues.cashierHired = true;
    save.gameValues.cashierTimer = engine::ToRoundTripString(engine::DateTime::Now().AddSeconds(1500));

    std::map<ShelfType, std::vector<const QV_ItemData*>> products = ProductsByShelf();
    std::map<ShelfType, std::size_t> nextProduct;
    save.containerData.clear();
    for (const BusyPiece& piece : BusyPieces()) {
        ItemContainerData record;
        record.containerID = static_cast<int>(save.containerData.size()) + 1;
        record.containerType = static_cast<int>(piece.type);
        record._Position = piece.position;
        record._Rotation = {0, piece.yaw, 0};
        const std::vector<const QV_ItemData*>& sold = products[piece.type];
        // As many slots as the largest piece has blocks; the restore fills those the piece has.
        for (int block = 0; block < 4 && !sold.empty(); ++block) {
            const QV_ItemData* product = sold[nextProduct[piece.type]++ % sold.size()];
            record.slotsList.push_back(ContainerSlot{kBusyFull, product->itemID});
        }
        save.containerData.push_back(record);
    }

    // Stacks of one carton kind each, as deliveries stack them.
    const std::vector<glm::vec2> spots = BusyCartonSpots();
    const std::vector<QV_ItemData*>& all = catalogue.Products();
    std::vector<float> stackTop(spots.size(), 0.01f);
    std::map<std::string, float> heights;
    save.deliverBoxData.clear();
    for (int i = 0; i < kBusyCartons && !all.empty(); ++i) {
        const std::size_t spot = static_cast<std::size_t>(i) % spots.size();
        const QV_ItemData& product = *all[spot % all.size()];
        if (!heights.count(product.boxPrefab)) heights[product.boxPrefab] = CartonHeight(product.boxPrefab);
        DeliverBoxData box;
        box.boxID = i + 1;
        box.itemID = product.itemID;
        box.itemsCount = product.packCount;
        box._Position = {spots[spot].x, stackTop[spot], spots[spot].y};
        stackTop[spot] += heights[product.boxPrefab] + 0.002f;
        save.deliverBoxData.push_back(box);
    }
}

/// The busy store once its scene is loaded: the day's length set before its first frame, then
/// the crowd kept at eight.
class BusyStore {
public:
    /// Call after the scene is loaded and before its first frame.
    bool Begin() {
        gameplay_ = QV_Gameplay::Instance();
        if (!gameplay_) return false;
        if (QV_DailyStats* day = QV_DailyStats::Instance()) day->daySessionTimeLimit = kBusyDayMinutes;
        return true;
    }

    /// Call after the first frames: the controller's own arrivals stopped, the store open.
    void Open() {
        gameplay_->CancelInvoke(&QV_Gameplay::SpawnCustomer);
        gameplay_->storeOpen = true;
        // The player by the entrance, looking down the store over the floor.
        gameplay_->myPlayer->SetPosition({1.8f, 0, 1.5f});
        gameplay_->_ThirdPersonCamera->LookAlong({-0.35f, -0.3f, 1});
    }

    bool Ready() const {
        const QV_DailyStats* day = QV_DailyStats::Instance();
        return gameplay_ && gameplay_->ContainerHasItems() && day && day->SessionStarted() &&
               SaveData::Instance().gameValues.cashierHired;
    }

    /// True when a customer has gone since the last look.
    bool NeedsCustomer() const {
        if (static_cast<int>(customers_.size()) < kBusyCustomers) return true;
        return std::any_of(customers_.begin(), customers_.end(),
                           [](const engine::Ref<QV_Customer>& c) { return !c; });
    }

    /// Sends customers until eight are about; `spaced` sends at most one (the crowd's warm-up).
    void SendCustomers(bool spaced = false) {
        std::erase_if(customers_, [](const engine::Ref<QV_Customer>& c) { return !c; });
        while (static_cast<int>(customers_.size()) < kBusyCustomers) {
            const std::size_t before = engine::FindObjectsOfType<QV_Customer>().size();
            gameplay_->SpawnCustomer();
            const std::vector<QV_Customer*> after = engine::FindObjectsOfType<QV_Customer>();
            if (after.size() <= before) return;
            customers_.emplace_back(after.back());
            ++sent_;
            if (spaced) return;
        }
    }

    /// Lets the crowd in one at a time a second apart, then runs a minute of the busy day.
    template <typename Step>
    void WarmUp(Step step) {
        for (int c = 0; c < kBusyCustomers; ++c) {
            SendCustomers(true);
            for (int f = 0; f < 60; ++f) step();
        }
        for (int f = 0; f < 60 * 60; ++f) {
            step();
            if (NeedsCustomer()) SendCustomers();
        }
        sent_ = 0;
        salesAtStart_ = Sales();
        for (QV_DeliveryBox* box : engine::FindObjectsOfType<QV_DeliveryBox>())
            if (box->_Rigidbody) cartons_.emplace_back(box->_Rigidbody);
    }

    /// What the crowd is doing now, summed over the measured frames.
    void Sample() {
        for (const engine::Ref<QV_Customer>& c : customers_)
            if (const QV_Customer* customer = c.Get()) {
                ++alive_;
                if (customer->InQueue()) ++queuing_;
            }
        inside_ += gameplay_->customerCount;
        for (const engine::Ref<engine::Rigidbody>& body : cartons_)
            if (body && !body->IsSleeping()) ++cartonsAwake_;
        ++samples_;
    }

    void Report(benchmark::State& state) const {
        const double n = samples_ > 0 ? static_cast<double>(samples_) : 1;
        state.counters["customers"] = static_cast<double>(alive_) / n;
        state.counters["inside"] = static_cast<double>(inside_) / n;
        state.counters["queuing"] = static_cast<double>(queuing_) / n;
        state.counters["sent"] = static_cast<double>(sent_);
        state.counters["sales"] = static_cast<double>(Sales() - salesAtStart_);
        state.counters["cartons"] = static_cast<double>(cartons_.size());
        state.counters["cartonsAwake"] = static_cast<double>(cartonsAwake_) / n;
    }

    bool DayEnded() const { return gameplay_ && gameplay_->daySessionEnded; }
    bool CashierGone() const { return !SaveData::Instance().gameValues.cashierHired; }

private:
    static int Sales() {
        const QV_DailyStats* day = QV_DailyStats::Instance();
        return day ? day->servedCustomers : 0;
    }

    QV_Gameplay* gameplay_ = nullptr;
    std::vector<engine::Ref<QV_Customer>> customers_;
    std::vector<engine::Ref<engine::Rigidbody>> cartons_;
    long long cartonsAwake_ = 0, alive_ = 0, inside_ = 0, queuing_ = 0, samples_ = 0;
    int sent_ = 0, salesAtStart_ = 0;
};

}  // namespace benchsupport
