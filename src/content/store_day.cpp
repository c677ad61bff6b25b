// The day's parts of the store scene: the day cycle with the sun, the day and clock in the top
// bar, and the report panel that opens at the end of a day.

#include "content/hud_widgets.h"
#include "content/store_scene_parts.h"
#include "content/ui_effects.h"
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "platform/render/light.h"
#include "platform/ui/ui.h"
#include "store/daycycle/daily_stats.h"

namespace content {

using namespace engine;

QV_DailyStats* BuildDayCycle(Light* sun) {
    auto* stats = GameObject::Create("DailyStats")->AddComponent<QV_DailyStats>();
    // A day is five minutes: the clock keeps pace with the day when the length divides 15.
    stats->daySessionTimeLimit = 5;
    stats->diretionLight = sun;
    return stats;
}

void BuildDayHud(QV_DailyStats& stats, RectTransform& root) {
    DailyStatsUI& ui = stats.uiElements;
    ui.currentDay = Label("CurrentDay", root, {0.5f, 1}, {440, -45}, {260, 50}, 36, "DAY 01");
    ui.currentTime = Label("CurrentTime", root, {0.5f, 1}, {440, -95}, {260, 50}, 34, "09:00 AM");

    GameObject* panel =
        HiddenPanel("DailyStatsPanel", root, {0.5f, 0.5f}, {0, 0}, {1000, 860}, {0.1f, 0.12f, 0.16f, 0.97f});
    ui.dailyStatsPanel = panel;
    RectTransform& rect = RectTransform::Of(*panel);
    ui.currentDayStats = Label("CurrentDayStats", rect, {0.5f, 1}, {0, -60}, {900, 70}, 48);
    struct Line {
        const char* name;
        const char* key;  // null: the value carries its own label
        Ref<Text>* value;
    };
    const Line lines[] = {{"TotalCustomer", "Key_Report_Customers", &ui.totalCustomer},
                          {"ServedCustomer", "Key_Report_Served", &ui.servedCustomer},
                          {"ProductsNotFound", "Key_Report_Not_Found", &ui.productsNotFound},
                          {"ProductsFoundExpansive", "Key_Report_Too_Expensive", &ui.productsFoundExpansive},
                          {"StoreProgress", nullptr, &ui.storeProgress},
                          {"TotalIncome", "Key_Report_Income", &ui.totalIncome},
                          {"SupplyCost", "Key_Report_Supply", &ui.supplyCost},
                          {"TaxDeduction", "Key_Report_Tax", &ui.taxDeduction},
                          {"TotalProfit", "Key_Report_Profit", &ui.totalProfit}};
    ItemList popping{&ui.currentDayStats->GetGameObject()};
    float y = -150;
    for (const Line& line : lines) {
        if (line.key) {
            Text* label = Label(std::string(line.name) + "Label", rect, {0.5f, 1}, {-180, y}, {520, 56}, 34,
                                {}, TextAnchor::MiddleLeft);
            Translate(*label, line.key);
            *line.value =
                Label(line.name, rect, {0.5f, 1}, {260, y}, {360, 56}, 34, {}, TextAnchor::MiddleRight);
        } else {
            *line.value =
                Label(line.name, rect, {0.5f, 1}, {40, y}, {880, 56}, 34, {}, TextAnchor::MiddleLeft);
        }
        popping.emplace_back(&(*line.value)->GetGameObject());
        y -= 62;
    }
    const Ref<QV_DailyStats> day(&stats);
    Button* next = MakeButton("NextDayBtn", rect, {0.5f, 0}, {220, 70}, {380, 90}, "Key_Btn_Next_Day");
    next->onClick.AddCall(Ref<Object>(&stats), [day] {
        if (QV_DailyStats* d = day.Get()) d->StartNextDay();
    });
    Button* refund = MakeButton("FreeTaxBtn", rect, {0.5f, 0}, {-220, 70}, {380, 90}, "Key_Btn_Tax_Refund",
                                {0.2f, 0.65f, 0.3f, 0.95f});
    refund->onClick.AddCall(Ref<Object>(&stats), [day] {
        if (QV_DailyStats* d = day.Get()) d->WatchFreeTaxAd();
    });
    ui.freeTaxBtn = &refund->GetGameObject();
    // The day, then each figure; the report shows the refund offer itself.
    AddEntrance(*panel, std::move(popping), {.scaleTime = 0.3f, .nextScaleDelay = 0.12f},
                {&next->GetGameObject()});
}

}  // namespace content
