#pragma once
// The bot's play of one run, shared by the files that hold its parts: the engine and its frames
// (run.cpp), the first run (session_first_run.cpp), the days (session_days.cpp) and what it buys
// and the services it uses (session_purchases.cpp). Internal to the bot.

#include "bot/day_line.h"
#include "bot/player.h"
#include "bot/run.h"
#include "bot/watch.h"
#include "platform/app/wall_clock.h"
#include "platform/core/context.h"
#include "platform/core/ref.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/daily_stats.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class QV_DeliveryBox;
class QV_ItemData;

namespace bot {

// The tutorial carton's product, and the cheapest pack of the first licence (the first order).
inline constexpr int kCereal = 1;
inline constexpr int kPotatoes = 4;
// At most this share of the money goes on one licence or section, so stock can still be ordered.
inline constexpr double kInvestShare = 0.5;
// Money kept back from orders for the tax and the next morning.
inline constexpr double kOrderReserve = 5.0;
inline constexpr int kOrdersPerDay = 3;
// Where on the price slider (0 to 1 of its range, four times the unit price) products are priced,
// and the least energy kept to try it.
inline constexpr float kPriceOnSlider = 0.6f;
inline constexpr int kPricingEnergy = 10;
// The garbage service: what it needs, and the empty cartons that make it worth its energy.
inline constexpr int kGarbageLevel = 4;
inline constexpr int kGarbageEnergy = 20;
inline constexpr int kGarbagePile = 5;
// The money hire's price (its card reads "$ 150").
inline constexpr double kHirePrice = 150;
// Taps on a video offer while no rewarded ad is ready, and the wait between them.
inline constexpr int kVideoAttempts = 3;
inline constexpr double kVideoWait = 3;
// Game seconds between looks at the chores (cartons to stock, stock to order) while serving.
inline constexpr double kChoresEvery = 20;
// Furniture cartons (and cartons in front of them) handled in one round of chores at most.
inline constexpr int kFurnishRounds = 6;
// Game seconds of the day a round of chores may take at most.
inline constexpr double kChoresMargin = 90;

inline QV_Gameplay* Store() {
    return QV_Gameplay::Instance();
}

inline bool Up(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveInHierarchy();
}

inline bool ReportShown() {
    const QV_DailyStats* day = QV_DailyStats::Instance();
    return day && Up(day->uiElements.dailyStatsPanel);
}

inline double Money() {
    return SaveData::Instance().GameCurrency;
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
    // Cartons and blocks the bot could not get at today (as a player leaves what they cannot
    // reach for another time): not tried again until the next day.
    std::vector<engine::Ref<engine::GameObject>> passedOver_;
    bool PassedOver(const engine::GameObject& object) const;
    void PassOver(engine::GameObject& object);
    // Gift cartons whose offer the bot has taken or left.
    std::vector<engine::Ref<QV_DeliveryBox>> takenGifts_, declinedGifts_;
    int daysEnded_ = 0;
    int offersTotal_ = 0;
};

}  // namespace bot
