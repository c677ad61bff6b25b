#pragma once
// The day cycle of the store scene: a day of `daySessionTimeLimit` minutes of game time with
// its clock (09:00 to 24:00) and sun, the day's counters (kept in memory only), and the report
// with the 20 % tax once the time is over and the last customer has left.

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/text.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Light;
}  // namespace engine

/// The report panel and the HUD's day texts.
struct DailyStatsUI {
    engine::Ref<engine::Text> totalCustomer, servedCustomer, productsNotFound, productsFoundExpansive,
        storeProgress, totalIncome, supplyCost, taxDeduction, totalProfit, currentDayStats, currentDay,
        currentTime;
    engine::Ref<engine::GameObject> dailyStatsPanel, freeTaxBtn;
};

class QV_DailyStats : public engine::Behaviour {
public:
    /// The registered day cycle: the first one created, or the next once it is destroyed.
    static QV_DailyStats* Instance();

    DailyStatsUI uiElements;
    /// The sun; optional.
    engine::Ref<engine::Light> diretionLight;
    /// Minutes of game time a day lasts.
    int daySessionTimeLimit = 5;
    int servedCustomers = 0;
    int productsNotFound = 0;
    /// Shown on the report; nothing counts it.
    int productFoundExpansive = 0;
    int totalCustomers = 0;
    float storeProgress = 0;
    float totalIncome = 0;
    float supplyCost = 0;
    float taxDeduction = 0;
    float totalProfit = 0;

    int DaySessionTime() const { return daySessionTime; }
    bool SessionStarted() const { return sessionStarted; }

    /// Builds the report and settles the tax (`deductTax`), or pays it back.
    void SetDailyStats(bool deductTax);
    /// The refund button: the tax back for a rewarded advertisement.
    void WatchFreeTaxAd();
    /// The next-day button.
    void StartNextDay();
    /// Begins the day (nothing while one runs).
    void StartDaySession();
    void OnLanguageChange();
    std::string GetTranslation(std::string_view key) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine DaySessionTimeManager(QV_DailyStats* self);
    static engine::Routine DayTimer(QV_DailyStats* self);
    static engine::Routine RotateLight(QV_DailyStats* self);
    std::string DayLabel() const;

    int daySessionTime = 0;
    bool sessionStarted = false;
    engine::EventSubscription<> languageSubscription_;
};
