// The day cycle: the day, clock and sun routines, the report with its tax, the refund and the
// next day.

#include "store/daycycle/daily_stats.h"

#include "localization/language_manager.h"
#include "localization/text_format.h"
#include "platform/core/context.h"
#include "platform/core/engine.h"
#include "platform/render/light.h"
#include "shop/shop.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"
#include "store/daycycle/store_badge.h"

#include <limits>

namespace {

// Runs the store's day from its start to the report, then on to the next one. StartDaySession
// launches a routine that starts the clock and the sun beside it, counts the seconds, stops new
// customers, waits for the store to empty and has SetDailyStats settle the counters against the
// saved money. StartNextDay clears the counters and begins the cycle again. The clock and the sun
// keep their own time; neither ends the day.
struct DailyStatsSlot {
    engine::Ref<QV_DailyStats> stats;
};

engine::Ref<QV_DailyStats>& Registered() {
    return engine::Ctx().Module<DailyStatsSlot>().stats;
}

constexpr float kTaxRate = 0.2f;
constexpr float kSunStart = 64;
constexpr float kSunTurn = 154;
constexpr float kReportDelay = 2;

QV_StoreBadge* Badge() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    return gameplay ? gameplay->storeBadge.Get() : nullptr;
}

}  // namespace

QV_DailyStats* QV_DailyStats::Instance() {
    return Registered().Get();
}

void QV_DailyStats::Awake() {
    // A second component leaves the registered one in place while that one lives.
    if (!Registered()) Registered() = this;
}

void QV_DailyStats::OnEnable() {
    // Subscribed once for the component's life: enabling it again must not call the handler twice.
    languageSubscription_.Subscribe(LanguageManager::ChangeEvent(), engine::Ref<engine::Object>(this),
                                    [this] { OnLanguageChange(); });
}

void QV_DailyStats::OnDestroy() {
    // The handler holds a bare `this`, so it must not outlive the component.
    languageSubscription_.Unsubscribe(LanguageManager::ChangeEvent());
}

void QV_DailyStats::Start() {
    // The save comes first: the session's clock routine reads the current day from it.
    EnsureSaveLoaded();
    StartDaySession();
}

void QV_DailyStats::StartDaySession() {
    StartRoutine(DaySessionTimeManager(this));
}

std::string QV_DailyStats::GetTranslation(std::string_view key) const {
    return TranslatedOrEmpty(key);
}

std::string QV_DailyStats::DayLabel() const {
    // The number is padded to two digits, so day 7 ends in "07". The translated word becomes part
    // of the format string.
    return TextFormat::Of(GetTranslation("Key_Day") + " {0:00}", SaveData::Instance().gameValues.currentDay);
}

void QV_DailyStats::OnLanguageChange() {
    const std::string label = DayLabel();
    hud::SetText(uiElements.currentDayStats, label);
    hud::SetText(uiElements.currentDay, label);
}

// [SECTION] The day, the clock and the sun

engine::Routine QV_DailyStats::DaySessionTimeManager(QV_DailyStats* self) {
    // A second start during a running day would add another clock and count the seconds twice. The
    // flag stays set through the report, until StartNextDay clears it.
    if (self->sessionStarted) co_return;
    self->StartRoutine(DayTimer(self));
    if (self->diretionLight) self->StartRoutine(RotateLight(self));
    self->sessionStarted = true;
    // Counted wide: any authored length gives a day that ends.
    const long long dayLength = static_cast<long long>(self->daySessionTimeLimit) * 60;
    // One pass a second: a limit of 5 gives 300 passes. A limit of zero or less skips the loop,
    // and the day ends at once.
    while (self->daySessionTime < dayLength) {
        co_await engine::WaitForSeconds{1};
        ++self->daySessionTime;
    }
    // From here SpawnCustomer returns early, so the customer count below can only run down to
    // zero.
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->daySessionEnded = true;
    // Every customer leaves, served or not, before the day is reported.
    co_await engine::WaitUntil{[] {
        const QV_Gameplay* gameplay = QV_Gameplay::Instance();
        return !gameplay || gameplay->customerCount <= 0;
    }};
    co_await engine::WaitForSeconds{kReportDelay};
    if (QV_StoreBadge* badge = Badge()) badge->TurnBadge();
    self->SetDailyStats(true);
    hud::SetActive(self->uiElements.dailyStatsPanel, true);
}

engine::Routine QV_DailyStats::DayTimer(QV_DailyStats* self) {
    int hours = 9, minutes = 0;
    hud::SetText(self->uiElements.currentDay,
                 TextFormat::Of("DAY {0:00}", SaveData::Instance().gameValues.currentDay));
    // Clock minutes added per real second. The 15 hours from 9 to 24 are 900 minutes; with a limit
    // of 5 the step is 3, so they pass in 300 seconds, as long as the day itself.
    const int step = self->daySessionTimeLimit != 0 ? 15 / self->daySessionTimeLimit : 0;
    while (hours < 24) {
        co_await engine::WaitForSeconds{1};
        hud::SetText(self->uiElements.currentTime,
                     TextFormat::Of(hours > 11 ? "{0:D2}:{1:D2} PM" : "{0:D2}:{1:D2} AM", hours, minutes));
        minutes += step;
        // At a step of 3, minute 57 becomes 60, which turns into the next hour at minute 0.
        if (minutes % 60 == 0) {
            ++hours;
            minutes = 0;
        }
    }
    hud::SetText(self->uiElements.currentTime, TextFormat::Of("{0:D2}:{1:D2}", 24, 0));
}

engine::Routine QV_DailyStats::RotateLight(QV_DailyStats* self) {
    engine::Light* light = self->diretionLight.Get();
    if (!light) co_return;
    const glm::vec3 start = light->GetTransform().LocalEulerAngles();
    // In seconds; the fallback of 1 keeps the division below from dividing by zero.
    const double dayLength =
        self->daySessionTimeLimit > 0 ? static_cast<double>(self->daySessionTimeLimit) * 60 : 1.0;
    double fraction = 0;
    while (fraction < 1) {
        fraction += engine::Time::DeltaTime() / dayLength;
        // Looked up anew each frame, since the light may be gone after a wait. The pitch falls
        // from 64 to about -90 degrees and is -13 at half the day; the other two angles stay as
        // they were at the start.
        if (engine::Light* sun = self->diretionLight.Get())
            sun->GetTransform().SetLocalEulerAngles(
                {kSunStart - kSunTurn * static_cast<float>(fraction), start.y, start.z});
        co_await engine::NextFrame{};
    }
}

// [SECTION] The report and the next day

void QV_DailyStats::SetDailyStats(bool deductTax) {
    SaveData& save = SaveData::Instance();
    float tax = 0;
    if (deductTax) {
        // In cents: the money shown must be the money held.
        tax = QV_Gameplay::ParseFloat(totalIncome * kTaxRate);
    } else {
        // Must run before taxDeduction is overwritten below, as it still holds the amount taken.
        // Afterwards it is 0, so a repeated refund adds nothing.
        save.GameCurrency = QV_Gameplay::AddMoney(save.GameCurrency, taxDeduction);
    }
    taxDeduction = tax;
    // Income 100 and supplies 30 give a tax of 20 and a profit of 50; after the refund the profit
    // is 70.
    totalProfit = totalIncome - supplyCost - taxDeduction;

    hud::SetText(uiElements.currentDayStats, DayLabel());
    hud::SetText(uiElements.servedCustomer, TextFormat::Of("{0:00}", servedCustomers));
    hud::SetText(uiElements.productsNotFound, TextFormat::Of("{0:00}", productsNotFound));
    hud::SetText(uiElements.productsFoundExpansive, TextFormat::Of("{0:00}", productFoundExpansive));
    hud::SetText(uiElements.totalCustomer, TextFormat::Of("{0:00}", totalCustomers));
    hud::SetText(uiElements.storeProgress,
                 TextFormat::Of(GetTranslation("Key_Store_Progress") + "  <color=#32FF00>+$ {0:0.00}</color>",
                                storeProgress));
    hud::SetText(uiElements.totalIncome, TextFormat::Of("+$ {0:0.00}", totalIncome));
    hud::SetText(uiElements.supplyCost, TextFormat::Of("<color=#E5062B>-$ {0:0.00}</color>", supplyCost));
    hud::SetText(uiElements.taxDeduction, TextFormat::Of("<color=#E5062B>-$ {0:0.00}</color>", taxDeduction));
    // The text brings its own minus sign, so a loss is negated first: -12.5 shows as 12.50 behind
    // it.
    hud::SetText(uiElements.totalProfit,
                 totalProfit > 0 ? TextFormat::Of("<color=#32FF00>+$ {0:0.00}</color>", totalProfit)
                                 : TextFormat::Of("<color=#E5062B>-$ {0:0.00}</color>", -totalProfit));
    // Offered with the taxed report and hidden once the tax is paid back.
    hud::SetActive(uiElements.freeTaxBtn, deductTax);
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (deductTax) {
        if (gameplay) gameplay->AppearSFX();
        save.GameCurrency = QV_Gameplay::AddMoney(save.GameCurrency, -taxDeduction);
    } else if (gameplay) {
        gameplay->PurchaseSFX();
    }
    // Saved after either money change, so the stored amount matches the report.
    SaveLoad::SaveProgress();
    if (gameplay) gameplay->UpdateCurrency();
}

void QV_DailyStats::WatchFreeTaxAd() {
    // The refund is a rewarded offer of the computer's shop; without the shop it does nothing.
    if (QV_Shop* shop = QV_Shop::Instance())
        shop->CheckRewardedVideo(RewardType::TaxFree, [self = engine::Ref<QV_DailyStats>(this)] {
            if (QV_DailyStats* stats = self.Get()) stats->SetDailyStats(false);
        });
}

void QV_DailyStats::StartNextDay() {
    // daySessionTime has to return to 0, or the new day's loop would end immediately.
    servedCustomers = productsNotFound = daySessionTime = totalCustomers = 0;
    totalIncome = supplyCost = storeProgress = taxDeduction = 0;
    sessionStarted = false;
    hud::SetActive(uiElements.dailyStatsPanel, false);
    // Set before the session starts, because RotateLight keeps the two angles it finds then.
    if (engine::Light* sun = diretionLight.Get())
        sun->GetTransform().SetLocalEulerAngles({kSunStart, -37, 0});
    // Cleared before the sign turns: turning it can lead StoreStatus to spawn a customer, which is
    // refused while the day counts as ended.
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->daySessionEnded = false;
    if (QV_StoreBadge* badge = Badge()) badge->TurnBadge();
    int& day = SaveData::Instance().gameValues.currentDay;
    // The day number stops at the largest int instead of overflowing.
    if (day < std::numeric_limits<int>::max()) ++day;
    SaveLoad::SaveProgress();
    StartDaySession();
}
