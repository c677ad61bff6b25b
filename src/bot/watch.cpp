/*
 * Detects stalled play by comparing the scene with what was seen at the previous look. Start must
 * come first, as Check reports nothing until then. Check can be called at every step, since it
 * limits its own rate; it looks for progress first and for standing customers second, and returns
 * the first problem as text.
 */
#include "bot/watch.h"

#include "bot/day_line.h"
#include "platform/core/engine.h"
#include "state/save_data.h"
#include "store/cartons/delivery_box.h"
#include "store/customers/customer.h"
#include "store/daycycle/daily_stats.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace bot {
namespace {

// A customer closer than this to where it stood has not moved.
constexpr float kMoved = 0.05f;

}  // namespace

// Resetting the whole object drops Refs and counts from an earlier run. The remembered values
// return to -1.
void Watch::Start(double now) {
    *this = Watch{};
    started_ = true;
    nextCheck_ = lastProgress_ = now;
}

std::optional<std::string> Watch::Check(double now) {
    if (!started_ || now < nextCheck_) return std::nullopt;
    // Counted from now, so a long step leads to one look and not to several to catch up.
    nextCheck_ = now + 1.0;

    // Progress: an objective done, a sale, a delivery, a new day.
    bool progress = false;
    const SaveData& save = SaveData::Instance();
    // Takes the remembered value by reference and updates it, so one change counts as progress
    // once.
    const auto moved = [&progress](auto& seen, auto value) {
        if (seen != value) progress = true;
        seen = value;
    };
    moved(objective_, save.gameValues.objectiveIndex);
    moved(day_, save.gameValues.currentDay);
    if (const QV_DailyStats* stats = QV_DailyStats::Instance()) {
        moved(served_, stats->servedCustomers);
        moved(income_, ToCents(stats->totalIncome));
    }
    // Destroyed cartons are dropped first, which keeps the list to those still in the scene.
    std::erase_if(cartons_, [](const engine::Ref<QV_DeliveryBox>& box) { return !box; });
    for (QV_DeliveryBox* box : engine::FindObjectsOfType<QV_DeliveryBox>()) {
        if (std::any_of(cartons_.begin(), cartons_.end(),
                        [box](const auto& seen) { return seen.Get() == box; }))
            continue;
        // A carton counts when first seen, so those already in the store at the first look are
        // included.
        cartons_.emplace_back(box);
        ++deliveriesToday_;
        progress = true;
    }
    if (progress) lastProgress_ = now;
    // Exactly 600 seconds still passes. The mark is not moved by a report, so later looks report
    // again until something happens.
    if (now - lastProgress_ > kNoProgressLimit)
        return fmt::format("no progress (no objective, sale, delivery or day change) for {:.0f} game minutes",
                           (now - lastProgress_) / 60);

    // Customers standing still outside the queue.
    std::erase_if(customers_, [](const Standing& s) { return !s.customer; });
    for (QV_Customer* customer : engine::FindObjectsOfType<QV_Customer>()) {
        const glm::vec3 at = customer->GetTransform().Position();
        auto it = std::find_if(customers_.begin(), customers_.end(),
                               [customer](const Standing& s) { return s.customer.Get() == customer; });
        if (it == customers_.end()) {
            customers_.push_back({engine::Ref<QV_Customer>(customer), at, now});
            continue;
        }
        // The distance is taken from the last recorded spot, so slow steps add up: three of 0.02
        // in one direction make 0.06 and restart the clock. Time in the queue restarts it too.
        if (customer->InQueue() || glm::distance(at, it->at) > kMoved) {
            it->at = at;
            it->since = now;
        } else if (now - it->since > kStandingLimit) {
            return fmt::format(
                "customer {} has not moved for {:.0f} game minutes at ({:.2f}, {:.2f}) outside the queue",
                customer->GetGameObject().Name(), (now - it->since) / 60, at.x, at.z);
        }
    }
    return std::nullopt;
}

}  // namespace bot
