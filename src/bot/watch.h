#pragma once
// Watches a running store for play that has stopped: no progress (no objective done, no sale,
// no delivery, no new day) for 10 game minutes, or a customer that has stood on one spot for 3
// game minutes outside the checkout queue. It reads the scene once a second of game time and
// counts the deliveries (cartons that appear) of the day.

#include "platform/core/ref.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QV_Customer;
class QV_DeliveryBox;

namespace bot {

class Watch {
public:
    static constexpr double kNoProgressLimit = 10 * 60;
    static constexpr double kStandingLimit = 3 * 60;

    /// Starts watching at game time `now` (the store is loaded).
    void Start(double now);
    /// The day's delivery count back at 0.
    void DayStarted() { deliveriesToday_ = 0; }
    int DeliveriesToday() const { return deliveriesToday_; }
    /// What has stopped, once a second of game time; nothing while play goes on.
    std::optional<std::string> Check(double now);

private:
    struct Standing {
        engine::Ref<QV_Customer> customer;
        glm::vec3 at{0};
        double since = 0;
    };

    bool started_ = false;
    double nextCheck_ = 0, lastProgress_ = 0;
    int objective_ = -1, served_ = -1, day_ = -1;
    std::int64_t income_ = -1;
    int deliveriesToday_ = 0;
    std::vector<engine::Ref<QV_DeliveryBox>> cartons_;
    std::vector<Standing> customers_;
};

}  // namespace bot
