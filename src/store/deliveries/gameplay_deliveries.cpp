// The store controller's deliveries: paid order lines kept as pending deliveries in memory and
// in the save, the start-up catch-up of the time spent away, the run that waits out each line
// with its countdown and drops its cartons where the delivery spot has room, the wait table and
// the speed-up.
//
// The save's `offlineTime` stamp marks when the head line began waiting: it is written when an
// order or a follow-up starts a run and when a line has arrived, kept as it is at start-up, and
// emptied only once nothing is pending. So the time credited at start-up is the time the head
// line has waited, in the store and away from it.

#include "store/controller/gameplay.h"

#include "localization/text_format.h"
#include "platform/app/date_time.h"
#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/cartons/delivery_box.h"
#include "store/deliveries/delivery_spot.h"
#include "store/stocking/product_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float kStepSeconds = 1;
constexpr float kCartonGap = 0.1f;
constexpr float kArrivalMessageSeconds = 2;
constexpr int kSpeedupSecondsPerEnergy = 15;
constexpr long long kMaxSeconds = std::numeric_limits<int>::max();

struct WaitBand {
    float upTo;
    int seconds;
};
// Seconds a carton waits, by pack value: each band runs from above the previous bound up to
// and including its own.
constexpr WaitBand kWaitBands[] = {{8, 5},   {9, 10},  {10, 20},  {11, 40},
                                   {12, 60}, {13, 90}, {15, 130}, {30, 170}};
constexpr int kOutsideBands = 300;

int SpeedupPrice(int secondsLeft) {
    return secondsLeft / kSpeedupSecondsPerEnergy + 1;
}

void SetStampNow(double secondsAgo = 0) {
    SaveData::Instance().gameValues.offlineTime =
        engine::ToRoundTripString(engine::DateTime::Now().AddSeconds(-secondsAgo));
}

}  // namespace

// [SECTION] Wait table

int QV_Gameplay::GetTime(float packValue) {
    // In cents, as the shop shows it: 0.6 × 25 in single precision is 15.000001, which is $15.
    const float value = ParseFloat(packValue);
    if (!(value > 0)) return kOutsideBands;
    for (const WaitBand& band : kWaitBands)
        if (value <= band.upTo) return band.seconds;
    return kOutsideBands;
}

int QV_Gameplay::LineWait(const Delivery& line) {
    if (!line.itemData) return 0;
    const long long perCarton =
        GetTime(line.itemData->unitPrice * static_cast<float>(line.itemData->packCount));
    const long long packs = std::max(line.itemPacks, 0);
    return static_cast<int>(std::min(perCarton * packs, kMaxSeconds));
}

// [SECTION] Orders and start-up

void QV_Gameplay::DeliverItemsNow(const std::vector<Delivery>& lines) {
    SaveData& save = SaveData::Instance();
    // With nothing pending the first new line begins waiting now (a run that is still showing
    // its last arrival ends before it); otherwise the head line keeps its stamp.
    const bool nothingPending = deliveryData.empty();
    std::vector<const Delivery*> added;
    for (const Delivery& line : lines) {
        if (!line.itemData || line.itemPacks <= 0) {
            engine::Debug::LogErrorf("an order line of item {} with {} packs is not delivered",
                                     line.itemData ? line.itemData->itemID : 0, line.itemPacks);
            continue;
        }
        deliveryData.push_back(line);
        save.deliveryData.push_back(DeliveryData{line.itemData->itemID, line.itemPacks});
        added.push_back(&line);
    }
    if (added.empty()) return;
    if (nothingPending) SetStampNow();
    // Every line and the money are in memory before the objectives save.
    for (const Delivery* line : added) {
        const ObjectiveType current = CurrentObjective();
        if ((line->isFurniture && current == ObjectiveType::OrderFurniture) ||
            current == ObjectiveType::BuyProduct)
            ObjectiveDone();
    }
    SaveLoad::SaveProgress();
    PurchaseSFX();
    if (!deliveryInProgress) {
        OfflineTimer();
        StartDeliveryRun(1);
    }
}

void QV_Gameplay::CheckDeliveries() {
    SaveData& save = SaveData::Instance();
    std::vector<DeliveryData>& saved = save.deliveryData;
    bool changed = false;
    for (auto it = saved.begin(); it != saved.end();) {
        QV_ItemData* item =
            Catalogue::IsFurnitureID(it->itemID) ? GetFurniture(it->itemID) : GetItem(it->itemID);
        if (!item || it->itemPacks <= 0) {
            // Dropped from the save too, so the two lists stay line for line.
            engine::Debug::LogErrorf("a pending delivery of item {} with {} packs is dropped: {}", it->itemID,
                                     it->itemPacks, item ? "no packs" : "no such item");
            it = saved.erase(it);
            changed = true;
            continue;
        }
        deliveryData.push_back(Delivery{item, Catalogue::IsFurnitureID(item->itemID), it->itemPacks});
        ++it;
    }
    std::string& stamp = save.gameValues.offlineTime;
    if (deliveryData.empty()) {
        if (changed || !stamp.empty()) {
            stamp.clear();
            SaveLoad::SaveProgress();
        }
        return;
    }
    OfflineTimer();
    const bool readable = !stamp.empty() && engine::ParseRoundTrip(stamp).has_value();
    if (!readable || timeDifference < 0) {
        // No credit rather than one of centuries, or of a clock set back: the waits start now.
        engine::Debug::LogWarningf("the delivery stamp \"{}\" is {}; pending deliveries wait in full", stamp,
                                   readable ? "in the future" : "not a time");
        timeDifference = 0;
        SetStampNow();
        changed = true;
    }
    if (changed) SaveLoad::SaveProgress();
    StartDeliveryRun(static_cast<int>(deliveryData.size()));
}

void QV_Gameplay::StartDeliveryRun(int deliveryCount) {
    StartRoutine(DeliveringItemPackage(this, deliveryCount));
}

// [SECTION] The delivery run

engine::Routine QV_Gameplay::DeliveringItemPackage(QV_Gameplay* self, int deliveryCount) {
    SaveData& save = SaveData::Instance();
    for (;;) {
        self->PlaySFX(self->gameplaySounds.taskSfx, 0.4f, 1.4f);
        self->deliveryInProgress = true;
        long long credit = static_cast<long long>(
            std::clamp(std::trunc(self->timeDifference), 0.0, static_cast<double>(kMaxSeconds)));
        for (int n = 0; n < deliveryCount && !self->deliveryData.empty(); ++n) {
            const int wait = LineWait(self->deliveryData.front());
            self->deliveryTime = static_cast<int>(std::max<long long>(wait - credit, -kMaxSeconds));
            self->speedupEnergy = SpeedupPrice(self->deliveryTime);
            credit = std::max<long long>(0, credit - wait);
            self->ShowDeliveryTimer(self->deliveryTime > 0);
            while (self->deliveryTime > 0) {
                if (engine::Text* text = self->uiElements.deliveryTime.Get())
                    text->text =
                        self->GetTranslation("Key_Next_Delivery") +
                        TextFormat::Of(" {0:D1}:{1:D2}", self->deliveryTime / 60, self->deliveryTime % 60);
                if (engine::Text* text = self->uiElements.speedEnergy.Get())
                    text->text = std::to_string(self->speedupEnergy);
                co_await engine::WaitForSeconds{kStepSeconds};
                self->deliveryTime -= 1;
                self->speedupEnergy = SpeedupPrice(self->deliveryTime);
            }

            self->ShowDeliveryTimer(false);
            self->PlaySFX(self->gameplaySounds.taskSfx, 0.4f, 1.4f);
            self->ShowDeliveryMessage("Key_Delivery_Arrived");
            // Carton after carton; when the spot is full the rest waits, pending, and is tried
            // again every second.
            bool waitedForRoom = false;
            for (int left = self->deliveryData.front().itemPacks; left > 0;) {
                if (!self->DropDeliveryCarton(credit)) {
                    self->ShowDeliveryMessage("Key_Delivery_Spot_Full");
                    waitedForRoom = true;
                    co_await engine::WaitForSeconds{kStepSeconds};
                    continue;
                }
                --left;
                if (waitedForRoom) {
                    self->ShowDeliveryMessage("Key_Delivery_Arrived");
                    waitedForRoom = false;
                }
                co_await engine::WaitForSeconds{kCartonGap};
            }
            co_await engine::WaitForSeconds{kArrivalMessageSeconds};
            self->HideDeliveryBar();
        }

        if (self->CurrentObjective() == ObjectiveType::WaitForDeliver) self->ObjectiveDone();
        self->deliveryInProgress = false;
        if (self->deliveryData.empty()) {
            save.gameValues.offlineTime.clear();
            SaveLoad::SaveProgress();
            co_return;
        }
        // Lines ordered meanwhile: a follow-up run of one line, which starts waiting now, with
        // no credit (the time away was credited to the lines it was measured for).
        SetStampNow();
        SaveLoad::SaveProgress();
        self->timeDifference = 0;
        deliveryCount = 1;
    }
}

bool QV_Gameplay::DropDeliveryCarton(long long credit) {
    Delivery& line = deliveryData.front();
    const QV_ItemData& item = *line.itemData;
    const engine::Transform* point = deliveryPoint.Get();
    const glm::vec3 spot = point ? point->Position() : glm::vec3(0);
    const bool exact = CurrentObjective() == ObjectiveType::WaitForDeliver;
    CartonPlace drawn{spot, 0};
    if (!exact) {
        const float r = engine::Random::Range(-1.0f, 1.0f);
        drawn.position += glm::vec3(r, 0, r);
        drawn.yaw = engine::Random::Range(-180.0f, 180.0f);
    }
    // A template without a box collider takes no room to check.
    std::optional<CartonPlace> place = drawn;
    if (const std::optional<CartonFootprint> footprint = CartonFootprintOf(item.boxPrefab)) {
        place = FindCartonPlace(*footprint, spot, drawn, exact);
        if (!place) return false;
    }

    engine::GameObject* copy =
        engine::Instantiate(item.boxPrefab, place->position, engine::QuatFromEuler({0, place->yaw, 0}));
    if (copy) copy->GetTransform().SetLocalEulerAngles({0, place->yaw, 0});
    QV_DeliveryBox* box = copy ? copy->GetComponent<QV_DeliveryBox>() : nullptr;
    const std::optional<engine::Bounds> mesh = TemplateMeshBounds(item.itemPrefab);
    if (!box || !mesh) {
        engine::Debug::LogErrorf("a carton of item {} can't be made from \"{}\"; it is not delivered",
                                 item.itemID, item.boxPrefab);
        engine::Destroy(copy);
        box = nullptr;
    } else {
        box->shelfType = item.shelfType;
        box->itemID = item.itemID;
        if (line.isFurniture) {
            box->SetItemCount(1);
            if (engine::Rigidbody* body = box->_Rigidbody.Get()) body->SetIsKinematic(false);
        } else {
            box->SetPoints(mesh, item.packCount);
            box->AddItems(item.itemPrefab);
        }
        box->BoxSpawned(true);
    }

    // One pack less on the line, in memory and in the save; the carton's record goes into the
    // same save, so a restart never delivers a carton twice nor loses one.
    SaveData& save = SaveData::Instance();
    --line.itemPacks;
    if (!save.deliveryData.empty()) --save.deliveryData.front().itemPacks;
    if (line.itemPacks <= 0) {
        deliveryData.erase(deliveryData.begin());
        if (!save.deliveryData.empty()) save.deliveryData.erase(save.deliveryData.begin());
        // The next line has been waiting since this one was due: the catch-up left over says how
        // long ago that was. Nothing pending, no stamp.
        if (deliveryData.empty())
            save.gameValues.offlineTime.clear();
        else
            SetStampNow(static_cast<double>(credit));
    }
    if (box)
        AddDeliveyBoxes(*box);
    else
        SaveLoad::SaveProgress();
    return true;
}

// [SECTION] Speed-up

bool QV_Gameplay::DeliveryWaitRuns() const {
    return deliveryInProgress && deliveryTime > 0;
}

bool QV_Gameplay::CanPaySpeedup() const {
    return SaveData::Instance().GameEnergy >= speedupEnergy;
}

bool QV_Gameplay::SpeedupDelivery() {
    if (!DeliveryWaitRuns() || !CanPaySpeedup()) return false;
    SaveData& save = SaveData::Instance();
    deliveryTime = 0;
    save.GameEnergy -= speedupEnergy;
    SaveLoad::SaveProgress();
    ShowDeliveryTimer(false);
    PurchaseSFX();
    UpdateCurrency();
    return true;
}

// [SECTION] HUD

engine::GameObject* QV_Gameplay::DeliveryTimerPanel() const {
    const engine::Text* text = uiElements.deliveryTime.Get();
    const engine::Transform* parent = text ? text->GetTransform().Parent() : nullptr;
    const engine::Transform* panel = parent ? parent->Parent() : nullptr;
    return panel ? &panel->GetGameObject() : nullptr;
}

void QV_Gameplay::ShowDeliveryTimer(bool show) {
    if (engine::GameObject* panel = DeliveryTimerPanel()) panel->SetActive(show);
}

void QV_Gameplay::ShowDeliveryMessage(std::string_view key) {
    if (engine::Text* info = uiElements.deliveryInfo.Get()) info->text = GetTranslation(key);
    if (engine::GameObject* bar = uiElements.deliveryBar.Get()) bar->SetActive(true);
}

void QV_Gameplay::HideDeliveryBar() {
    if (engine::GameObject* bar = uiElements.deliveryBar.Get()) bar->SetActive(false);
}
